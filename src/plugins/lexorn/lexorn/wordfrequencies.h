#ifndef LEXORN_WORDFREQUENCIES_H
#define LEXORN_WORDFREQUENCIES_H

#include <QtCore/QHash>
#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>

namespace Lexorn {

// The words used most in one language, most frequent first, as compiled
// into the backend from data/wordfrequencies/ (one word a line, in lower
// case; lines starting with "#" are comments).
class WordFrequencies
{
public:
    // @p words most frequent first; later repeats are ignored.
    explicit WordFrequencies(const QStringList &words);

    // The list of the language of @p code ("de" for "de_AT" and "de-neu"),
    // shared by every caller while one holds it; null when there is none.
    static QSharedPointer<const WordFrequencies> forLanguage(const QString &code);

    // Reads a list in the format above; empty when it cannot be read.
    static QStringList read(const QString &path);

    int size() const;
    // The place of @p word (1 is the most frequent), case ignored; 0 when it
    // is not in the list.
    int rank(const QString &word) const;
    // From 1 for the most frequent word down to nearly 0 for the last one,
    // on a logarithmic scale as word frequencies fall; 0 outside the list.
    double commonness(const QString &word) const;

private:
    QHash<QString, int> m_ranks;
};

} // namespace Lexorn

#endif
