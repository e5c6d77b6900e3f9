#ifndef LEXORN_TOOL_PARAGRAPHCHECKER_H
#define LEXORN_TOOL_PARAGRAPHCHECKER_H

#include <LexornCore/backgroundchecker.h>

#include <QtCore/QSet>
#include <QtCore/QVector>

#include <functional>

// One misspelled word of a paragraph.
struct Misspelling {
    // Code units from the paragraph's start.
    int start = 0;
    QString word;
    QString language;
};

// Checks paragraphs one at a time through the background checker, so that
// the event loop runs, and messages are answered, between any two of them
// and after every misspelling.
class ParagraphChecker : public Lexorn::BackgroundChecker
{
    Q_OBJECT
public:
    struct Job {
        QString uri;
        QString paragraph;
        int generation = 0;
    };
    // Fills in the next paragraph to check; false when there is none.
    using NextJob = std::function<bool(Job *)>;

    explicit ParagraphChecker(NextJob next, QObject *parent = nullptr);

    // Words never reported, on top of the stored ignore list.
    void setIgnoredWords(const QSet<QString> &words);
    // Goes through the paragraphs there are, unless it is doing so already.
    void wake();

Q_SIGNALS:
    void checked(const ParagraphChecker::Job &job, const QVector<Misspelling> &found);

protected:
    QString fetchMoreText() override;
    void finishedCurrentFeed() override;

private:
    void report(const QString &word, int start);

    NextJob m_next;
    QSet<QString> m_ignored;
    bool m_running = false;
    bool m_hasJob = false;
    Job m_job;
    QVector<Misspelling> m_found;
};

#endif
