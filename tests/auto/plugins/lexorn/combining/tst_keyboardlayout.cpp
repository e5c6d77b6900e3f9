/*
 * Asks the layout chosen for a language code whether two letter keys touch, and compares the
 * answer with a fixed table. The data function fills one row per pair of keys, and the test
 * function looks up the layout afresh for that row's code.
 */
#include "keyboardlayout.h"

#include <lexorntest.h>

using Lexorn::KeyboardLayout;

class tst_KeyboardLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void neighbours_data();
    void neighbours();
};

void tst_KeyboardLayout::neighbours_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QChar>("a");
    QTest::addColumn<QChar>("b");
    QTest::addColumn<bool>("touch");

    const auto row = [](const char *name, const char *code, char a, char b, bool touch) {
        QTest::newRow(name) << QString::fromLatin1(code) << QChar::fromLatin1(a) << QChar::fromLatin1(b) << touch;
    };
    row("same row, next key", "en_US", 'e', 'r', true);
    row("same row, next key backwards", "en_US", 'r', 'e', true);
    row("same row, two keys apart", "en_US", 'e', 't', false);
    // The rows of keys are staggered. Counting columns from 0, a (column 0) touches q and w above
    // it, columns 0 and 1, but s (column 1) does not touch q. Downwards it is the mirror image: s
    // touches z and x, columns 0 and 1, but not c.
    row("row above, same column", "en_US", 'a', 'q', true);
    row("row above, next column", "en_US", 'a', 'w', true);
    row("row above, column before", "en_US", 's', 'q', false);
    row("row below, column before", "en_US", 's', 'z', true);
    row("row below, same column", "en_US", 's', 'x', true);
    row("row below, next column", "en_US", 's', 'c', false);
    row("two rows apart", "en_US", 'q', 'z', false);
    row("a key and itself", "en_US", 'e', 'e', false);
    row("not a letter key", "en_US", 'e', '3', false);
    row("QWERTY: t and y touch", "en_GB", 't', 'y', true);
    row("QWERTZ: t and z touch", "de_DE", 't', 'z', true);
    row("QWERTZ: t and y do not", "de_DE", 't', 'y', false);
    // The suffix must not send the code back to QWERTY, where z and u are two rows apart.
    row("QWERTZ for a variant code", "de_DE-neu", 'z', 'u', true);
    row("AZERTY: a and z touch", "fr_FR", 'a', 'z', true);
    row("AZERTY: q and a touch", "fr", 'q', 'a', true);
    row("AZERTY: m ends the middle row", "fr_CH", 'm', 'l', true);
    row("QWERTY for a language of its own", "xx", 'q', 'w', true);
}

void tst_KeyboardLayout::neighbours()
{
    QFETCH(QString, code);
    QFETCH(QChar, a);
    QFETCH(QChar, b);
    QFETCH(bool, touch);
    QCOMPARE(KeyboardLayout::forLanguage(code).areNeighbours(a, b), touch);
}

LEXORN_TEST_MAIN(tst_KeyboardLayout)
#include "tst_keyboardlayout.moc"
