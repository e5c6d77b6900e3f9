/*
 * Checks the ranked word list: a word's rank follows its place in the list, near misses are found
 * within a number of edits, lists are looked up by language code, and a list file is parsed into
 * words. Most tests build a small list in code and ask it about words inside and outside it; the
 * language tests use the compiled-in lists, and the last two go through read(). Qt Test calls a
 * slot ending in _data first to fill a table, then runs the slot of the same name once per row,
 * where QFETCH picks up the columns.
 */
#include "wordfrequencies.h"

#include <lexorntest.h>

#include <QtCore/QTemporaryFile>

using Lexorn::WordFrequencies;

class tst_WordFrequencies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ranksFollowTheList_data();
    void ranksFollowTheList();
    void prefixesOfOneAnother();
    void commonnessFallsWithRank();
    void neighbours_data();
    void neighbours();
    void compiledInListsByLanguage_data();
    void compiledInListsByLanguage();
    void listsAreSharedWhileHeld();
    void readSkipsCommentsAndBlankLines();
    void readOfAMissingFileIsEmpty();
};

void tst_WordFrequencies::ranksFollowTheList_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("rank");
    QTest::newRow("first") << QStringLiteral("the") << 1;
    QTest::newRow("later") << QStringLiteral("house") << 3;
    QTest::newRow("case ignored") << QStringLiteral("HOUSE") << 3;
    // The test's list is the, of, House, of, THE, straße. The second "of" and "THE" take no place
    // of their own, so "straße" has rank 4 although it is given sixth.
    QTest::newRow("a repeat keeps the first place") << QStringLiteral("of") << 2;
    QTest::newRow("a repeat in another case keeps the first place") << QStringLiteral("The") << 1;
    QTest::newRow("the place after a repeat") << QStringLiteral("straße") << 4;
    // Ranks start at 1, which leaves 0 free to mean that the word is not in the list.
    QTest::newRow("not in the list") << QStringLiteral("hosue") << 0;
    QTest::newRow("empty") << QString() << 0;
}

void tst_WordFrequencies::ranksFollowTheList()
{
    QFETCH(QString, word);
    QFETCH(int, rank);
    const WordFrequencies frequencies({QStringLiteral("the"), QStringLiteral("of"), QStringLiteral("House"),
                                       QStringLiteral("of"), QStringLiteral("THE"), QStringLiteral("straße")});
    QCOMPARE(frequencies.size(), 4);
    QCOMPARE(frequencies.rank(word), rank);
}

void tst_WordFrequencies::prefixesOfOneAnother()
{
    // The words share their beginnings and are not in alphabetical order, so a rank must come from
    // the order given and not from any sorting or tree of letters behind the lookup.
    const WordFrequencies frequencies({QStringLiteral("and"), QStringLiteral("a"), QStringLiteral("andy"),
                                       QStringLiteral("an"), QStringLiteral("b")});
    QCOMPARE(frequencies.size(), 5);
    QCOMPARE(frequencies.rank(QStringLiteral("and")), 1);
    QCOMPARE(frequencies.rank(QStringLiteral("a")), 2);
    QCOMPARE(frequencies.rank(QStringLiteral("andy")), 3);
    QCOMPARE(frequencies.rank(QStringLiteral("an")), 4);
    QCOMPARE(frequencies.rank(QStringLiteral("b")), 5);
    // These three leave the listed words at different points: "andx" turns off after "and",
    // "andys" runs on past "andy", and "bn" has an "n" that may follow "a" but not "b".
    QCOMPARE(frequencies.rank(QStringLiteral("andx")), 0);
    QCOMPARE(frequencies.rank(QStringLiteral("andys")), 0);
    QCOMPARE(frequencies.rank(QStringLiteral("bn")), 0);
}

void tst_WordFrequencies::neighbours_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("maxEdits");
    // Each neighbour as "word:edits", in the order given.
    QTest::addColumn<QStringList>("expected");

    // Splitting an empty string would give one empty item rather than none, so the rows that
    // expect nothing pass QStringList() instead of going through this.
    const auto list = [](const char *items) { return QString::fromUtf8(items).split(QLatin1Char(' ')); };
    // Swapping "s" and "u" gives "house" and dropping the "u" gives "hose". Both cost one edit,
    // and "house" comes first because it stands earlier in the list.
    QTest::newRow("one swap, one missing letter; ties by rank")
        << QStringLiteral("hosue") << 1 << list("house:1 hose:1");
    // "horse" needs an added "r" and a dropped "u", "houses" the swap and an added "s". "mouse" is
    // two edits away as well, but it begins with another letter and must not turn up.
    QTest::newRow("two edits, fewest first") << QStringLiteral("hosue") << 2 << list("house:1 hose:1 horse:2 houses:2");
    QTest::newRow("case ignored") << QStringLiteral("HOSUE") << 1 << list("house:1 hose:1");
    QTest::newRow("the word itself") << QStringLiteral("house") << 1 << list("house:0 hose:1 horse:1 houses:1");
    // "house" and "mouse" are both one edit away, and still neither is expected.
    QTest::newRow("a wrong first letter is not looked at") << QStringLiteral("gouse") << 2 << QStringList();
    QTest::newRow("the first two letters swapped") << QStringLiteral("ohuse") << 1 << list("house:1");
    // The accent costs an edit, but "e" and "é" do not count as different first letters, or the
    // word would never be found.
    QTest::newRow("an accent on the first letter") << QStringLiteral("ecole") << 1 << list("école:1");
    // One edit turns "o" into "œ" and a second drops the "e".
    QTest::newRow("a ligature typed as its letters") << QStringLiteral("oeuvre") << 2 << list("œuvre:2");
    QTest::newRow("a letter outside the list's") << QStringLiteral("hoüse") << 1 << list("house:1 hose:1 horse:1");
    // The longest word, "households", has 10 letters against 15 here, so at least five edits would
    // be needed.
    QTest::newRow("too long for any word") << QStringLiteral("househousehouse") << 2 << QStringList();
    QTest::newRow("empty") << QString() << 2 << QStringList();
    QTest::newRow("no edits allowed") << QStringLiteral("hosue") << 0 << QStringList();
}

void tst_WordFrequencies::neighbours()
{
    QFETCH(QString, word);
    QFETCH(int, maxEdits);
    QFETCH(QStringList, expected);
    const WordFrequencies frequencies({QStringLiteral("the"), QStringLiteral("house"), QStringLiteral("mouse"),
                                       QStringLiteral("hose"), QStringLiteral("horse"), QStringLiteral("houses"),
                                       QStringLiteral("école"), QStringLiteral("households"),
                                       QString::fromUtf8("œuvre")});
    QStringList found;
    for (const WordFrequencies::Neighbour &neighbour : frequencies.neighbours(word, maxEdits)) {
        // The rank stored in a neighbour must agree with a separate lookup of the same word.
        QCOMPARE(neighbour.rank, frequencies.rank(neighbour.word));
        found.append(neighbour.word + QLatin1Char(':') + QString::number(neighbour.edits));
    }
    QCOMPARE(found, expected);
}

void tst_WordFrequencies::commonnessFallsWithRank()
{
    const WordFrequencies frequencies({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QCOMPARE(frequencies.commonness(QStringLiteral("a")), 1.0);
    QVERIFY(frequencies.commonness(QStringLiteral("b")) > frequencies.commonness(QStringLiteral("c")));
    // The last word of the list must still score above 0, since 0 is the answer for a word that is
    // not listed.
    QVERIFY(frequencies.commonness(QStringLiteral("c")) > 0);
    QCOMPARE(frequencies.commonness(QStringLiteral("d")), 0.0);
}

void tst_WordFrequencies::compiledInListsByLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("common");
    QTest::addColumn<QString>("rarer");
    QTest::newRow("en_US") << QStringLiteral("en_US") << QStringLiteral("the") << QStringLiteral("house");
    QTest::newRow("a code without territory")
        << QStringLiteral("en") << QStringLiteral("the") << QStringLiteral("house");
    QTest::newRow("a variant code") << QStringLiteral("de_DE-neu") << QStringLiteral("ich") << QStringLiteral("haus");
    QTest::newRow("a variant of a bare code")
        << QStringLiteral("fr-40") << QStringLiteral("de") << QStringLiteral("maison");
}

void tst_WordFrequencies::compiledInListsByLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, common);
    QFETCH(QString, rarer);
    const QSharedPointer<const WordFrequencies> frequencies = WordFrequencies::forLanguage(code);
    QVERIFY(frequencies);
    // A lower bound rather than an exact size, so that a list can change without breaking the test
    // while a nearly empty one still fails.
    QVERIFY(frequencies->size() > 5000);
    QVERIFY(frequencies->rank(common) > 0);
    QVERIFY(frequencies->rank(rarer) > frequencies->rank(common));
}

void tst_WordFrequencies::listsAreSharedWhileHeld()
{
    const QSharedPointer<const WordFrequencies> american = WordFrequencies::forLanguage(QStringLiteral("en_US"));
    const QSharedPointer<const WordFrequencies> british = WordFrequencies::forLanguage(QStringLiteral("en_GB"));
    // Compares addresses, not contents: two territories of one language must get the very same
    // object while the first pointer is still held.
    QCOMPARE(american.data(), british.data());
    QVERIFY(!WordFrequencies::forLanguage(QStringLiteral("xx_XX")));
    QVERIFY(!WordFrequencies::forLanguage(QString()));
    // The code ends in "en", which has a list, but the path in front of it must keep that list
    // from being found.
    QVERIFY(!WordFrequencies::forLanguage(QStringLiteral("../en")));
}

void tst_WordFrequencies::readSkipsCommentsAndBlankLines()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    // Covers a CRLF ending, blanks around a word, an empty line and a "#" with no space after it.
    // Closing the file flushes these bytes before read() opens it by name.
    file.write("# a comment\n\nthe\r\n  of  \n#not a word\nstraße\n");
    file.close();
    QCOMPARE(WordFrequencies::read(file.fileName()),
             (QStringList {QStringLiteral("the"), QStringLiteral("of"), QStringLiteral("straße")}));
}

void tst_WordFrequencies::readOfAMissingFileIsEmpty()
{
    QVERIFY(WordFrequencies::read(QStringLiteral("/nonexistent/lexorn/en.txt")).isEmpty());
}

LEXORN_TEST_MAIN(tst_WordFrequencies)
#include "tst_wordfrequencies.moc"
