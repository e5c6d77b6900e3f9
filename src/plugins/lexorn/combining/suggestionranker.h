#ifndef LEXORN_SUGGESTIONRANKER_H
#define LEXORN_SUGGESTIONRANKER_H

#include "typingdistance.h"
#include "wordfrequencies.h"

#include <QtCore/QVector>

#include <functional>
#include <limits>

namespace Lexorn {

// How much each piece of evidence weighs; the defaults were chosen on one
// list of real misspellings, and bench/suggestions reports on others.
struct SuggestionWeights {
    // A place in an engine's list is worth 1 / (placeOffset + place):
    // the first place weighs most, later places level off.
    double placeOffset = 3.0;
    // Taken off for each unit of TypingDistance.
    double distance = 0.15;
    // Added for a commonness of 1 (WordFrequencies::commonness).
    double frequency = 0.3;
    // Added for a word the checking engine accepted near the misspelling:
    // of the frequency list, or one edit away.
    double nearby = 0.1;
    // When the search ends, slower sources not asked: the best candidate is
    // at most so far (TypingDistance) from the misspelling and, where a
    // margin is given, ahead of the next by as much. Among the frequent
    // words alone (nearby), and once the fast engines answered, when their
    // first suggestion is the best: a word the checking engine accepted
    // near the misspelling within enough, any within engineEnough. After
    // the words one edit away: such a word within enough, by nearbyMargin.
    // Such a word is near already, by the way it was found (a frequent word
    // a few edits away, or any word one edit away): by default enough sets
    // no further limit, and the slow suggester is asked only when the
    // choice among the near words stays open.
    double nearbyEnough = 0.75;
    double nearbyMargin = 0.2;
    double enough = std::numeric_limits<double>::infinity();
    double enoughMargin = 0;
    double engineEnough = 0.75;
};

// Builds the suggestions for one misspelled word from several sources, best
// first. The evidence, strongest first: a replacement the user stored; the
// engines' own order, fused; how many sources agree on a word; how easily
// the misspelling is typed for it (TypingDistance); how common the word is
// in the language (WordFrequencies). Every candidate takes the case of the
// misspelled word, repeats are dropped, and at most maxSuggestions are
// given.
//
// The sources are asked cheapest first, and a slower one only while the
// candidates so far leave the choice open: the words of the frequency list a
// few edits away that the checking engine accepts, the fast engines (Aspell),
// every word one edit away that the checking engine accepts (compounds and
// affixed forms no list holds), and last the checking engine's own
// suggester, which takes some hundred times as long and alone knows what
// its replacement table and n-gram search find.
class SuggestionRanker
{
public:
    // The evidence beyond the fused order and the stored replacement, which
    // are always used; each can be left out to measure what it brings.
    enum Step {
        Agreement = 0x1,
        Distance = 0x2,
        Frequency = 0x4,
        Nearby = 0x8,
        Edits = 0x10,
    };
    Q_DECLARE_FLAGS(Steps, Step)
    static constexpr int allSteps = Agreement | Distance | Frequency | Nearby | Edits;

    static constexpr int maxSuggestions = 10;

    using Accepts = std::function<bool(const QString &word)>;
    using Suggester = std::function<QStringList()>;

    // What one misspelling's suggestions may be built from.
    struct Sources {
        // Empty for none. A stored replacement is always enough.
        QString storedReplacement;
        // Whether the checking engine knows a word: frequent words it does
        // not know are no candidates. Unset, every frequent word is one.
        Accepts accepts;
        // Engines that suggest fast, asked in turn while no candidate is
        // near enough.
        QVector<Suggester> fastEngines;
        // The checking engine's own suggester, asked last; may be unset.
        Suggester checkingEngine;
    };

    // For the language of @p code: its keyboard and its frequency list,
    // when it has one.
    explicit SuggestionRanker(const QString &code, Steps steps = Steps(allSteps),
                              const SuggestionWeights &weights = SuggestionWeights());
    SuggestionRanker(const KeyboardLayout &layout, const QSharedPointer<const WordFrequencies> &frequencies,
                     Steps steps = Steps(allSteps), const SuggestionWeights &weights = SuggestionWeights());

    QStringList suggest(const QString &word, const Sources &sources) const;

    // @p candidate written in the case of @p word: capitalised after a
    // capitalised word ("Teh": "The"), in capitals after one in capitals
    // ("TEH": "THE"), as it is otherwise.
    static QString followCase(const QString &word, const QString &candidate);

private:
    struct Evidence {
        QString storedReplacement;
        // Words the checking engine accepted near the misspelling: of the
        // frequency list, then one edit away.
        QStringList nearby;
        // Each engine's list in its own order, the checking engine's first
        // when it was asked.
        QVector<QStringList> engines;
    };
    struct Ranking {
        QStringList words;
        // Of the best candidate but a stored replacement, and by how much
        // its score is ahead of the next one's.
        double distance = 0;
        double margin = 0;
        // The best candidate is a word the checking engine accepted near
        // the misspelling (of the frequency list or one edit away), and the
        // first suggestion of every engine asked.
        bool known = false;
        bool engineFirst = false;

        bool isEnough(double enough, double margin) const;
    };

    QStringList nearbyWords(const QString &word, const Accepts &accepts) const;
    QStringList editedWords(const QString &word, const Accepts &accepts) const;
    Ranking rank(const QString &word, const Evidence &evidence) const;

    TypingDistance m_distance;
    QSharedPointer<const WordFrequencies> m_frequencies;
    // The letters an edit may insert or put in place of another.
    QString m_letters;
    Steps m_steps;
    SuggestionWeights m_weights;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SuggestionRanker::Steps)

} // namespace Lexorn

#endif
