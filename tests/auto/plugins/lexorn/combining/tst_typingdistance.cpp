/*
 * Pins down the cost of turning a typed word into the intended one. One table gives exact costs, a
 * second requires a likely slip to be cheaper than an unlikely one on the layout of its language,
 * and the last test requires both directions to cost the same. The ranking of suggestions is tuned
 * to such costs, so a changed number here can reorder them.
 */
#include "typingdistance.h"

#include <lexorntest.h>

#include <utility>

using Lexorn::KeyboardLayout;
using Lexorn::TypingDistance;

class tst_TypingDistance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void costs_data();
    void costs();
    void likelyErrorsCostLessThanUnrelatedLetters_data();
    void likelyErrorsCostLessThanUnrelatedLetters();
    void symmetricForPlainEdits();
};

void tst_TypingDistance::costs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("intended");
    QTest::addColumn<double>("cost");

    const auto row = [](const char *name, const char *typed, const char *intended, double cost) {
        QTest::newRow(name) << QString::fromUtf8(typed) << QString::fromUtf8(intended) << cost;
    };
    row("same word", "house", "house", 0);
    row("case is ignored", "HoUsE", "house", 0);
    row("both empty", "", "", 0);
    row("from nothing", "", "cat", 3);
    // A full edit costs 1. The cheaper rows are slips that typists often make, such as a
    // neighbouring key or a doubled letter.
    row("unrelated letter", "hoise", "horse", 1);
    row("neighbouring key", "hoyse", "house", 0.5);
    row("one vowel for another", "seperate", "separate", 0.75);
    row("letters swapped", "hosue", "house", 0.75);
    row("vowel typed twice", "hoouse", "house", 0.5);
    row("letter doubled", "untill", "until", 0.5);
    row("letter not doubled", "ocured", "occured", 0.5);
    row("single extra letter", "housee", "house", 0.5);
    row("single missing letter", "hose", "house", 1);
    row("missing silent h", "wich", "which", 0.5);
    row("extra silent h", "whith", "with", 0.5);
    // The h in "which" follows a consonant and costs half. Here it follows a vowel, so h and e are
    // both charged in full: 1 + 1.
    row("an h after a vowel is heard", "bead", "behead", 2);
    row("missing space", "alot", "a lot", 1);
    row("extra hyphen", "to-day", "today", 1);
    // g is beside h, which costs 0.5, and an error in the first letter adds 1. The swap below adds
    // up alike: 0.75 + 1.
    row("wrong first letter", "gouse", "house", 1.5);
    row("first letters swapped", "hte", "the", 1.75);
    // A missing accent is not a wrong letter, so the extra 1 for the first letter is not added.
    row("accent on the first letter", "ecole", "école", 0.25);
    row("missing apostrophe", "dont", "don't", 0.5);
    row("missing typographic apostrophe", "dont", "don’t", 0.5);
    row("wrong accent", "cafe", "café", 0.25);
    row("the other apostrophe", "aujourd'hui", "aujourd’hui", 0.25);
    row("ligature typed as two letters", "oeuvre", "œuvre", 0.25);
    row("ligature inside, in capitals", "MANOEUVRE", "MANŒUVRE", 0.25);
    row("ligature typed for two letters", "Straße", "strasse", 0.25);
    // 0.25 for the ligature and 0.5 for t beside r.
    row("ligature and a slip", "oeuvte", "œuvre", 0.75);
    // The low ligature cost needs both of its letters to match; "oa" shares just the first.
    row("a ligature for other letters", "oa", "œ", 2);
    row("accent of a capital", "CAFE", "CAFÉ", 0.25);
    row("two edits add up", "hoyme", "house", 1.5);
    // Lengths are counted in QChars: the letter is a surrogate pair, so removing it costs 2.
    row("letters outside the BMP", "a\U0001D400", "a", 2);
}

void tst_TypingDistance::costs()
{
    QFETCH(QString, typed);
    QFETCH(QString, intended);
    QFETCH(double, cost);
    // The costs are multiples of a quarter, which a double holds exactly. Rows that expect 0 allow
    // no rounding error, because the fuzzy comparison has no tolerance at zero.
    QCOMPARE(TypingDistance(KeyboardLayout::forLanguage(QStringLiteral("en_US"))).between(typed, intended), cost);
}

void tst_TypingDistance::likelyErrorsCostLessThanUnrelatedLetters_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("likely");
    QTest::addColumn<QString>("unlikely");

    QTest::newRow("German z beside t") << QStringLiteral("de_DE") << QStringLiteral("Hetz") << QStringLiteral("Herz")
                                       << QStringLiteral("Hetb");
    // On AZERTY m is beside l, on QWERTY it is not, so this row depends on the French layout being
    // used. Both candidates differ in the first letter and pay the same extra for it.
    QTest::newRow("French m beside l") << QStringLiteral("fr_FR") << QStringLiteral("mourd") << QStringLiteral("lourd")
                                       << QStringLiteral("sourd");
    // The swap costs 0.75, the unrelated letter x for h costs 1.
    QTest::newRow("English swap before a far key")
        << QStringLiteral("en_US") << QStringLiteral("teh") << QStringLiteral("the") << QStringLiteral("tex");
}

void tst_TypingDistance::likelyErrorsCostLessThanUnrelatedLetters()
{
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(QString, likely);
    QFETCH(QString, unlikely);
    const TypingDistance distance(KeyboardLayout::forLanguage(code));
    QVERIFY2(distance.between(typed, likely) < distance.between(typed, unlikely),
             qPrintable(
                 QStringLiteral("%1 %2").arg(distance.between(typed, likely)).arg(distance.between(typed, unlikely))));
}

void tst_TypingDistance::symmetricForPlainEdits()
{
    const TypingDistance distance(KeyboardLayout::forLanguage(QStringLiteral("en_US")));
    // The pairs mix replaced, added and shifted letters; in "abc" and "ca" the swapped letters
    // have another between them. Just the equality is checked, not the cost.
    for (const auto &[a, b] : {std::pair {"kitten", "sitting"}, std::pair {"flaw", "lawn"}, std::pair {"abc", "ca"}}) {
        const QString first = QString::fromLatin1(a);
        const QString second = QString::fromLatin1(b);
        QCOMPARE(distance.between(first, second), distance.between(second, first));
    }
}

// The class is defined in a source file, so the moc output has to be included below it.
LEXORN_TEST_MAIN(tst_TypingDistance)
#include "tst_typingdistance.moc"
