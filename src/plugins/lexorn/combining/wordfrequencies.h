#ifndef LEXORN_WORDFREQUENCIES_H
#define LEXORN_WORDFREQUENCIES_H

#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace Lexorn {

// The words used most in one language, most frequent first, as compiled
// into the backend from data/wordfrequencies/ (one word a line, in lower
// case; lines starting with "#" are comments). Kept as a trie, which both
// finds a word's place and walks every word near a misspelling at once.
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
    // The @p count letters the words use most, the most used first.
    QString letters(int count) const;
    // The place of @p word (1 is the most frequent), case ignored; 0 when it
    // is not in the list.
    int rank(const QString &word) const;
    // From 1 for the most frequent word down to nearly 0 for the last one,
    // on a logarithmic scale as word frequencies fall; 0 outside the list.
    double commonness(const QString &word) const;

    struct Neighbour {
        QString word; // in lower case, as listed
        int rank = 0;
        int edits = 0;
    };
    // The words of the list at most @p maxEdits edits from @p word (each
    // inserts, deletes or replaces a letter, or swaps two neighbouring ones;
    // case ignored; the word itself when listed), fewest edits first, then
    // the most frequent. Only words that start with the first letter of @p
    // word, an accented form of it or a ligature typed with it ("œ" for
    // "o"), or with its second letter (the first two swapped) are looked at:
    // people seldom get the first letter wrong, and the walk stays small.
    QVector<Neighbour> neighbours(const QString &word, int maxEdits) const;

private:
    struct Node {
        QChar letter;
        quint16 childCount = 0;
        qint32 firstChild = 0;
        qint32 rank = 0; // of the word ending here; 0 when none does
    };
    struct Walk;

    int child(int node, QChar letter) const;
    void visit(Walk &walk, int node, int depth) const;

    // Node 0 is the root; the children of every node are stored together,
    // sorted by letter.
    QVector<Node> m_nodes;
    int m_size = 0;
    int m_longest = 0;
};

} // namespace Lexorn

#endif
