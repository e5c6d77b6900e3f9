#ifndef LEXORN_TOOL_CHECKEDDOCUMENT_H
#define LEXORN_TOOL_CHECKEDDOCUMENT_H

#include "documentmode.h"
#include "paragraphchecker.h"
#include "textdocument.h"

#include <QtCore/QHash>

#include <functional>

// An open document and what is known of its misspellings. Its prose is cut
// into paragraphs, and the findings are kept by a paragraph's prose: after
// an edit only paragraphs whose prose is new are checked again, wherever
// the edit moved them.
class CheckedDocument
{
public:
    struct Finding {
        // Code units from the start of the text.
        int offset = 0;
        QString word;
        QString language;
    };

    CheckedDocument(const QString &languageId, const QString &text, int version);

    TextDocument &document()
    {
        return m_document;
    }
    const TextDocument &document() const
    {
        return m_document;
    }

    // Takes the prose of the text as it is now; paragraphs without findings
    // of @p generation are then pending.
    void refresh(int generation);
    // A pending paragraph, handed out once per refresh; false when none is left.
    bool takePending(QString *paragraph);
    void store(const QString &paragraph, const QVector<Misspelling> &found, int generation);
    // No paragraph is pending or on its way through the checker.
    bool isChecked() const;
    // How many paragraphs the last refresh left to check, and how many there are.
    int paragraphsToCheck() const
    {
        return m_newlyPending;
    }
    int paragraphCount() const
    {
        return m_paragraphs.size();
    }

    // The findings of the paragraphs checked so far, in text order.
    QVector<Finding> findings() const;
    // Drops the findings @p isCorrect now accepts, without checking again.
    void dropFindings(const std::function<bool(const Misspelling &)> &isCorrect);

private:
    struct Paragraph {
        int start;
        QString prose;
    };
    struct Result {
        int generation = -1;
        // The paragraphs of this prose.
        int users = 0;
        QVector<Misspelling> found;
    };

    // The text's code unit for code unit @p proseOffset of the prose.
    int textOffset(int proseOffset) const;
    // The paragraphs of m_prose from @p from on, up to the first that starts
    // where @p stop says; @p stoppedAt is then set to where.
    QVector<Paragraph> split(int from, const std::function<bool(int)> &stop, int *stoppedAt) const;
    // Puts @p paragraphs in place of those from @p first to @p last.
    void replaceParagraphs(int first, int last, const QVector<Paragraph> &paragraphs);
    void markNarrowed(const QString &text);
    bool isSettled(const QString &paragraph) const;
    // Moves past the pending paragraphs that need no check any more.
    void skipSettled();

    TextDocument m_document;
    DocumentMode m_mode;
    QVector<Paragraph> m_paragraphs;
    QHash<QString, Result> m_results;
    QString m_prose;
    // Paragraphs to check, from m_handedOut on; some may have been settled
    // since, and are passed over.
    QVector<QString> m_pending;
    int m_handedOut = 0;
    int m_newlyPending = 0;
    // Handed out and not stored yet: the checker takes one at a time.
    bool m_inFlight = false;
    int m_generation = -1;
    // Prose positions just after a character of two code units that the
    // mode blanked to one space, in order.
    QVector<int> m_narrowed;
};

#endif
