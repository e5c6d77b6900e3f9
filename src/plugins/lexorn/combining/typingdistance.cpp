#include "typingdistance.h"

#include "baseletter.h"

#include <QtCore/QVector>

#include <algorithm>

namespace Lexorn {

namespace {

constexpr double accentCost = 0.25;
// Added when the words start differently: people seldom get the first letter
// of a word wrong, as studies of real misspellings found (Pollock and
// Zamora, 1984: in about one misspelling in fifteen).
constexpr double firstLetterCost = 1.0;
constexpr double doubledLetterCost = 0.5;
constexpr double apostropheCost = 0.5;
// An "h" that is not heard: the second letter of "ch", "gh", "ph", "rh",
// "sh", "th", "wh" ("wich", "rythm", "tecnology").
constexpr double silentLetterCost = 0.5;
constexpr double neighbourKeyCost = 0.5;
constexpr double swapCost = 0.75;
constexpr double vowelCost = 0.75;

bool isVowel(QChar c)
{
    return QStringView(u"aeiouy").contains(baseLetter(c));
}

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// Whether @p pair, two letters of one word, are what @p ligature of the
// other is typed as.
bool isTypedLigature(QChar ligature, QStringView pair)
{
    const QStringView letters = ligatureLetters(ligature);
    return !letters.isEmpty() && letters == pair;
}

// The letter a word is typed as starting with.
QChar typedFirstLetter(const QString &word)
{
    const QStringView letters = ligatureLetters(word.at(0));
    return baseLetter(letters.isEmpty() ? word.at(0) : letters.at(0));
}

// What adding or leaving out @p word[index] costs.
double insertionCost(const QString &word, int index)
{
    const QChar c = word.at(index);
    if (isApostrophe(c))
        return apostropheCost;
    const bool doubled = (index > 0 && word.at(index - 1) == c) || (index + 1 < word.size() && word.at(index + 1) == c);
    if (doubled)
        return doubledLetterCost;
    if (c == QLatin1Char('h') && index > 0 && QStringView(u"cgprstw").contains(word.at(index - 1)))
        return silentLetterCost;
    return TypingDistance::editCost;
}

} // namespace

TypingDistance::TypingDistance(const KeyboardLayout &layout)
    : m_layout(layout)
{
}

double TypingDistance::substitutionCost(QChar typed, QChar intended) const
{
    if (typed == intended)
        return 0;
    if (baseLetter(typed) == baseLetter(intended) || (isApostrophe(typed) && isApostrophe(intended)))
        return accentCost;
    if (m_layout.areNeighbours(typed, intended))
        return neighbourKeyCost;
    if (isVowel(typed) && isVowel(intended))
        return vowelCost;
    return editCost;
}

double TypingDistance::between(const QString &typedWord, const QString &intendedWord) const
{
    const QString typed = typedWord.toLower();
    const QString intended = intendedWord.toLower();
    const int rows = typed.size() + 1;
    const int columns = intended.size() + 1;
    // Optimal string alignment: each letter takes part in one swap at most.
    QVector<double> cost(rows * columns);
    const auto at = [columns, &cost](int i, int j) -> double & { return cost[i * columns + j]; };
    at(0, 0) = 0;
    for (int i = 1; i < rows; ++i)
        at(i, 0) = at(i - 1, 0) + insertionCost(typed, i - 1);
    for (int j = 1; j < columns; ++j)
        at(0, j) = at(0, j - 1) + insertionCost(intended, j - 1);
    for (int i = 1; i < rows; ++i) {
        for (int j = 1; j < columns; ++j) {
            double best =
                std::min({at(i - 1, j) + insertionCost(typed, i - 1), at(i, j - 1) + insertionCost(intended, j - 1),
                          at(i - 1, j - 1) + substitutionCost(typed.at(i - 1), intended.at(j - 1))});
            if (i > 1 && j > 1 && typed.at(i - 1) == intended.at(j - 2) && typed.at(i - 2) == intended.at(j - 1)
                && typed.at(i - 1) != typed.at(i - 2))
                best = std::min(best, at(i - 2, j - 2) + swapCost);
            if (i > 1 && isTypedLigature(intended.at(j - 1), QStringView(typed).mid(i - 2, 2)))
                best = std::min(best, at(i - 2, j - 1) + accentCost);
            if (j > 1 && isTypedLigature(typed.at(i - 1), QStringView(intended).mid(j - 2, 2)))
                best = std::min(best, at(i - 1, j - 2) + accentCost);
            at(i, j) = best;
        }
    }
    const bool sameStart = typed.isEmpty() || intended.isEmpty() || typedFirstLetter(typed) == typedFirstLetter(intended);
    return at(rows - 1, columns - 1) + (sameStart ? 0 : firstLetterCost);
}

} // namespace Lexorn
