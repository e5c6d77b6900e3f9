#ifndef LEXORN_TOOL_BLANKMASK_H
#define LEXORN_TOOL_BLANKMASK_H

#include <QtCore/QBitArray>
#include <QtCore/QString>

// Which UTF-16 code units of a text are not prose. The filters of the input
// modes set bits; apply() then writes one space for each blanked character
// (a surrogate pair is one character) and keeps line breaks.
class BlankMask
{
public:
    explicit BlankMask(const QString &text, bool blankAll = false);

    const QString &text() const
    {
        return m_text;
    }
    int size() const
    {
        return m_text.size();
    }

    void blank(int from, int to);
    void keep(int from, int to);
    bool isBlank(int index) const
    {
        return m_bits.testBit(index);
    }
    // White space, or blanked.
    bool isSeparator(int index) const
    {
        return m_bits.testBit(index) || m_text.at(index).isSpace();
    }

    // File paths become blank, and the words of identifiers joined by
    // underscores are checked one by one. Runs holding "@" or "://" are
    // left to the word walk, which skips addresses whole.
    void blankPathsAndUnderscores();

    // Writes the blanks into @p text, the text the mask was made for, in
    // place: no second copy of a large text is made.
    QString apply(QString text) const;

private:
    // The path or identifier check of one run of non-space characters.
    void blankRun(int begin, int end);

    const QString &m_text;
    QBitArray m_bits;
    // Code units ever blanked; none means the text is all prose.
    int m_blanked;
};

#endif
