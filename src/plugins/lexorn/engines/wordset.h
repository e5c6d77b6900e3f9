#ifndef LEXORN_WORDSET_H
#define LEXORN_WORDSET_H

#include <QtCore/QSet>
#include <QtCore/QString>

namespace Lexorn {

// Words a user accepted, matched the way Hunspell matches the words of its
// dictionary: "lexorn" also accepts "Lexorn" and "LEXORN", "McKee" also
// accepts "MCKEE", but "Lexorn" does not accept "lexorn".
class WordSet
{
public:
    void insert(const QString &word);
    bool contains(const QString &word) const;
    bool isEmpty() const;

private:
    QSet<QString> m_words;
    // Every word upper-cased, for words written in capitals.
    QSet<QString> m_upper;
};

} // namespace Lexorn

#endif
