/*
 * Runs the suggestion ranker on fixed word lists instead of real engines, and checks which words
 * come back, in which order and after how many calls to the sources. FixedSources wraps the lists
 * in the callbacks the ranker takes and counts the calls, while rankerWith chooses the steps, the
 * frequency list and the weights. Tests about merging and ranking lower the limits so that no
 * source is skipped. Tests about stopping early keep the default weights and read the counters.
 * The last test uses the ranker's own English list instead.
 */
#include "suggestionranker.h"

#include <lexorntest.h>

using Lexorn::KeyboardLayout;
using Lexorn::SuggestionRanker;
using Lexorn::SuggestionWeights;
using Lexorn::WordFrequencies;

namespace {

// Splits at commas alone, so an entry may hold a space, as "a lot" does. Empty parts are skipped,
// and the text is read as UTF-8 because some rows have accented letters.
QStringList words(const char *list)
{
    return QString::fromUtf8(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

using Steps = SuggestionRanker::Steps;
// Kept as the flags type, so that a test can take one step out with & and ~.
const Steps allSteps = Steps(SuggestionRanker::allSteps);

// No candidate is ever near enough: every source is asked.
SuggestionWeights askingEverySource()
{
    // A typing distance starts at 0, so no candidate can come in at or under a limit of -1.
    SuggestionWeights weights;
    weights.nearbyEnough = -1;
    weights.enough = -1;
    weights.engineEnough = -1;
    return weights;
}

SuggestionRanker rankerWith(Steps steps, const QStringList &frequentWords = {},
                            const SuggestionWeights &weights = SuggestionWeights())
{
    // The layout is always the English one, even for the German, French and Hungarian rows, so
    // neighbouring keys are those of QWERTY. An empty word list becomes a null pointer rather than
    // an empty frequency list, which is how a test says that the language has none.
    return SuggestionRanker(KeyboardLayout::forLanguage(QStringLiteral("en_US")),
                            frequentWords.isEmpty() ? QSharedPointer<const WordFrequencies>()
                                                    : QSharedPointer<const WordFrequencies>::create(frequentWords),
                            steps, weights);
}

// Sources that give fixed lists and count how often each is asked.
struct FixedSources {
    // The tests fill these members by position, as in {fast, checking, accepted, acceptsAll,
    // stored}. A member added or moved in between would shift the values in those initialisers.
    QStringList fast;
    QStringList checking;
    // Unset: every frequent word is accepted.
    QStringList accepted;
    // While this is true, accepted is not read at all. With false and an empty accepted list,
    // every word is refused.
    bool acceptsAll = true;
    QString stored;
    int fastAsked = 0;
    int checkingAsked = 0;

    // The callbacks hold a pointer to this object, so it must outlive the call to suggest(). That
    // is also why the counters can be read from it afterwards.
    SuggestionRanker::Sources sources()
    {
        SuggestionRanker::Sources result;
        result.storedReplacement = stored;
        // The comparison is exact, case included: with "Haus" in the list, "haus" is refused.
        // Several rows below depend on this.
        if (!acceptsAll)
            result.accepts = [this](const QString &word) { return accepted.contains(word); };
        // There is one fast engine in the list, so fastAsked is 1 when the ranker went through the
        // fast engines once.
        result.fastEngines = {[this] {
            ++fastAsked;
            return fast;
        }};
        result.checkingEngine = [this] {
            ++checkingAsked;
            return checking;
        };
        return result;
    }
};

// The checking engine's list and another engine's, both asked.
QStringList rankedBoth(const SuggestionRanker &ranker, const QString &word, const QStringList &checking,
                       const QStringList &other, const QString &stored = QString())
{
    // The other engine's list goes in as the fast one, so the order here is the reverse of the
    // parameters.
    FixedSources fixed {other, checking, {}, true, stored};
    return ranker.suggest(word, fixed.sources());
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
    void atMostMaxSuggestions();
    void storedReplacementComesFirst();
    void eachStepDecides_data();
    void eachStepDecides();
    void slowerSourcesOnlyWhenNothingIsNearEnough_data();
    void slowerSourcesOnlyWhenNothingIsNearEnough();
    void aFartherKnownWordWaitsForTheWordsOneEditAway();
    void editsTheCheckingEngineAccepts_data();
    void editsTheCheckingEngineAccepts();
    void frequentWordsTheCheckingEngineKnows_data();
    void frequentWordsTheCheckingEngineKnows();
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
    // The misspelling sets the pattern of capitals and the candidate takes it over. The rows pair
    // each pattern with a candidate that would go wrong if the rule were applied too simply.
    row("capitalised", "Teh", "the", "The");
    row("capitals", "TEH", "the", "THE");
    // A lower-case word must not lower the candidate, or names would lose their capital.
    row("lower case keeps a proper noun", "paris", "Paris", "Paris");
    row("lower case", "teh", "the", "the");
    row("mixed case leaves it", "tEh", "the", "the");
    // A lone capital can be read as capitalised or as all capitals. Both give "A" here, so this
    // row does not settle which reading applies.
    row("one capital letter", "I", "a", "A");
    row("capitalised two words", "Alot", "a lot", "A lot");
    // The capital form is longer than the candidate: six letters become seven, because ß turns
    // into SS. Raising the letters one by one in place could not give this.
    row("capitals, sharp s", "STRASE", "straße", "STRASSE");
    row("capitalised accented letter", "Ecole", "école", "École");
    // The first letter takes two QChars, a surrogate pair. Raising the first QChar by itself would
    // leave the letter as it was, so the pair has to be converted as a whole.
    row("capitalised, letter outside the BMP", "\U00010400x", "\U00010428y", "\U00010400y");
    // Capitalising raises the first letter and leaves the rest alone; lowering the rest would turn
    // the acronym into "Neh".
    row("capitalised keeps an acronym", "Neh", "NEH", "NEH");
    row("capitalised already", "Teh", "The", "The");
    // There is no first letter to raise, so this must not read past the end of the string.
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
    QTest::addColumn<QStringList>("checking");
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no engine has any") << QStringLiteral("xqzv") << QStringList() << QStringList() << QStringList();
    QTest::newRow("repeats dropped")
        << QStringLiteral("hte") << words("the,hate") << words("the,hate,hut") << words("the,hate,hut");
    QTest::newRow("the other engine fills in when the checking one has none")
        << QStringLiteral("teh") << QStringList() << words("the,ten") << words("the,ten");
    // "the" and "The" differ until both follow the capital of "Hte". Repeats therefore have to be
    // looked for after the case is changed, or "The" would be listed twice.
    QTest::newRow("repeats after the case is followed")
        << QStringLiteral("Hte") << words("the,The") << words("the") << words("The");
    // "hte" is not equal to "Hte" as the engine gives it, but it is once it has followed the case,
    // and then it must be dropped.
    QTest::newRow("the misspelling itself is no suggestion")
        << QStringLiteral("Hte") << words("hte,the") << QStringList() << words("The");
}

void tst_SuggestionRanker::merging()
{
    QFETCH(QString, word);
    QFETCH(QStringList, checking);
    QFETCH(QStringList, other);
    QFETCH(QStringList, expected);
    // In the engines' fused order: what is merged, not how it is ranked.
    QCOMPARE(rankedBoth(rankerWith(Steps(), {}, askingEverySource()), word, checking, other), expected);
}

void tst_SuggestionRanker::atMostMaxSuggestions()
{
    QStringList many;
    // Makes 26 words, "caa" to "caz". The second list repeats the last 21 of them, and the
    // misspelling "cax" is in both, so 25 words are left to choose from and the limit has to cut
    // them.
    for (char c = 'a'; c <= 'z'; ++c)
        many.append(QStringLiteral("ca%1").arg(QLatin1Char(c)));
    const QStringList ranked =
        rankedBoth(rankerWith(allSteps, {}, askingEverySource()), QStringLiteral("cax"), many, many.mid(5));
    QCOMPARE(ranked.size(), SuggestionRanker::maxSuggestions);
    // removeDuplicates() returns how many entries it removed, and it changes the list, hence the
    // copy.
    QCOMPARE(QStringList(ranked).removeDuplicates(), 0);
}

void tst_SuggestionRanker::storedReplacementComesFirst()
{
    const SuggestionRanker ranker = rankerWith(allSteps, words("the,house"), askingEverySource());
    // "hose" is also in the checking engine's list and still appears once, ahead of "house", which
    // is a swap away and frequent.
    QCOMPARE(rankedBoth(ranker, QStringLiteral("hosue"), words("house,hose"), words("house"), QStringLiteral("hose")),
             words("hose,house"));
    // As stored, whatever the case of the word.
    QCOMPARE(rankedBoth(ranker, QStringLiteral("Hosue"), words("house"), {}, QStringLiteral("horse")),
             words("horse,House"));
    // Even when nothing else has a suggestion.
    QCOMPARE(rankedBoth(ranker, QStringLiteral("qqqq"), {}, {}, QStringLiteral("straße")), words("straße"));

    // It is always enough: no engine is asked.
    FixedSources fixed {words("horse"), words("horse"), {}, true, QStringLiteral("hose")};
    // This ranker has the default weights, unlike the one above, so it may stop early. It has no
    // frequency list either, so the one word in the result can come from nowhere but the stored
    // replacement.
    QCOMPARE(rankerWith(allSteps).suggest(QStringLiteral("hosue"), fixed.sources()), words("hose"));
    QCOMPARE(fixed.fastAsked + fixed.checkingAsked, 0);
}

void tst_SuggestionRanker::eachStepDecides_data()
{
    // Holds the steps to switch on, as an int because the flags are combined with | in some rows;
    // 0 leaves just the fused order. The lists are built so that the step named in the row decides
    // the first place.
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("checking");
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<QStringList>("frequent");
    QTest::addColumn<QString>("best");

    using R = SuggestionRanker;
    // Rivals equally far from the misspelling, unless the row is about that.
    QTest::newRow("fused order: the checking engine's first place wins a tie")
        << 0 << QStringLiteral("cst") << words("cat,cut") << words("cut,cat") << QStringList() << QStringLiteral("cat");
    // "cat" is second in both lists, while "cot" and "cut" are first in one list each. The row
    // without agreement below has the same lists and ends with "cot".
    QTest::newRow("agreement: a word both engines give beats a first place")
        << int(R::Agreement) << QStringLiteral("cst") << words("cot,cat") << words("cut,cat") << QStringList()
        << QStringLiteral("cat");
    // The two spellings must count as one word. Taken apart, "aujour" would be the one word that
    // both engines give, and it would win.
    QTest::newRow("agreement: the same word in either apostrophe, as the misspelling writes it")
        << int(R::Agreement) << QString::fromUtf8("aujourd’hiu") << words("aujourd’hui,aujour")
        << words("aujour,aujourd'hui") << QStringList() << QString::fromUtf8("aujourd’hui");
    // The engine's word has the typographic apostrophe and the misspelling the plain one. The
    // result takes the plain one, so what is suggested need not be letter for letter what an
    // engine gave.
    QTest::newRow("agreement: the other apostrophe, as the misspelling writes it")
        << int(R::Agreement) << QStringLiteral("jusqu'a") << QStringList {QString::fromUtf8("jusqu’à")}
        << words("jusque") << QStringList() << QStringLiteral("jusqu'à");
    QTest::newRow("without agreement the first place stays")
        << 0 << QStringLiteral("cst") << words("cot,cat") << words("cut,cat") << QStringList() << QStringLiteral("cot");
    // o is beside p, so "house" is a cheap slip away, while n is far from p. The nearer word has
    // to beat the checking engine's first place.
    QTest::newRow("distance: a slip to the next key beats an unrelated letter")
        << int(R::Distance) << QStringLiteral("hpuse") << words("hnuse") << words("house") << QStringList()
        << QStringLiteral("house");
    // "receive" is one swap away; "reserve" needs three letters changed.
    QTest::newRow("distance: a swap beats changed letters")
        << int(R::Distance) << QStringLiteral("recieve") << words("reserve") << words("receive") << QStringList()
        << QStringLiteral("receive");
    // The place in the list stands for how common a word is: "cat" is second and "cot" third. That
    // outweighs the checking engine's preference for "cot".
    QTest::newRow("frequency: the common word wins a tie")
        << int(R::Frequency) << QStringLiteral("cst") << words("cot") << words("cat") << words("the,cat,cot")
        << QStringLiteral("cat");
    // The list holds "cat" and the result is "Cat", so the capital taken from the misspelling must
    // not hide the word from the list.
    QTest::newRow("frequency: a common word in another case")
        << int(R::Frequency) << QStringLiteral("Cst") << words("cot") << words("cat") << words("the,cat")
        << QStringLiteral("Cat");
    QTest::newRow("frequency without a list changes nothing")
        << int(R::Frequency) << QStringLiteral("cst") << words("cot") << words("cat") << QStringList()
        << QStringLiteral("cot");
    // By edits alone the split is nearer: one space is missing, against the two letters "at". It
    // loses because "ion" stands last in the list, behind "documentation", even though "document"
    // is more common than either.
    QTest::newRow("frequency: a split with a rare part falls behind the word")
        << int(R::Frequency | R::Distance) << QStringLiteral("documention") << words("document ion,documentation")
        << words("documentation,document ion") << words("the,document,documentation,ion") << QStringLiteral("documentation");
    QTest::newRow("frequency: a split joined by a hyphen alike")
        << int(R::Frequency | R::Distance) << QStringLiteral("documention") << words("document-ion,documentation")
        << words("documentation,document-ion") << words("the,document,documentation,ion") << QStringLiteral("documentation");
    // The reverse case: "allot" is nearer, as it only doubles a letter, but "a" and "lot" are the
    // two most common words in the list and "allot" is the last.
    QTest::newRow("frequency: a split of common words is as common as its parts")
        << int(R::Frequency | R::Distance) << QStringLiteral("alot") << words("a lot,allot") << words("allot,a lot")
        << words("a,lot,the,allot") << QStringLiteral("a lot");
    // The list has "re" and "negotiation" but neither candidate as a whole. The hyphen was typed,
    // so it does not mark a split, and "re-negotiation" is one swap away while the other form must
    // lose the hyphen as well.
    QTest::newRow("frequency: a hyphen the misspelling has is part of the word")
        << int(R::Frequency | R::Distance) << QStringLiteral("re-negotiatoin") << words("re-negotiation,renegotiation")
        << words("re-negotiation,renegotiation") << words("the,re,negotiation") << QStringLiteral("re-negotiation");
    QTest::newRow("nearby: a frequent word when no engine has one")
        << int(R::Nearby) << QStringLiteral("cst") << QStringList() << QStringList() << words("the,cat")
        << QStringLiteral("cat");
    // The same word and lists as the row before, with the step off. An empty best stands for no
    // suggestion at all.
    QTest::newRow("without nearby, only what the engines give")
        << 0 << QStringLiteral("cst") << QStringList() << QStringList() << words("the,cat") << QString();
}

void tst_SuggestionRanker::eachStepDecides()
{
    QFETCH(int, steps);
    QFETCH(QString, word);
    QFETCH(QStringList, checking);
    QFETCH(QStringList, other);
    QFETCH(QStringList, frequent);
    QFETCH(QString, best);
    const QStringList ranked =
        rankedBoth(rankerWith(Steps(steps), frequent, askingEverySource()), word, checking, other);
    // value(0) gives an empty string for an empty list, which the rows without a suggestion need.
    // The message shows the whole ranking, so a failure tells what came first instead.
    QVERIFY2(ranked.value(0) == best, qPrintable(ranked.join(QLatin1Char(','))));
}

void tst_SuggestionRanker::slowerSourcesOnlyWhenNothingIsNearEnough_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("frequent");
    QTest::addColumn<QStringList>("fast");
    QTest::addColumn<QStringList>("checking");
    QTest::addColumn<int>("fastAsked");
    QTest::addColumn<int>("checkingAsked");
    QTest::addColumn<QString>("best");

    // The sources are tried from cheap to slow: the frequency list, then the fast engine, then the
    // checking engine. The two counts show where the ranker stopped. Here "house" is one swap away
    // and in the frequency list, so both stay 0.
    QTest::newRow("a frequent word one swap away: no engine")
        << QStringLiteral("hosue") << words("the,house") << words("horse") << words("hose") << 0 << 0
        << QStringLiteral("house");
    QTest::newRow("the fast engine has one near enough: not the checking engine")
        << QStringLiteral("hosue") << words("the") << words("house") << words("hose") << 1 << 0
        << QStringLiteral("house");
    // "house" is the better word, but the fast engine put "horse" first. The two disagree, so the
    // fast engine's answer is not taken as settled.
    QTest::newRow("the fast engine's first is not the best: the checking engine too")
        << QStringLiteral("hosue") << words("the") << words("horse,house") << words("house") << 1 << 1
        << QStringLiteral("house");
    // Two unrelated letters, q for p and m for t, would be far for an unknown word. Being frequent
    // and the fast engine's first choice together make it enough.
    QTest::newRow("a frequent word two unrelated letters away, the fast engine's first: not the checking engine")
        << QStringLiteral("seqarame") << words("the,separate") << words("separate") << words("desperate") << 1 << 0
        << QStringLiteral("separate");
    // The right word is just one missing s away, but no list holds it, and "dampfschiff" is much
    // too short to count as near.
    QTest::newRow("a compound no list holds: the checking engine's answer")
        << QStringLiteral("dampfschiffahrtgesellschaft") << words("der,die,das,schiff") << words("dampfschiff")
        << words("dampfschiffahrtsgesellschaft") << 1 << 1 << QStringLiteral("dampfschiffahrtsgesellschaft");
    QTest::newRow("an affixed form no list holds, no fast engine answer")
        << QStringLiteral("házaimbna") << words("a,az,ház,házak") << QStringList() << words("házaimban") << 1 << 1
        << QStringLiteral("házaimban");
    QTest::newRow("nothing anywhere") << QStringLiteral("xqzvw") << words("the") << QStringList() << QStringList()
                                      << 1 << 1 << QString();
}

void tst_SuggestionRanker::slowerSourcesOnlyWhenNothingIsNearEnough()
{
    QFETCH(QString, word);
    QFETCH(QStringList, frequent);
    QFETCH(QStringList, fast);
    QFETCH(QStringList, checking);
    QFETCH(int, fastAsked);
    QFETCH(int, checkingAsked);
    QFETCH(QString, best);
    // The other members keep their defaults, so accepts stays unset and the checking engine cannot
    // be used to confirm edits of the word in these rows.
    FixedSources fixed {fast, checking};
    const QStringList ranked = rankerWith(allSteps, frequent).suggest(word, fixed.sources());
    QCOMPARE(ranked.value(0), best);
    QCOMPARE(fixed.fastAsked, fastAsked);
    QCOMPARE(fixed.checkingAsked, checkingAsked);
}

void tst_SuggestionRanker::editsTheCheckingEngineAccepts_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("accepted");
    // The suggester returns "Haustürschlüssel" whatever it is asked, so for the compound the best
    // word alone would not tell where it came from. A count of 0 shows that it was found by
    // editing the word and having the edit accepted.
    QTest::addColumn<int>("checkingAsked");
    QTest::addColumn<QString>("best");

    const QStringList compound = {QStringLiteral("Haustürschlüssel")};
    QTest::newRow("a letter missing in a compound")
        << QStringLiteral("Haustürschlüsel") << compound << 0 << QStringLiteral("Haustürschlüssel");
    QTest::newRow("letters swapped") << QStringLiteral("Haustürschlüsesl") << compound << 0
                                     << QStringLiteral("Haustürschlüssel");
    QTest::newRow("a letter too many") << QStringLiteral("Haustürschlüsssel") << compound << 0
                                       << QStringLiteral("Haustürschlüssel");
    // The accepted list has the word in capitals and is compared exactly, so the replacing letter
    // has to be tried as a capital too.
    QTest::newRow("in capitals") << QStringLiteral("MERCHANTIBILITY") << QStringList {QStringLiteral("MERCHANTABILITY")}
                                 << 0 << QStringLiteral("MERCHANTABILITY");
    // The changed letter is the capital itself: "hausboot" would be refused, so H has to be tried
    // in place of G.
    QTest::newRow("a capital replaced") << QStringLiteral("Gausboot") << QStringList {QStringLiteral("Hausboot")} << 0
                                        << QStringLiteral("Hausboot");
    // A swap and a missing s make two edits, more than the step tries, so the suggester has to be
    // asked.
    QTest::newRow("two slips: the checking engine's suggester")
        << QStringLiteral("Haustürshclüsel") << compound << 1 << QStringLiteral("Haustürschlüssel");
    // Changing a to o gives "Hausboot" and changing o to e gives "Hausbeat". Both replace one
    // vowel by another, so the distance cannot choose between them.
    QTest::newRow("two words one edit away alike: the checking engine's suggester")
        << QStringLiteral("Hausboat") << QStringList {QStringLiteral("Hausboot"), QStringLiteral("Hausbeat")} << 1
        << QString();
}

void tst_SuggestionRanker::aFartherKnownWordWaitsForTheWordsOneEditAway()
{
    // "baker", frequent and the fast engine's first, is two edits off; the
    // checking engine also knows "banker", one edit away and in no list.
    const SuggestionRanker ranker = rankerWith(allSteps, words("the,baker"));
    FixedSources fixed {words("baker"), {}, words("baker,banker"), false};
    // Looks for the word anywhere in the result; its place against "baker" is left open.
    QVERIFY2(ranker.suggest(QStringLiteral("bankr"), fixed.sources()).contains(QStringLiteral("banker")),
             "the words one edit away were not tried");
    // One edit off, a known word that is the fast engine's first is enough:
    // "bark", one swap from "bakr", is not looked for.
    FixedSources near {words("baker"), {}, words("baker,bark"), false};
    QCOMPARE(ranker.suggest(QStringLiteral("bakr"), near.sources()), words("baker"));
}

void tst_SuggestionRanker::editsTheCheckingEngineAccepts()
{
    QFETCH(QString, word);
    QFETCH(QStringList, accepted);
    QFETCH(int, checkingAsked);
    QFETCH(QString, best);
    // The fast engine has nothing; the checking engine's suggester always
    // suggests the same.
    FixedSources fixed {{}, {QStringLiteral("Haustürschlüssel")}, accepted, false};
    // There is no frequency list here, so a suggestion comes from an accepted edit or from the
    // suggester.
    const QStringList ranked = rankerWith(allSteps).suggest(word, fixed.sources());
    // An empty best is any.
    QVERIFY2(best.isEmpty() || ranked.value(0) == best, qPrintable(ranked.join(QLatin1Char(','))));
    // The fast engine is asked even in the rows that an edit settles.
    QCOMPARE(fixed.fastAsked, 1);
    QCOMPARE(fixed.checkingAsked, checkingAsked);
    // Without the step, the checking engine's suggester is always asked.
    FixedSources without {{}, {QStringLiteral("Haustürschlüssel")}, accepted, false};
    // The result is dropped on purpose; the call is made for its effect on the counter.
    rankerWith(allSteps & ~Steps(SuggestionRanker::Edits)).suggest(word, without.sources());
    QCOMPARE(without.checkingAsked, 1);
}

void tst_SuggestionRanker::frequentWordsTheCheckingEngineKnows_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("as listed") << QStringLiteral("hosue") << words("house") << words("house");
    // The list has "haus", which the engine refuses, but it accepts "Haus". The accepted form is
    // returned although the misspelling has no capital.
    QTest::newRow("capitalised, as a noun in German")
        << QStringLiteral("hauss") << words("Haus") << words("Haus");
    QTest::newRow("capitalised after a capital") << QStringLiteral("Hauss") << words("Haus") << words("Haus");
    // "HAUS" is not in the accepted list, yet it is the result. The word must be checked in its
    // ordinary form and put in capitals afterwards.
    QTest::newRow("in capitals after capitals") << QStringLiteral("HAUSS") << words("Haus") << words("HAUS");
    // Being in the frequency list is not enough: "house" is one swap away, but the engine refuses
    // it.
    QTest::newRow("one the engine does not know is none") << QStringLiteral("hosue") << QStringList() << QStringList();
}

void tst_SuggestionRanker::frequentWordsTheCheckingEngineKnows()
{
    QFETCH(QString, word);
    QFETCH(QStringList, accepted);
    QFETCH(QStringList, expected);
    // Only the frequency list suggests.
    FixedSources fixed {{}, {}, accepted, false};
    QCOMPARE(rankerWith(allSteps, words("house,haus")).suggest(word, fixed.sources()), expected);
}

void tst_SuggestionRanker::sameOrderInEveryRun()
{
    // Many candidates of equal weight: the order must not follow a hash.
    QStringList first;
    QStringList second;
    for (char c = 'a'; c <= 'z'; ++c) {
        first.append(QStringLiteral("x%1y").arg(QLatin1Char(c)));
        // Prepending makes the second list the first one backwards, so a word's places in the two
        // lists always add up to 27.
        second.prepend(QStringLiteral("x%1y").arg(QLatin1Char(c)));
    }
    SuggestionWeights weights = askingEverySource();
    const QStringList ranked = rankedBoth(rankerWith(Steps(), {}, weights), QStringLiteral("xy"), first, second);
    QCOMPARE(ranked.size(), SuggestionRanker::maxSuggestions);
    // "xay" is 1st and 26th, "xzy" 26th and 1st: a tie, which goes to the checking engine's first.
    // Then come "xby" and "xyy", 2nd in one list and 25th in the other. One high place thus counts
    // for more than two middling ones.
    QCOMPARE(ranked.mid(0, 4), words("xay,xzy,xby,xyy"));
}

void tst_SuggestionRanker::realEnglishList()
{
    // The compiled-in list of the language comes with the code.
    const SuggestionRanker ranker(QStringLiteral("en_US"));
    QCOMPARE(rankedBoth(ranker, QStringLiteral("Teh"), words("Tech,The,Eh"), words("The,Tea")).value(0),
             QStringLiteral("The"));
    // "the" and "THE" become the same word after following the capitals, so both engines back it.
    QCOMPARE(rankedBoth(ranker, QStringLiteral("TEH"), words("the,ten"), words("THE")).value(0), QStringLiteral("THE"));
}

LEXORN_TEST_MAIN(tst_SuggestionRanker)
#include "tst_suggestionranker.moc"
