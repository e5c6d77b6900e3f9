/*
 * Turns a list of words, most frequent first, into ranks and a logarithmic score. forLanguage()
 * reads the list embedded for a language and the constructor numbers its words; rank() and
 * commonness() then look words up in lower case. The table of loaded lists keeps weak references,
 * so a list is freed with its last holder and read again at the next request.
 */
#include "wordfrequencies.h"

#include "languagepart.h"

#include <QtCore/QFile>
#include <QtCore/QTextStream>

#include <algorithm>
#include <cmath>

// The lists are a resource of this library: registering it by name keeps a
// linker from dropping it as unreferenced.
static void registerWordFrequencies()
{
    Q_INIT_RESOURCE(lexorn_wordfrequencies);
}

namespace Lexorn {

WordFrequencies::WordFrequencies(const QStringList &words)
{
    m_ranks.reserve(words.size());
    for (const QString &word : words) {
        const QString key = word.toLower();
        // The rank comes from the number of distinct words so far, so a repeat leaves no gap:
        // "the", "The", "of" gives 1 to "the" and 2 to "of".
        if (!key.isEmpty() && !m_ranks.contains(key))
            m_ranks.insert(key, m_ranks.size() + 1);
    }
}

QSharedPointer<const WordFrequencies> WordFrequencies::forLanguage(const QString &code)
{
    static QHash<QString, QWeakPointer<const WordFrequencies>> loaded;
    static const bool registered = (registerWordFrequencies(), true);
    Q_UNUSED(registered)

    const QString language = languagePart(code);
    // The name goes into a resource path, so nothing but a to z may pass. Emptiness is tested
    // first because all_of() is true for an empty range.
    const bool isLanguage = !language.isEmpty() && std::all_of(language.cbegin(), language.cend(), [](QChar c) {
        return c >= QLatin1Char('a') && c <= QLatin1Char('z');
    });
    if (!isLanguage)
        return {};
    QSharedPointer<const WordFrequencies> frequencies = loaded.value(language).toStrongRef();
    if (!frequencies) {
        const QStringList words = read(QStringLiteral(":/orvel.lexorn/wordfrequencies/%1.txt").arg(language));
        if (words.isEmpty())
            return {};
        frequencies.reset(new WordFrequencies(words));
        loaded.insert(language, frequencies);
    }
    return frequencies;
}

QStringList WordFrequencies::read(const QString &path)
{
    QFile file(path);
    QStringList words;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QString line;
    while (stream.readLineInto(&line)) {
        const QString word = line.trimmed();
        if (!word.isEmpty() && !word.startsWith(QLatin1Char('#')))
            words.append(word);
    }
    return words;
}

int WordFrequencies::size() const
{
    return m_ranks.size();
}

int WordFrequencies::rank(const QString &word) const
{
    return m_ranks.value(word.toLower());
}

double WordFrequencies::commonness(const QString &word) const
{
    const int place = rank(word);
    if (place == 0)
        return 0;
    // In a list of 99 words, rank 10 gives 1 - log 10 / log 100 = 0.5. The added 1 keeps the last
    // word above 0 and avoids dividing by log 1 when the list has one word.
    return 1.0 - std::log(double(place)) / std::log(double(size() + 1));
}

} // namespace Lexorn
