/*
 * Tries a word as it was stored, then as one written all in capitals, then as one with only its
 * first letter capitalised.
 */
#include "wordset.h"

namespace Lexorn {

void WordSet::insert(const QString &word)
{
    m_words.insert(word);
    m_upper.insert(word.toUpper());
}

bool WordSet::contains(const QString &word) const
{
    if (m_words.isEmpty() || word.isEmpty())
        return false;
    if (m_words.contains(word))
        return true;

    const QString lower = word.toLower();
    if (lower == word)
        return false;
    if (word == word.toUpper())
        return m_upper.contains(word);
    // Capitalised at the start of a sentence: "Lexorn" for "lexorn".
    const int head = word.at(0).isHighSurrogate() ? 2 : 1;
    const QString rest = word.mid(head);
    // The rest must already be lower case, so "LExorn" is refused when only "lexorn" is stored.
    return rest == rest.toLower() && m_words.contains(word.left(head).toLower() + rest);
}

bool WordSet::isEmpty() const
{
    return m_words.isEmpty();
}

} // namespace Lexorn
