/*
 * Fixes which spellings of a word a WordSet accepts. Each table row puts at most one word into a
 * fresh set and looks up another. A lower-case entry accepts itself, its capitalised form and its
 * form in capitals; an entry with capitals of its own accepts itself and the form in capitals.
 */
#include "wordset.h"

#include <lexorntest.h>

using Lexorn::WordSet;

class tst_WordSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesLikeHunspell_data();
    void matchesLikeHunspell();
};

void tst_WordSet::matchesLikeHunspell_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("matches");

    QTest::newRow("same") << QStringLiteral("lexorn") << QStringLiteral("lexorn") << true;
    QTest::newRow("capitalised") << QStringLiteral("lexorn") << QStringLiteral("Lexorn") << true;
    QTest::newRow("capitals") << QStringLiteral("lexorn") << QStringLiteral("LEXORN") << true;
    // Raising the first letter or all letters is allowed, but a capital in the middle is neither.
    QTest::newRow("mixed case") << QStringLiteral("lexorn") << QStringLiteral("LeXorn") << false;
    // Matching works in one direction: a capital in the stored word is part of its spelling and
    // cannot be lowered.
    QTest::newRow("capitalised stays") << QStringLiteral("Lexorn") << QStringLiteral("lexorn") << false;
    QTest::newRow("capitalised in capitals") << QStringLiteral("Lexorn") << QStringLiteral("LEXORN") << true;
    QTest::newRow("inner capital in capitals") << QStringLiteral("McKee") << QStringLiteral("MCKEE") << true;
    QTest::newRow("inner capital lost") << QStringLiteral("McKee") << QStringLiteral("Mckee") << false;
    QTest::newRow("capitals stay") << QStringLiteral("NASA") << QStringLiteral("Nasa") << false;
    QTest::newRow("non-ASCII capitalised") << QStringLiteral("ärger") << QStringLiteral("Ärger") << true;
    // U+10428 is the small letter of U+10400, and each takes two UTF-16 units. Changing case one
    // QChar at a time would leave both surrogates as they are and miss the match.
    QTest::newRow("non-BMP capitalised") << QStringLiteral("\U00010428x") << QStringLiteral("\U00010400x") << true;
    QTest::newRow("other word") << QStringLiteral("lexorn") << QStringLiteral("lexorns") << false;
    // The digit has no case and must not keep "B2B" from counting as written in capitals.
    QTest::newRow("digits") << QStringLiteral("b2b") << QStringLiteral("B2B") << true;
    QTest::newRow("empty") << QStringLiteral("lexorn") << QString() << false;
    // An empty stored word is not inserted at all, so this row asks an empty set.
    QTest::newRow("nothing stored") << QString() << QStringLiteral("Lexorn") << false;
}

void tst_WordSet::matchesLikeHunspell()
{
    QFETCH(QString, stored);
    QFETCH(QString, word);
    QFETCH(bool, matches);
    WordSet set;
    QVERIFY(set.isEmpty());
    if (!stored.isEmpty())
        set.insert(stored);
    QCOMPARE(set.contains(word), matches);
}

LEXORN_TEST_MAIN(tst_WordSet)
#include "tst_wordset.moc"
