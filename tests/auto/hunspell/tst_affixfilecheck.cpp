/*
 * Runs short byte strings through AffixFileCheck::isLoadable to pin down which of them count as
 * well-formed UTF-8. Each data row becomes the TRY line of a freshly written affix file with a
 * one-word list beside it, so the text is all that differs between rows. A row that must be
 * refused also has to produce the matching warning.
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
    // F4 8F BF BF encodes U+10FFFF, and F4 90 80 80 further down would be one more, so the two
    // rows enclose the upper limit.
    QTest::newRow("last code point") << QByteArray("\xf4\x8f\xbf\xbf") << true;
    QTest::newRow("lone continuation byte") << QByteArray("a\x80") << false;
    // C0 AF and the two longer forms below all spell U+002F, which needs one byte.
    QTest::newRow("overlong two bytes") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << false;
    QTest::newRow("overlong four bytes") << QByteArray("\xf0\x80\x80\xaf") << false;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("beyond the last code point") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("lead byte that never starts a sequence") << QByteArray("\xf5\x80\x80\x80") << false;
    QTest::newRow("sequence cut short at the end") << QByteArray("ab\xe2\x82") << false;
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
    LexornTest::writeFile(files.affPath, "SET UTF-8\nTRY " + text + "\n");
    LexornTest::writeFile(files.dicPath, "1\nword\n");

    if (!loadable)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not valid UTF-8 in .*xx\\.aff.* 2$")));
    QCOMPARE(AffixFileCheck::isLoadable(files, checkLog), loadable);
}

LEXORN_TEST_MAIN(tst_AffixFileCheck)
#include "tst_affixfilecheck.moc"
