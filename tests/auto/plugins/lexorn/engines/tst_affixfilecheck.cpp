/*
 * Checks that a dictionary is turned down before loading when its files hold text that is not
 * valid UTF-8 or alias numbers without an entry in their table. Each data row is written out as a
 * pair of files, xx.aff and xx.dic, in a temporary folder and passed to isLoadable(). For a bad
 * pair the test also demands a warning that names the file and line at fault.
 */
#include "affixfilecheck.h"

#include <lexorntest.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using Lexorn::AffixFileCheck;

namespace {

Q_LOGGING_CATEGORY(checkLog, "tavik.lexorn.test.affixfilecheck")

} // namespace

class tst_AffixFileCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textMustBeUtf8_data();
    void textMustBeUtf8();
    void aliasIndicesMustNameAnEntry_data();
    void aliasIndicesMustNameAnEntry();
};

// The engines decode a TRY line under "SET UTF-8" themselves; only
// well-formed UTF-8 may reach them.
void tst_AffixFileCheck::textMustBeUtf8_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("loadable");

    QTest::newRow("ASCII") << QByteArray("abc") << true;
    QTest::newRow("two bytes") << QByteArray("\xc3\xa9") << true;
    QTest::newRow("three bytes") << QByteArray("\xe2\x82\xac") << true;
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x98\x80") << true;
    // This is U+10FFFF; the rejected f4 90 80 80 below would be U+110000, the very next value.
    QTest::newRow("last code point") << QByteArray("\xf4\x8f\xbf\xbf") << true;
    QTest::newRow("lone continuation byte") << QByteArray("a\x80") << false;
    // These bytes would decode to "/", which has a one-byte form; the two longer rows spell the
    // same character in three and four bytes.
    QTest::newRow("overlong two bytes") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << false;
    QTest::newRow("overlong four bytes") << QByteArray("\xf0\x80\x80\xaf") << false;
    // Would decode to U+D800, a value reserved for UTF-16 pairs.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("beyond the last code point") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("lead byte that never starts a sequence") << QByteArray("\xf5\x80\x80\x80") << false;
    QTest::newRow("sequence cut short at the end") << QByteArray("ab\xe2\x82") << false;
    // The "z" stands where the third byte is due. It is no hex digit, so it also ends the escape
    // before it.
    QTest::newRow("sequence cut short by another character") << QByteArray("\xe2\x82z") << false;
}

void tst_AffixFileCheck::textMustBeUtf8()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, loadable);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Lexorn::DictionaryLocator::Files files {folder.filePath(QStringLiteral("xx.aff")),
                                                  folder.filePath(QStringLiteral("xx.dic"))};
    // The text goes on the second line, which is why the expected warning ends in 2. A sequence
    // cut short at the end of the text runs into the newline.
    LexornTest::writeFile(files.affPath, "SET UTF-8\nTRY " + text + "\n");
    // This file is always well-formed, so a refusal can only come from the affix file.
    LexornTest::writeFile(files.dicPath, "1\nword\n");

    if (!loadable)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not valid UTF-8 in .*xx\\.aff.* 2$")));
    QCOMPARE(AffixFileCheck::isLoadable(files, checkLog), loadable);
}

// Hunspell dereferences the morphological alias a word names without
// looking whether its table has it; Nuspell refuses a flag alias it lacks.
void tst_AffixFileCheck::aliasIndicesMustNameAnEntry_data()
{
    QTest::addColumn<QByteArray>("aff");
    QTest::addColumn<QByteArray>("dic");
    QTest::addColumn<QString>("badFile");
    QTest::addColumn<int>("badLine");

    const QByteArray aliases = "SET UTF-8\nAF 2\nAF A\nAF AB\nAM 2\nAM po:noun\nAM po:verb\n";
    // Rules use aliases too: "s/2" continues with flag alias 2, and the last field is a
    // morphological alias.
    const QByteArray rule = "SFX A Y 1\nSFX A 0 s/2 . 1\nSFX B Y 1\nSFX B 0 ed . 2\n";
    QTest::newRow("indices in range, as hu_HU gives them")
        << aliases + rule << QByteArray("3\nword/1\t1\nother/2\t2\nplain\n") << QString() << 0;
    QTest::newRow("flag alias beyond the table")
        << aliases << QByteArray("2\nword/3\nother\n") << QStringLiteral("dic") << 2;
    QTest::newRow("flag alias 0") << aliases << QByteArray("1\nword/0\n") << QStringLiteral("dic") << 2;
    QTest::newRow("flag alias that is no number") << aliases << QByteArray("1\nword/A\n") << QStringLiteral("dic") << 2;
    QTest::newRow("morphological alias beyond the table after a tab")
        << aliases << QByteArray("2\nword\nother\t7\n") << QStringLiteral("dic") << 3;
    // Plain morphology is fine in a dictionary without an AM table, but with one the field has to
    // be a number.
    QTest::newRow("morphological field that is no alias")
        << aliases << QByteArray("1\nword/1 po:noun\n") << QStringLiteral("dic") << 2;
    QTest::newRow("negative morphological alias")
        << aliases << QByteArray("1\nword\t-1\n") << QStringLiteral("dic") << 2;
    QTest::newRow("both, the crasher of every backend")
        << QByteArray("SET UTF-8\nAF 1\nAF A\nAM 1\nAM po:noun\n") << QByteArray("2\nword/5\nother\t7\n")
        << QStringLiteral("dic") << 2;
    // The header announces 3 entries but only one follows, so index 2 is out of range although it
    // is below 3.
    QTest::newRow("a table shorter than its count counts what is there")
        << QByteArray("SET UTF-8\nAM 3\nAM po:noun\n") << QByteArray("1\nword\t2\n") << QStringLiteral("dic") << 2;
    QTest::newRow("rule whose continuation is beyond the flag aliases")
        << aliases + "SFX C Y 1\nSFX C 0 s/9 .\n"
        << QByteArray("1\nword\n") << QStringLiteral("aff") << 9;
    QTest::newRow("rule whose morphology is beyond the morphological aliases")
        << aliases + "SFX C Y 1\nSFX C 0 s . 3\n"
        << QByteArray("1\nword\n") << QStringLiteral("aff") << 9;
    // With neither AF nor AM present, 9, 3, 5 and 7 are ordinary flags and morphology, and nothing
    // is looked up.
    QTest::newRow("without tables the same lines are plain flags and morphology")
        << QByteArray("SET UTF-8\nSFX C Y 1\nSFX C 0 s/9 . 3\n") << QByteArray("2\nword/5\nother\t7\n") << QString()
        << 0;
}

void tst_AffixFileCheck::aliasIndicesMustNameAnEntry()
{
    QFETCH(QByteArray, aff);
    QFETCH(QByteArray, dic);
    QFETCH(QString, badFile);
    QFETCH(int, badLine);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Lexorn::DictionaryLocator::Files files {folder.filePath(QStringLiteral("xx.aff")),
                                                  folder.filePath(QStringLiteral("xx.dic"))};
    LexornTest::writeFile(files.affPath, aff);
    LexornTest::writeFile(files.dicPath, dic);

    // An empty badFile marks a row that must load. Otherwise it is the extension of the faulty
    // file, and the test fails if no warning with that file and line arrives.
    if (!badFile.isEmpty())
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^An alias index out of range in .*xx\\.%1.* %2$").arg(badFile).arg(badLine)));
    QCOMPARE(AffixFileCheck::isLoadable(files, checkLog), badFile.isEmpty());
}

LEXORN_TEST_MAIN(tst_AffixFileCheck)
#include "tst_affixfilecheck.moc"
