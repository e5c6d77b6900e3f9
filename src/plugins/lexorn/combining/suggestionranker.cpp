#include "suggestionranker.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <limits>

namespace Lexorn {

namespace {

// Words of the frequency list looked at for one misspelling, nearest first:
// each costs the checking engine a look-up.
constexpr int maxNearbyWords = 24;
// Up to this length a misspelling's neighbours are one edit away, beyond it
// two: short words have too many neighbours two edits away to tell apart.
constexpr int shortWordLength = 4;
// The letters an edit may insert or put in place of another: those the
// language uses most, all of an alphabet, a few of a script of thousands.
constexpr int editLetters = 40;
// The time the words one edit away may take to check, about what the
// checking engine's suggester takes for a word.
constexpr qint64 editsTimeLimitMs = 30;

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
    if (word.left(head) != lower.left(head) && word.mid(head) == lower.mid(head))
        return LetterCase::Capitalised;
    return LetterCase::Lower;
}

QString capitalised(const QString &word)
{
    const int head = firstLetterSize(word);
    return word.left(head).toUpper() + word.mid(head);
}

// How common @p candidate is, for a misspelling of one word. A candidate
// that splits it in two or more words ("a lot", "pro-gamer") is as common as
// its parts are together: commonness is a logarithm of frequency, so the
// product of the parts' frequencies is the sum of their commonness, less one
// for each part beyond the first. "a lot" stays near as common as "lot";
// "document ion" for "documention", with a rare part, falls below any single
// word. A separator the misspelling has too is part of the word.
double commonnessOf(const WordFrequencies &frequencies, const QString &misspelling, const QString &candidate)
{
    const QChar space = QLatin1Char(' ');
    const QChar hyphen = QLatin1Char('-');
    const bool splitsAtSpaces = candidate.contains(space) && !misspelling.contains(space);
    const bool splitsAtHyphens = candidate.contains(hyphen) && !misspelling.contains(hyphen);
    if (!splitsAtSpaces && !splitsAtHyphens)
        return frequencies.commonness(candidate);
    QString spaced = candidate;
    if (splitsAtHyphens)
        spaced.replace(hyphen, space);
    const QStringList parts = spaced.split(space, Qt::SkipEmptyParts);
    double commonness = 1.0 - double(parts.size());
    for (const QString &part : parts)
        commonness += frequencies.commonness(part);
    return commonness;
}

const QChar asciiApostrophe = QLatin1Char('\'');
const QChar typographicApostrophe = QChar(0x2019);

// The apostrophe @p word is written with, or a null QChar.
QChar apostropheOf(const QString &word)
{
    if (word.contains(typographicApostrophe))
        return typographicApostrophe;
    return word.contains(asciiApostrophe) ? asciiApostrophe : QChar();
}

// @p candidate with its apostrophes written as @p apostrophe, unless that is
// null.
QString withApostrophe(QString candidate, QChar apostrophe)
{
    if (!apostrophe.isNull())
        candidate.replace(apostrophe == asciiApostrophe ? typographicApostrophe : asciiApostrophe, apostrophe);
    return candidate;
}

struct Candidate {
    QString word;
    // Where it first came in the sources taken in turns: breaks ties the
    // same way in every run.
    int order = 0;
    double placeScore = 0;
    double distance = 0;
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
    , m_letters(frequencies ? frequencies->letters(editLetters) : QStringLiteral("abcdefghijklmnopqrstuvwxyz"))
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
    case LetterCase::Capitalised:
        return capitalised(candidate);
    case LetterCase::Lower:
        break;
    }
    return candidate;
}

QStringList SuggestionRanker::suggest(const QString &word, const Sources &sources) const
{
    Evidence evidence;
    evidence.storedReplacement = sources.storedReplacement;
    if (m_steps.testFlag(Nearby))
        evidence.nearby = nearbyWords(word, sources.accepts);
    Ranking ranking = rank(word, evidence);
    if (!sources.storedReplacement.isEmpty() || ranking.isEnough(m_weights.nearbyEnough, m_weights.nearbyMargin))
        return ranking.words;
    const bool editsToCome = m_steps.testFlag(Edits) && sources.accepts;
    // While the words one edit away are still to be tried, a known word
    // further off is not enough: one of them may be nearer.
    const double knownEnough = editsToCome ? std::min(m_weights.enough, TypingDistance::editCost) : m_weights.enough;
    for (const Suggester &engine : sources.fastEngines) {
        evidence.engines.append(engine());
        ranking = rank(word, evidence);
        if (ranking.engineFirst
            && ranking.isEnough(ranking.known ? knownEnough : m_weights.engineEnough, m_weights.enoughMargin))
            return ranking.words;
    }
    if (editsToCome) {
        evidence.nearby += editedWords(word, sources.accepts);
        ranking = rank(word, evidence);
        if (ranking.known && ranking.isEnough(m_weights.enough, m_weights.nearbyMargin))
            return ranking.words;
    }
    if (sources.checkingEngine) {
        evidence.engines.prepend(sources.checkingEngine());
        ranking = rank(word, evidence);
    }
    return ranking.words;
}

QStringList SuggestionRanker::nearbyWords(const QString &word, const Accepts &accepts) const
{
    QStringList words;
    if (!m_frequencies)
        return words;
    const int maxEdits = word.size() <= shortWordLength ? 1 : 2;
    const QVector<WordFrequencies::Neighbour> neighbours = m_frequencies->neighbours(word, maxEdits);
    for (int i = 0; i < neighbours.size() && i < maxNearbyWords; ++i) {
        // As listed, or capitalised: German nouns, names, "I".
        const QString &listed = neighbours.at(i).word;
        if (!accepts || accepts(listed))
            words.append(listed);
        else if (const QString upper = capitalised(listed); upper != listed && accepts(upper))
            words.append(upper);
    }
    return words;
}

QStringList SuggestionRanker::editedWords(const QString &word, const Accepts &accepts) const
{
    // In the case of the word: capitals in one written in capitals, a
    // capital in front of a capitalised one.
    const LetterCase wordCase = letterCaseOf(word);
    const QString upper = m_letters.toUpper();
    const auto lettersAt = [&](int index) -> const QString & {
        return wordCase == LetterCase::Upper || (index == 0 && wordCase == LetterCase::Capitalised) ? upper
                                                                                                      : m_letters;
    };
    QStringList edited;
    QSet<QString> tried {word};
    // A checking engine that takes long for each word (a long compound, a
    // dictionary whose compounding runs wild) is left to its own suggester.
    QElapsedTimer elapsed;
    elapsed.start();
    const auto tryWord = [&](const QString &candidate) {
        if (elapsed.elapsed() > editsTimeLimitMs)
            return;
        if (!tried.contains(candidate)) {
            tried.insert(candidate);
            if (accepts(candidate))
                edited.append(candidate);
        }
    };
    for (int at = 0; at < word.size(); ++at) {
        tryWord(QString(word).remove(at, 1));
        if (at + 1 < word.size() && word.at(at) != word.at(at + 1)) {
            QString swapped = word;
            swapped[at] = word.at(at + 1);
            swapped[at + 1] = word.at(at);
            tryWord(swapped);
        }
        for (const QChar letter : lettersAt(at)) {
            QString replaced = word;
            replaced[at] = letter;
            tryWord(replaced);
        }
    }
    for (int at = 0; at <= word.size(); ++at) {
        for (const QChar letter : lettersAt(at))
            tryWord(QString(word).insert(at, letter));
    }
    return edited;
}

bool SuggestionRanker::Ranking::isEnough(double enough, double margin) const
{
    return !words.isEmpty() && distance <= enough && this->margin >= margin;
}

SuggestionRanker::Ranking SuggestionRanker::rank(const QString &word, const Evidence &evidence) const
{
    // Engines write the apostrophe differently ("aujourd'hui", "aujourd’hui"):
    // a candidate is the same in either, and written as the misspelling
    // writes it, where it has one.
    const QChar apostrophe = apostropheOf(word);
    const auto shown = [&](const QString &suggestion) {
        return withApostrophe(followCase(word, suggestion), apostrophe);
    };
    const auto keyOf = [](const QString &candidate) { return withApostrophe(candidate, asciiApostrophe); };
    const QString storedKey = keyOf(evidence.storedReplacement);
    QVector<Candidate> candidates;
    QHash<QString, int> indexOf;
    const auto add = [&](const QString &suggestion, double placeScore) {
        const QString candidate = shown(suggestion);
        const QString key = keyOf(candidate);
        if (candidate.isEmpty() || key == storedKey || candidate == word)
            return;
        const auto found = indexOf.constFind(key);
        if (found == indexOf.constEnd()) {
            indexOf.insert(key, candidates.size());
            candidates.append({candidate, int(candidates.size()), placeScore, 0, 0});
        } else if (m_steps.testFlag(Agreement)) {
            candidates[*found].placeScore += placeScore;
        } else {
            candidates[*found].placeScore = std::max(candidates[*found].placeScore, placeScore);
        }
    };
    int longest = 0;
    for (const QStringList &suggestions : evidence.engines)
        longest = std::max(longest, int(suggestions.size()));
    for (int place = 0; place < longest; ++place) {
        for (const QStringList &suggestions : evidence.engines) {
            if (place < suggestions.size())
                add(suggestions.at(place), 1.0 / (m_weights.placeOffset + place));
        }
    }
    for (const QString &nearby : evidence.nearby)
        add(nearby, m_weights.nearby);

    for (Candidate &candidate : candidates) {
        candidate.distance = m_distance.between(word, candidate.word);
        candidate.score = candidate.placeScore;
        if (m_steps.testFlag(Distance))
            candidate.score -= m_weights.distance * candidate.distance;
        if (m_steps.testFlag(Frequency) && m_frequencies)
            candidate.score += m_weights.frequency * commonnessOf(*m_frequencies, word, candidate.word);
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.score != b.score ? a.score > b.score : a.order < b.order;
    });

    Ranking ranking;
    if (!evidence.storedReplacement.isEmpty())
        ranking.words.append(evidence.storedReplacement);
    if (!candidates.isEmpty()) {
        const QString &best = candidates.first().word;
        const QString bestKey = keyOf(best);
        const auto isBest = [&](const QString &suggestion) { return keyOf(shown(suggestion)) == bestKey; };
        ranking.known = std::any_of(evidence.nearby.cbegin(), evidence.nearby.cend(), isBest);
        ranking.engineFirst =
            std::all_of(evidence.engines.cbegin(), evidence.engines.cend(), [&](const QStringList &suggestions) {
                return !suggestions.isEmpty() && isBest(suggestions.first());
            });
        ranking.distance = candidates.first().distance;
        ranking.margin = candidates.size() > 1 ? candidates.first().score - candidates.at(1).score
                                               : std::numeric_limits<double>::infinity();
    }
    for (const Candidate &candidate : qAsConst(candidates)) {
        if (ranking.words.size() >= maxSuggestions)
            break;
        ranking.words.append(candidate.word);
    }
    return ranking;
}

} // namespace Lexorn
