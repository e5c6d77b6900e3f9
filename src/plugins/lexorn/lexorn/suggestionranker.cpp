/*
 * Fuses several engines' suggestion lists into one ranking. rank() first recases each suggestion
 * with followCase(), so that repeats are recognised in their final form, and scores it by its
 * places. It then subtracts typing distance and adds word frequency, as the chosen steps allow,
 * sorts, and cuts the list to length. A stored replacement skips the scoring and goes first.
 */
#include "suggestionranker.h"

#include <QtCore/QHash>

#include <algorithm>

namespace Lexorn {

namespace {

enum class LetterCase {
    Lower,
    Capitalised,
    Upper,
};

int firstLetterSize(const QString &word)
{
    return word.size() > 1 && word.at(0).isHighSurrogate() && word.at(1).isLowSurrogate() ? 2 : 1;
}

LetterCase letterCaseOf(const QString &word)
{
    const QString lower = word.toLower();
    if (word == lower)
        return LetterCase::Lower;
    const int head = firstLetterSize(word);
    // One capital alone ("I", "A") says nothing of the rest.
    if (word == word.toUpper() && word.size() > head)
        return LetterCase::Upper;
    // Mixed case such as "McKee" passes neither this test nor the one for capitals and counts as
    // Lower, so candidates keep their own case.
    if (word.left(head) != lower.left(head) && word.mid(head) == lower.mid(head))
        return LetterCase::Capitalised;
    return LetterCase::Lower;
}

struct Candidate {
    QString word;
    // Where it first came in the engines' lists taken in turns: breaks
    // ties the same way in every run.
    int order = 0;
    double placeScore = 0;
    double score = 0;
};

} // namespace

SuggestionRanker::SuggestionRanker(const QString &code, Steps steps, const SuggestionWeights &weights)
    : SuggestionRanker(KeyboardLayout::forLanguage(code), WordFrequencies::forLanguage(code), steps, weights)
{
}

SuggestionRanker::SuggestionRanker(const KeyboardLayout &layout,
                                   const QSharedPointer<const WordFrequencies> &frequencies, Steps steps,
                                   const SuggestionWeights &weights)
    : m_distance(layout)
    , m_frequencies(frequencies)
    , m_steps(steps)
    , m_weights(weights)
{
}

QString SuggestionRanker::followCase(const QString &word, const QString &candidate)
{
    if (candidate.isEmpty())
        return candidate;
    switch (letterCaseOf(word)) {
    case LetterCase::Upper:
        return candidate.toUpper();
    case LetterCase::Capitalised: {
        const int head = firstLetterSize(candidate);
        return candidate.left(head).toUpper() + candidate.mid(head);
    }
    case LetterCase::Lower:
        break;
    }
    return candidate;
}

QStringList SuggestionRanker::rank(const QString &word, const QVector<QStringList> &engineSuggestions,
                                   const QString &storedReplacement) const
{
    int longest = 0;
    for (const QStringList &suggestions : engineSuggestions)
        longest = std::max(longest, int(suggestions.size()));
    // As many as the checking engine gives on its own, so that menus and
    // lists keep their length; what the others add competes for places.
    const int wanted = engineSuggestions.isEmpty() || engineSuggestions.first().isEmpty()
        ? longest
        : int(engineSuggestions.first().size());

    QVector<Candidate> candidates;
    QHash<QString, int> indexOf;
    // Goes place by place across the lists, so words first met at place 0 get lower orders than
    // those met later.
    for (int place = 0; place < longest; ++place) {
        for (const QStringList &suggestions : engineSuggestions) {
            if (place >= suggestions.size())
                continue;
            const QString candidate = followCase(word, suggestions.at(place));
            if (candidate.isEmpty() || candidate == storedReplacement || candidate == word)
                continue;
            // With the default offset of 3, the places earn 1/3, 1/4, 1/5 and so on.
            const double placeScore = 1.0 / (m_weights.placeOffset + place);
            auto found = indexOf.constFind(candidate);
            if (found == indexOf.constEnd()) {
                // The stored index holds because candidates are only appended until the sort, and
                // no lookup follows it.
                indexOf.insert(candidate, candidates.size());
                candidates.append({candidate, int(candidates.size()), placeScore, 0});
            } else if (m_steps.testFlag(Agreement)) {
                // A word first in two lists gets 1/3 + 1/3, about 0.67; without this step it keeps
                // 0.33.
                candidates[*found].placeScore += placeScore;
            } else {
                candidates[*found].placeScore = std::max(candidates[*found].placeScore, placeScore);
            }
        }
    }

    for (Candidate &candidate : candidates) {
        candidate.score = candidate.placeScore;
        // One slip to a neighbouring key inside a word is a distance of 0.5, so the default weight
        // takes off 0.075, slightly less than the 0.083 between places 0 and 1.
        if (m_steps.testFlag(Distance))
            candidate.score -= m_weights.distance * m_distance.between(word, candidate.word);
        // Without a frequency list the term is missing for every candidate alike, so scores stay
        // comparable.
        if (m_steps.testFlag(Frequency) && m_frequencies)
            candidate.score += m_weights.frequency * m_frequencies->commonness(candidate.word);
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        // Orders are unique, so equal scores still sort one way although std::sort is not stable.
        return a.score != b.score ? a.score > b.score : a.order < b.order;
    });

    QStringList ranked;
    // Added before the length check, it stays even when wanted is 0; otherwise it takes up one of
    // the wanted places.
    if (!storedReplacement.isEmpty())
        ranked.append(storedReplacement);
    for (const Candidate &candidate : qAsConst(candidates)) {
        if (ranked.size() >= wanted)
            break;
        ranked.append(candidate.word);
    }
    return ranked;
}

} // namespace Lexorn
