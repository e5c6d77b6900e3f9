#ifndef LEXORN_TOOL_TEXTDOCUMENT_H
#define LEXORN_TOOL_TEXTDOCUMENT_H

#include <QtCore/QString>
#include <QtCore/QVector>

// The text of an open document as the client last sent it, and the
// protocol's positions in it: a line (after "\n", "\r\n" or "\r") and a
// character counted in the units the client and server agreed on.
class TextDocument
{
public:
    enum Encoding {
        Utf8,
        Utf16,
        Utf32,
    };

    struct Position {
        int line = 0;
        int character = 0;
    };

    TextDocument(const QString &text, int version);

    const QString &text() const
    {
        return m_text;
    }
    int version() const
    {
        return m_version;
    }
    void setVersion(int version)
    {
        m_version = version;
    }

    // The code unit @p position stands for. A character past the end of its
    // line means the line's end, a line past the last one the text's end.
    int offsetAt(Position position, Encoding encoding) const;
    Position positionAt(int offset, Encoding encoding) const;

    // Replaces the text from @p from to @p to (code units, from <= to).
    void replace(int from, int to, const QString &text);
    void setText(const QString &text);

private:
    void indexLines();
    // Appends the starts of the lines that begin in (from, to); a @p to
    // past the end takes a line that begins at the end.
    void scanLines(int from, int to);
    int lineOf(int offset) const;
    // The end of line @p line, before its line break.
    int lineEnd(int line) const;

    QString m_text;
    int m_version;
    // Where each line starts.
    QVector<int> m_lineStarts;
};

#endif
