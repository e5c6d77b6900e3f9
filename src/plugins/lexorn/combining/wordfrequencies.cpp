/*
 * Turns a language's word list into a trie held in one flat array, and answers lookups and
 * searches for near words from it. forLanguage() reads the list from the compiled-in resource and
 * hands it to the constructor, which ranks the words and lays out the nodes; after that the object
 * does not change. rank() and commonness() follow one path down through child(), while
 * neighbours() sets up a Walk that visit() shares across its recursion. Words are put in lower
 * case both when stored and when looked up.
 */
#include "wordfrequencies.h"

#include "baseletter.h"
#include "languagepart.h"
#include "qtcompat_p.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

// The lists are a resource of this library: registering it by name keeps a
// linker from dropping it as unreferenced.
static void registerWordFrequencies()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, hence this function at global scope.
    Q_INIT_RESOURCE(lexorn_wordfrequencies);
}

namespace Lexorn {

namespace {

struct Entry {
    QString word;
    int rank;
};

} // namespace

// One walk of neighbours(): the typed word, and for each depth of the trie
// the row of edit costs between the letters walked so far and every prefix
// of the typed word.
struct WordFrequencies::Walk {
    QString typed;
    int maxEdits;
    QVector<int> rows;
    QString path;
    QVector<Neighbour> found;

    int *row(int depth)
    {
        return rows.data() + depth * (typed.size() + 1);
    }
};

WordFrequencies::WordFrequencies(const QStringList &words)
{
    // Sorted by word, then by place, so that a word's first place comes
    // first among its repeats; the ranks count the places of first ones.
    QVector<Entry> entries;
    entries.reserve(words.size());
    for (const QString &word : words) {
        const QString key = word.toLower();
        if (!key.isEmpty())
            entries.append({key, int(entries.size())});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int order = a.word.compare(b.word);
        return order != 0 ? order < 0 : a.rank < b.rank;
    });
    std::vector<bool> first(size_t(entries.size()), false);
    int kept = 0;
    for (int i = 0; i < entries.size(); ++i) {
        if (i == 0 || entries.at(i).word != entries.at(kept - 1).word) {
            first[size_t(entries.at(i).rank)] = true;
            entries[kept++] = entries.at(i);
        }
    }
    entries.resize(kept);
    std::vector<int> ranks(first.size(), 0);
    // Closes the gaps that repeats leave: for "the", "of", "The", "and" the first places are 0, 1
    // and 3, so "and" gets rank 3, not 4.
    for (size_t place = 0, rank = 0; place < first.size(); ++place) {
        if (first[place])
            ranks[place] = int(++rank);
    }
    for (Entry &entry : entries) {
        entry.rank = ranks[size_t(entry.rank)];
        m_longest = std::max(m_longest, int(entry.word.size()));
    }
    m_size = entries.size();

    // Breadth first, so that the children of a node come out side by side:
    // each pending node covers the sorted entries that share its prefix.
    struct Pending {
        int node;
        int begin;
        int end;
        int depth;
    };
    m_nodes.append(Node());
    QVector<Pending> pending = {{0, 0, int(entries.size()), 0}};
    pending.reserve(entries.size() * 3);
    m_nodes.reserve(entries.size() * 3);
    for (int next = 0; next < pending.size(); ++next) {
        // Copied, not referenced: pending grows in this loop, and append() may move its items.
        Pending current = pending.at(next);
        // A word sorts before the longer words it begins, so one that ends at this node is the
        // first of the range; past it, every word has a letter at current.depth.
        if (current.begin < current.end && entries.at(current.begin).word.size() == current.depth) {
            m_nodes[current.node].rank = entries.at(current.begin).rank;
            ++current.begin;
        }
        m_nodes[current.node].firstChild = m_nodes.size();
        for (int first = current.begin; first < current.end;) {
            const QChar letter = entries.at(first).word.at(current.depth);
            int last = first + 1;
            while (last < current.end && entries.at(last).word.at(current.depth) == letter)
                ++last;
            Node node;
            node.letter = letter;
            pending.append({int(m_nodes.size()), first, last, current.depth + 1});
            m_nodes.append(node);
            ++m_nodes[current.node].childCount;
            first = last;
        }
    }
    m_nodes.squeeze();
}

// Only a weak reference is kept, so a list is freed with its last holder and read anew by the next
// call. A language without words is not remembered: each call tries its file again.
QSharedPointer<const WordFrequencies> WordFrequencies::forLanguage(const QString &code)
{
    static QHash<QString, QWeakPointer<const WordFrequencies>> loaded;
    static const bool registered = (registerWordFrequencies(), true);
    Q_UNUSED(registered)

    const QString language = languagePart(code);
    // Keeps characters such as a slash or a dot out of the resource path; all_of() is true for an
    // empty string, hence the separate test.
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
    QtCompat::setUtf8(stream);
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
    return m_size;
}

QString WordFrequencies::letters(int count) const
{
    // Counted once for each prefix that ends in them.
    QHash<QChar, int> uses;
    // Each node is one distinct prefix: "the" and "then" together count t, h, e and n once each.
    // The root's null letter fails isLetter() and drops out.
    for (const Node &node : m_nodes) {
        if (node.letter.isLetter())
            ++uses[node.letter];
    }
    QString letters;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        letters.append(it.key());
    // Ties are broken by the letter, since QHash gives its keys in no fixed order and the result
    // could vary between runs.
    std::sort(letters.begin(), letters.end(), [&uses](QChar a, QChar b) {
        const int usesOfA = uses.value(a);
        const int usesOfB = uses.value(b);
        return usesOfA != usesOfB ? usesOfA > usesOfB : a < b;
    });
    return letters.left(count);
}

// A binary search among siblings, which relies on the constructor's sorting: QString::compare()
// and QChar's < both go by code unit. Gives -1 when no child has the letter.
int WordFrequencies::child(int node, QChar letter) const
{
    const Node &parent = m_nodes.at(node);
    const auto begin = m_nodes.cbegin() + parent.firstChild;
    const auto end = begin + parent.childCount;
    const auto found =
        std::lower_bound(begin, end, letter, [](const Node &child, QChar value) { return child.letter < value; });
    return found != end && found->letter == letter ? int(found - m_nodes.cbegin()) : -1;
}

int WordFrequencies::rank(const QString &word) const
{
    const QString key = word.toLower();
    if (key.isEmpty())
        return 0;
    int node = 0;
    for (const QChar letter : key) {
        node = child(node, letter);
        if (node < 0)
            return 0;
    }
    return m_nodes.at(node).rank;
}

double WordFrequencies::commonness(const QString &word) const
{
    const int place = rank(word);
    if (place == 0)
        return 0;
    // The 1 added to m_size keeps the last word above 0 and, in a list of one word, the divisor
    // from being log(1) = 0. With 999 words, rank 1 gives 1, rank 10 gives 1 - 1/3 = 0.67 and rank
    // 999 about 0.0001.
    return 1.0 - std::log(double(place)) / std::log(double(m_size + 1));
}

QVector<WordFrequencies::Neighbour> WordFrequencies::neighbours(const QString &word, int maxEdits) const
{
    Walk walk {word.toLower(), std::max(maxEdits, 0), {}, {}, {}};
    // A word longer than the longest listed one by more than maxEdits would need too many
    // deletions, so no walk is begun.
    if (walk.typed.isEmpty() || walk.typed.size() > m_longest + walk.maxEdits)
        return {};
    const int columns = walk.typed.size() + 1;
    const int depths = m_longest + 1;
    walk.rows.resize(depths * columns);
    walk.path.resize(m_longest);
    for (int column = 0; column < columns; ++column)
        walk.row(0)[column] = column;

    const Node &root = m_nodes.at(0);
    const QChar first = baseLetter(walk.typed.at(0));
    // Lets "hte" enter under "t" as well as "h" and so reach "the". A word of one letter has
    // nothing to swap and repeats the first.
    const QChar second = walk.typed.size() > 1 ? walk.typed.at(1) : first;
    for (int node = root.firstChild; node < root.firstChild + root.childCount; ++node) {
        const QChar letter = m_nodes.at(node).letter;
        if (baseLetter(letter) == first || letter == second || ligatureLetters(letter).startsWith(first))
            visit(walk, node, 1);
    }
    std::sort(walk.found.begin(), walk.found.end(), [](const Neighbour &a, const Neighbour &b) {
        return a.edits != b.edits ? a.edits < b.edits : a.rank < b.rank;
    });
    return walk.found;
}

// Optimal string alignment, one trie letter at a time: the row of @p depth
// extends the row of its parent, so words that share a prefix share its
// cost, and a branch whose every cost is already too high is left.
void WordFrequencies::visit(Walk &walk, int node, int depth) const
{
    const Node &current = m_nodes.at(node);
    const QChar letter = current.letter;
    const QString &typed = walk.typed;
    const int columns = typed.size() + 1;
    int *row = walk.row(depth);
    const int *above = walk.row(depth - 1);
    const int *twoAbove = depth > 1 ? walk.row(depth - 2) : nullptr;
    const QChar previous = depth > 1 ? walk.path.at(depth - 2) : QChar();
    row[0] = depth;
    int lowest = depth;
    for (int column = 1; column < columns; ++column) {
        const QChar typedLetter = typed.at(column - 1);
        // In turn: a listed letter not typed, a typed letter too many, a match or replacement.
        // Letters are compared exactly, so a wrong accent is a whole edit here.
        int cost = std::min({above[column] + 1, row[column - 1] + 1, above[column - 1] + (typedLetter == letter ? 0 : 1)});
        // For "teh" against "the", at the final "e" and column 3, this gives twoAbove[1] + 1 = 0 +
        // 1 = 1 where replacements alone give 2.
        if (twoAbove && column > 1 && letter == typed.at(column - 2) && previous == typedLetter && letter != previous)
            cost = std::min(cost, twoAbove[column - 2] + 1);
        row[column] = cost;
        lowest = std::min(lowest, cost);
    }
    // Rows further down cannot fall below lowest, even through a swap: that adds 1 to a cost of
    // the row above, and this row already reaches as much by one added letter.
    if (lowest > walk.maxEdits)
        return;
    walk.path[depth - 1] = letter;
    // Only the last column covers the whole typed word. A find does not end the branch, as longer
    // words may lie below.
    const int edits = row[columns - 1];
    if (current.rank > 0 && edits <= walk.maxEdits)
        walk.found.append({walk.path.left(depth), current.rank, edits});
    for (int next = current.firstChild; next < current.firstChild + current.childCount; ++next)
        visit(walk, next, depth + 1);
}

} // namespace Lexorn
