#include "textwords_p.h"

#include "wordtokenizer.h"

#include <QtCore/QHash>

#include <algorithm>

namespace Lexorn {

TextWords::TextWords(const QString &text)
{
    // A sentence has a few distinct words, found faster by a look at each
    // than through a hash; a long text gets the hash.
    constexpr int scannedWords = 32;
    QHash<QStringView, int> places;
    WordTokenizer tokenizer(text);
    while (tokenizer.hasNext()) {
        const Token token = tokenizer.next();
        if (!tokenizer.isSpellcheckable())
            continue;
        ++m_total;
        int place = -1;
        if (m_distinct.size() <= scannedWords) {
            const auto found = std::find_if(m_distinct.cbegin(), m_distinct.cend(),
                                            [&](const QString &word) { return word == token.view; });
            place = found == m_distinct.cend() ? -1 : int(found - m_distinct.cbegin());
        } else {
            place = places.value(token.view, -1);
        }
        if (place >= 0) {
            ++m_occurrences[size_t(place)];
            continue;
        }
        m_distinct.append(token.view.toString());
        m_occurrences.push_back(1);
        // Past the scanned words, the hash holds every word kept.
        for (int index = places.size(); m_distinct.size() > scannedWords && index < m_distinct.size(); ++index)
            places.insert(m_distinct.at(index), index);
    }
}

const QStringList &TextWords::distinct() const
{
    return m_distinct;
}

int TextWords::occurrencesOf(int index) const
{
    return m_occurrences[size_t(index)];
}

int TextWords::total() const
{
    return m_total;
}

} // namespace Lexorn
