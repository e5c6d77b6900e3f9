/*
 * Checks the lists that rank words by how common they are. Lists built in the test cover ranks,
 * repeats and commonness, the compiled-in ones are looked up by language code, and read() is tried
 * on a temporary file and on a missing one. Rank 1 is the most common word, and rank 0 means that
 * the word is not in the list.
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
    void commonnessFallsWithRank();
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
    QTest::newRow("a repeat keeps the first place") << QStringLiteral("of") << 2;
    QTest::newRow("a repeat in another case keeps the first place") << QStringLiteral("The") << 1;
    QTest::newRow("the place after a repeat") << QStringLiteral("straße") << 4;
    QTest::newRow("not in the list") << QStringLiteral("hosue") << 0;
    QTest::newRow("empty") << QString() << 0;
}

void tst_WordFrequencies::ranksFollowTheList()
{
    QFETCH(QString, word);
    QFETCH(int, rank);
    // Six entries hold four different words. The repeats "of" and "THE" take no place, so the
    // ranks are the 1, of 2, House 3 and straße 4.
    const WordFrequencies frequencies({QStringLiteral("the"), QStringLiteral("of"), QStringLiteral("House"),
                                       QStringLiteral("of"), QStringLiteral("THE"), QStringLiteral("straße")});
    QCOMPARE(frequencies.size(), 4);
    QCOMPARE(frequencies.rank(word), rank);
}

void tst_WordFrequencies::commonnessFallsWithRank()
{
    const WordFrequencies frequencies({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QCOMPARE(frequencies.commonness(QStringLiteral("a")), 1.0);
    QVERIFY(frequencies.commonness(QStringLiteral("b")) > frequencies.commonness(QStringLiteral("c")));
    // The last word stays above zero, which keeps it apart from a word that is not listed.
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
    // Variant and territory are both dropped to find the list. The noun is given in lower case, as
    // lookups ignore case.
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
    // Leaves the test before the pointer is used if the code has no list.
    QVERIFY(frequencies);
    QVERIFY(frequencies->size() > 5000);
    // An unlisted word has rank 0, so without this check a missing common word would let the next
    // comparison pass.
    QVERIFY(frequencies->rank(common) > 0);
    QVERIFY(frequencies->rank(rarer) > frequencies->rank(common));
}

void tst_WordFrequencies::listsAreSharedWhileHeld()
{
    // Both pointers are held while the addresses are compared. A list already released could have
    // its address used again, and equality would prove nothing.
    const QSharedPointer<const WordFrequencies> american = WordFrequencies::forLanguage(QStringLiteral("en_US"));
    const QSharedPointer<const WordFrequencies> british = WordFrequencies::forLanguage(QStringLiteral("en_GB"));
    QCOMPARE(american.data(), british.data());
    // A code without a list gives a null pointer, not an empty list, so callers have to test for
    // it.
    QVERIFY(!WordFrequencies::forLanguage(QStringLiteral("xx_XX")));
    QVERIFY(!WordFrequencies::forLanguage(QString()));
    // The code is not resolved like a path, so this does not lead to the list of "en".
    QVERIFY(!WordFrequencies::forLanguage(QStringLiteral("../en")));
}

void tst_WordFrequencies::readSkipsCommentsAndBlankLines()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    // Covers a blank line, a Windows line end, spaces around a word, a "#" with no space after it
    // and a letter of two UTF-8 bytes.
    file.write("# a comment\n\nthe\r\n  of  \n#not a word\nstraße\n");
    // Closing writes out the buffered text before read() opens the file by name; the file itself
    // stays until the object is destroyed.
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
