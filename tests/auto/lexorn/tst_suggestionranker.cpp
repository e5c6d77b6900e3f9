/*
 * Checks how the suggestion lists of several engines become one ranked list for a misspelled word.
 * The data rows give the word and two lists, the checking engine's first, and rank() merges them,
 * fits their case to the word and orders them. rankerWith() builds a ranker with chosen ranking
 * steps, so that a row can show what one step changes on its own. Case following is also tested
 * directly through followCase().
 */
#include "suggestionranker.h"

#include <lexorntest.h>

using Lexorn::KeyboardLayout;
using Lexorn::SuggestionRanker;
using Lexorn::WordFrequencies;

namespace {

QStringList words(const char *list)
{
    return QString::fromUtf8(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

using Steps = SuggestionRanker::Steps;
const Steps allSteps = Steps(SuggestionRanker::allSteps);

// Without frequent words the ranker gets a null pointer, not an empty list, which is how a
// language without a frequency list looks. The layout is fixed to en_US, so key distances in the
// rows are those of QWERTY.
SuggestionRanker rankerWith(Steps steps, const QStringList &frequentWords = {})
{
    return SuggestionRanker(KeyboardLayout::forLanguage(QStringLiteral("en_US")),
                            frequentWords.isEmpty() ? QSharedPointer<const WordFrequencies>()
                                                    : QSharedPointer<const WordFrequencies>::create(frequentWords),
                            steps);
}

} // namespace

class tst_SuggestionRanker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followCase_data();
    void followCase();
    void merging_data();
    void merging();
    void storedReplacementComesFirst();
    void eachStepDecides_data();
    void eachStepDecides();
    void sameOrderInEveryRun();
    void realEnglishList();
};

void tst_SuggestionRanker::followCase_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const char *word, const char *candidate, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(word) << QString::fromUtf8(candidate) << QString::fromUtf8(expected);
    };
    row("capitalised", "Teh", "the", "The");
    row("capitals", "TEH", "the", "THE");
    // A word in lower case does not lower the candidate, or proper nouns would be spoilt.
    row("lower case keeps a proper noun", "paris", "Paris", "Paris");
    row("lower case", "teh", "the", "the");
    row("mixed case leaves it", "tEh", "the", "the");
    // A single capital could mean a capitalised word or one in capitals; for a candidate of one
    // letter both give "A".
    row("one capital letter", "I", "a", "A");
    row("capitalised two words", "Alot", "a lot", "A lot");
    // The upper case of "ß" is "SS", so the result is one letter longer than the candidate.
    row("capitals, sharp s", "STRASE", "straße", "STRASSE");
    row("capitalised accented letter", "Ecole", "école", "École");
    // The first letter takes two UTF-16 units, so raising just the first QChar would leave it
    // unchanged.
    row("capitalised, letter outside the BMP", "\U00010400x", "\U00010428y", "\U00010400y");
    // Capitalising raises the first letter and leaves the rest, so "NEH" does not turn into "Neh".
    row("capitalised keeps an acronym", "Neh", "NEH", "NEH");
    row("capitalised already", "Teh", "The", "The");
    // There is no first letter to raise here, so the code must cope with an empty candidate.
    row("empty candidate", "Teh", "", "");
}

void tst_SuggestionRanker::followCase()
{
    QFETCH(QString, word);
    QFETCH(QString, candidate);
    QFETCH(QString, expected);
    QCOMPARE(SuggestionRanker::followCase(word, candidate), expected);
}

void tst_SuggestionRanker::merging_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no engine has any") << QStringLiteral("xqzv") << QStringList() << QStringList() << QStringList();
    // Five different words are offered, but the checking engine gave two, so two are kept.
    QTest::newRow("repeats dropped, as long as the checking engine's list")
        << QStringLiteral("hte") << words("the,hate") << words("the,hut,ate,he") << words("the,hate");
    // An empty first list sets no limit of zero; the second list then comes through whole and in
    // its order.
    QTest::newRow("the other engine fills in when the checking one has none")
        << QStringLiteral("teh") << QStringList() << words("the,ten") << words("the,ten");
    // "the" becomes "The" to match "Hte", so all three entries are one word. Dropping repeats
    // before that change would leave two.
    QTest::newRow("repeats after the case is followed")
        << QStringLiteral("Hte") << words("the,The") << words("the") << words("The");
    // "hte" becomes "Hte" and then equals the word typed, so the comparison has to come after the
    // case change.
    QTest::newRow("the misspelling itself is no suggestion")
        << QStringLiteral("Hte") << words("hte,the") << QStringList() << words("The");
}

void tst_SuggestionRanker::merging()
{
    QFETCH(QString, word);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, expected);
    QCOMPARE(rankerWith(allSteps).rank(word, {first, second}), expected);
}

// A stored replacement goes above words that both engines give, and is not listed a second time.
// It counts towards the length of the checking engine's list: with one word there, "horse" is the
// whole result and "house" is gone. With both lists empty it is still returned.
void tst_SuggestionRanker::storedReplacementComesFirst()
{
    const SuggestionRanker ranker = rankerWith(allSteps, words("the,house"));
    QCOMPARE(ranker.rank(QStringLiteral("hosue"), {words("house,hose"), words("house")}, QStringLiteral("hose")),
             words("hose,house"));
    // As stored, whatever the case of the word.
    QCOMPARE(ranker.rank(QStringLiteral("Hosue"), {words("house")}, QStringLiteral("horse")), words("horse"));
    // Even when no engine has a suggestion.
    QCOMPARE(ranker.rank(QStringLiteral("qqqq"), {{}, {}}, QStringLiteral("straße")), words("straße"));
}

void tst_SuggestionRanker::eachStepDecides_data()
{
    // The steps travel as an int, a type the test data knows without registration, and are turned
    // back into flags in the test.
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("frequent");
    QTest::addColumn<QString>("best");

    using R = SuggestionRanker;
    // Rivals equally far from the misspelling, unless the row is about that.
    QTest::newRow("fused order: the checking engine's first place wins a tie")
        << 0 << QStringLiteral("cst") << words("cat,cut") << words("cut,cat") << QStringList() << QStringLiteral("cat");
    // "cat" is second in both lists, while "cot" and "cut" are first in one list each.
    QTest::newRow("agreement: a word both engines give beats a first place")
        << int(R::Agreement) << QStringLiteral("cst") << words("cot,cat") << words("cut,cat") << QStringList()
        << QStringLiteral("cat");
    // The same lists with the step off: two second places do not outweigh the checking engine's
    // first place.
    QTest::newRow("without agreement the first place stays")
        << 0 << QStringLiteral("cst") << words("cot,cat") << words("cut,cat") << QStringList() << QStringLiteral("cot");
    // "p" is beside "o" but far from "n". Both rivals are first in their list, where the checking
    // engine's "hnuse" would win the tie, so the distance alone brings "house" forward.
    QTest::newRow("distance: a slip to the next key beats an unrelated letter")
        << int(R::Distance) << QStringLiteral("hpuse") << words("hnuse") << words("house") << QStringList()
        << QStringLiteral("house");
    // "receive" needs one swap, "reserve" three changed letters.
    QTest::newRow("distance: a swap beats changed letters")
        << int(R::Distance) << QStringLiteral("recieve") << words("reserve") << words("receive") << QStringList()
        << QStringLiteral("receive");
    // "cat" is second in the frequency list and "cot" third; without the step the checking
    // engine's "cot" would lead.
    QTest::newRow("frequency: the common word wins a tie")
        << int(R::Frequency) << QStringLiteral("cst") << words("cot") << words("cat") << words("the,cat,cot")
        << QStringLiteral("cat");
    // The candidate has become "Cat" by the time it is returned, yet it must match the list's
    // "cat".
    QTest::newRow("frequency: a common word in another case")
        << int(R::Frequency) << QStringLiteral("Cst") << words("cot") << words("cat") << words("the,cat")
        << QStringLiteral("Cat");
    QTest::newRow("frequency without a list changes nothing")
        << int(R::Frequency) << QStringLiteral("cst") << words("cot") << words("cat") << QStringList()
        << QStringLiteral("cot");
}

void tst_SuggestionRanker::eachStepDecides()
{
    QFETCH(int, steps);
    QFETCH(QString, word);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, frequent);
    QFETCH(QString, best);
    const QStringList ranked = rankerWith(Steps(steps), frequent).rank(word, {first, second});
    // value(0) gives an empty string for an empty ranking, so such a row fails with a message
    // instead of stopping the program.
    QVERIFY2(ranked.value(0) == best, qPrintable(ranked.join(QLatin1Char(','))));
}

void tst_SuggestionRanker::sameOrderInEveryRun()
{
    // Many candidates of equal weight: the order must not follow a hash.
    QStringList first;
    QStringList second;
    // The second list is the first one reversed, so "xay" has places 1 and 26 and "xzy" has 26 and
    // 1. The words thus form pairs of equal standing.
    for (char c = 'a'; c <= 'z'; ++c) {
        first.append(QStringLiteral("x%1y").arg(QLatin1Char(c)));
        second.prepend(QStringLiteral("x%1y").arg(QLatin1Char(c)));
    }
    const QStringList ranked = rankerWith(Steps()).rank(QStringLiteral("xy"), {first, second});
    QCOMPARE(ranked.size(), first.size());
    // The order goes inwards from both ends, and in each pair the word that the checking engine
    // places higher comes first.
    QCOMPARE(ranked.mid(0, 4), words("xay,xzy,xby,xyy"));
}

void tst_SuggestionRanker::realEnglishList()
{
    // The compiled-in list of the language comes with the code.
    const SuggestionRanker ranker(QStringLiteral("en_US"));
    // "The" is second in the checking engine's list but is in both lists.
    QCOMPARE(ranker.rank(QStringLiteral("Teh"), {words("Tech,The,Eh"), words("The,Tea")}).value(0),
             QStringLiteral("The"));
    // "the" is raised to "THE" and so meets the other engine's entry.
    QCOMPARE(ranker.rank(QStringLiteral("TEH"), {words("the,ten"), words("THE")}).value(0), QStringLiteral("THE"));
}

LEXORN_TEST_MAIN(tst_SuggestionRanker)
#include "tst_suggestionranker.moc"
