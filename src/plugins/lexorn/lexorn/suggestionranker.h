#ifndef LEXORN_SUGGESTIONRANKER_H
#define LEXORN_SUGGESTIONRANKER_H

#include "typingdistance.h"
#include "wordfrequencies.h"

#include <QtCore/QVector>

namespace Lexorn {

// How much each piece of evidence weighs; the defaults were chosen on
// real misspellings kept apart from those bench/suggestions reports on.
struct SuggestionWeights {
    // A place in an engine's list is worth 1 / (placeOffset + place):
    // the first place weighs most, later places level off.
    double placeOffset = 3.0;
    // Taken off for each unit of TypingDistance.
    double distance = 0.15;
    // Added for a commonness of 1 (WordFrequencies::commonness).
    double frequency = 0.3;
};

// Merges the suggestions several engines make for one misspelled word into
// one list, best first. The evidence, strongest first: a replacement the user
// stored; the engines' own order, fused; how many engines agree on a word;
// how easily the misspelling is typed for it (TypingDistance); how common the
// word is in the language (WordFrequencies). Every candidate takes the case
// of the misspelled word, repeats are dropped, and the list is no longer
// than the checking engine's (the longest list when that one is empty),
// though never without a stored replacement.
class SuggestionRanker
{
public:
    // The evidence beyond the fused order and the stored replacement, which
    // are always used; each can be left out to measure what it brings.
    enum Step {
        Agreement = 0x1,
        Distance = 0x2,
        Frequency = 0x4,
    };
    Q_DECLARE_FLAGS(Steps, Step)
    static constexpr int allSteps = Agreement | Distance | Frequency;

    // For the language of @p code: its keyboard and its frequency list,
    // when it has one.
    explicit SuggestionRanker(const QString &code, Steps steps = Steps(allSteps),
                              const SuggestionWeights &weights = SuggestionWeights());
    SuggestionRanker(const KeyboardLayout &layout, const QSharedPointer<const WordFrequencies> &frequencies,
                     Steps steps = Steps(allSteps), const SuggestionWeights &weights = SuggestionWeights());

    // @p engineSuggestions holds each engine's list in its own order, the
    // engine that checks words first. An empty @p storedReplacement stands
    // for none.
    QStringList rank(const QString &word, const QVector<QStringList> &engineSuggestions,
                     const QString &storedReplacement = QString()) const;

    // @p candidate written in the case of @p word: capitalised after a
    // capitalised word ("Teh": "The"), in capitals after one in capitals
    // ("TEH": "THE"), as it is otherwise.
    static QString followCase(const QString &word, const QString &candidate);

private:
    TypingDistance m_distance;
    QSharedPointer<const WordFrequencies> m_frequencies;
    Steps m_steps;
    SuggestionWeights m_weights;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SuggestionRanker::Steps)

} // namespace Lexorn

#endif
