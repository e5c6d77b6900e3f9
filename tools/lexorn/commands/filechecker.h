#ifndef LEXORN_TOOL_FILECHECKER_H
#define LEXORN_TOOL_FILECHECKER_H

#include "prosefilter.h"
#include "prosereader.h"
#include "textposition.h"
#include "textsource.h"

#include <LexornCore/backgroundchecker.h>

#include <functional>

// Walks one input through the background checker chunk by chunk and hands
// every misspelling, with its place in the input, to a callback.
class FileChecker : public Lexorn::BackgroundChecker
{
    Q_OBJECT
public:
    struct Finding {
        QString word;
        QString language;
        QStringList suggestions;
        TextPosition::Location location;
    };
    using FindingHandler = std::function<void(const Finding &)>;
    using ProgressHandler = std::function<void(qint64 bytesRead)>;

    FileChecker(TextSource &source, const ProseFilter &filter, const Lexorn::Speller &speller, FindingHandler onFinding,
                ProgressHandler onProgress);

    // How many suggestions each finding carries; none by default.
    void setSuggestionCount(int count);

    // Checks the whole input; returns the number of misspellings.
    qint64 run();
    // Whether the input held a piece too large to be filtered whole, as its
    // mode needs, and so was not checked to its end.
    bool tooLarge() const;

protected:
    QString fetchMoreText() override;
    void finishedCurrentFeed() override;

private:
    void reportMisspelling(const QString &word, int start);
    // The next piece of the filtered input, or a null string at its end.
    QString nextProse();

    TextSource &m_source;
    ProseReader m_reader;
    // The prose of a piece of the input, handed out in parts.
    QString m_prose;
    int m_prosePosition = 0;
    TextPosition m_position;
    FindingHandler m_onFinding;
    ProgressHandler m_onProgress;
    int m_suggestionCount = 0;
    qint64 m_findings = 0;
};

#endif
