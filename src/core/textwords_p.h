#ifndef LEXORN_TEXTWORDS_P_H
#define LEXORN_TEXTWORDS_P_H

#include <QtCore/QStringList>

#include <vector>

namespace Lexorn {

/**
 * The spell-checkable words of a text, each once: a word repeated is one
 * piece of evidence, and a line that names one command four times would
 * otherwise vote four times for every language that happens to know it.
 * What share of the text a dictionary knows is still counted in words as
 * they occur.
 */
class TextWords
{
public:
    explicit TextWords(const QString &text);

    /// The distinct words, in the order they first occur.
    const QStringList &distinct() const;
    /// How often the word at each index of distinct() occurs.
    int occurrencesOf(int index) const;
    /// Number of spell-checkable words as they occur.
    int total() const;

private:
    QStringList m_distinct;
    std::vector<int> m_occurrences;
    int m_total = 0;
};

} // namespace Lexorn

#endif
