/*
 * Checks how a tokenizer splits a text buffer into words with positions and decides which of them
 * a spell checker should look at. Most tests set a buffer, drain it with hasNext() and next(), and
 * compare the flattened result with an expected string such as "Mail@0 !me@5". isSpellcheckable()
 * takes no argument and answers for the token next() returned last, so it has to be asked before
 * the walk moves on or the buffer changes. The edit tests stop part-way, call replace(), and walk
 * the rest to see how pending words move. Positions count UTF-16 code units, as QString indexes
 * do.
 */
#include "lexorntest.h"

#include <LexornCore/wordtokenizer.h>

using Lexorn::Token;
using Lexorn::WordTokenizer;

namespace {

// "word@position" for every remaining word, "!" in front of those that are
// not spell-checkable.
QString walk(WordTokenizer &tokenizer)
{
    // An exhausted or wordless buffer gives an empty string, which is what the "last word" row of
    // replace_data() expects as its rest.
    QStringList words;
    while (tokenizer.hasNext()) {
        const Token token = tokenizer.next();
        // Must come after next() and before the following one, because the answer belongs to the
        // token just returned.
        const QString mark = tokenizer.isSpellcheckable() ? QString() : QStringLiteral("!");
        words << mark + token.view.toString() + QLatin1Char('@') + QString::number(token.position);
    }
    return words.join(QLatin1Char(' '));
}

// Builds text from raw UTF-16 units. Lone surrogates have no valid UTF-8 form, and a NUL would end
// a plain C string early, so QString::fromUtf8() on a literal cannot supply them.
QString fromUnits(std::initializer_list<ushort> units)
{
    QString text;
    for (const ushort u : units)
        text += QChar(u);
    return text;
}

} // namespace

// QtTest runs the private slots as tests and finds a test's table by its name plus "_data".
// Renaming one of a pair without the other would separate the test from its rows.
class tst_WordTokenizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyBuffer_data();
    void emptyBuffer();
    void hasNextUntilTheLastWord();
    void spellcheckable_data();
    void spellcheckable();
    void addressEndsWithItsBuffer();
    void replaceInsideAnAddress_data();
    void replaceInsideAnAddress();
    void replace_data();
    void replace();
    void replaceBeforeTheWalk();
    void replaceOutsideTheBuffer_data();
    void replaceOutsideTheBuffer();
    void itemsClampedAfterShrinking();
    void lastTokenDroppedWithItsBuffer();
    void veryLongText();
};

void tst_WordTokenizer::emptyBuffer_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("null") << QString();
    QTest::newRow("empty") << QStringLiteral("");
    // Text without words has to behave like no text: hasNext() is already false before the first
    // next().
    QTest::newRow("no word in it") << QStringLiteral(" ,;- ");
}

void tst_WordTokenizer::emptyBuffer()
{
    QFETCH(QString, text);

    WordTokenizer tokenizer(text);
    QVERIFY(!tokenizer.hasNext());
    // The second round shows that next() may be called again after the end and gives the same null
    // token.
    for (int i = 0; i < 2; ++i) {
        const Token token = tokenizer.next();
        QCOMPARE(token.position, -1);
        QCOMPARE(token.view.size(), 0);
        // Stricter than the size check: the view must be null, not an empty slice of the buffer.
        QVERIFY(token.view.isNull());
        QVERIFY(!tokenizer.isSpellcheckable());
    }
    // QString treats null and empty as equal, so this holds for the "null" row whichever of the
    // two buffer() returns.
    QCOMPARE(tokenizer.buffer(), text);
}

void tst_WordTokenizer::hasNextUntilTheLastWord()
{
    WordTokenizer tokenizer;
    tokenizer.setBuffer(QStringLiteral("one two three"));
    QVERIFY(tokenizer.hasNext());
    QCOMPARE(tokenizer.next().view, QStringLiteral("one"));
    // Called without hasNext() in between: next() advances by itself, and hasNext() is a query
    // that a caller may leave out.
    QCOMPARE(tokenizer.next().view, QStringLiteral("two"));
    QVERIFY(tokenizer.hasNext());
    const Token last = tokenizer.next();
    QCOMPARE(last.view, QStringLiteral("three"));
    QCOMPARE(last.position, 8);
    QVERIFY(!tokenizer.hasNext());
    // Running past the end gives position -1 rather than wrapping round to "one", and hasNext()
    // stays false afterwards.
    QCOMPARE(tokenizer.next().position, -1);
    QVERIFY(!tokenizer.hasNext());

    // A new buffer starts a new walk.
    tokenizer.setBuffer(QStringLiteral("four"));
    QVERIFY(tokenizer.hasNext());
    QCOMPARE(tokenizer.next().view, QStringLiteral("four"));
}

void tst_WordTokenizer::spellcheckable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ignoreUppercase");
    QTest::addColumn<QString>("words");

    QTest::newRow("plain words") << QStringLiteral("Hello, small world!") << false
                                 << QStringLiteral("Hello@0 small@7 world@13");
    // Only a leading digit rules a word out: "x2y" stays checkable, while "3abc" and the bare
    // number "42" do not.
    QTest::newRow("word starting with a digit")
        << QStringLiteral("3abc x2y 42") << false << QStringLiteral("!3abc@0 x2y@5 !42@9");
    // "me" is marked although the "@" comes after it, so the decision needs to look ahead in the
    // buffer, not just back at what was walked.
    QTest::newRow("e-mail address and the word after it") << QStringLiteral("Mail me@example.org today") << false
                                                          << QStringLiteral("Mail@0 !me@5 !example@8 !org@16 today@20");
    // The comma splits "host" and "next" into two words but leaves both in the address; the space
    // at 14 ends it, so "word" at 15 is checkable.
    QTest::newRow("address ends only at white space")
        << QStringLiteral("a me@host,next word") << false << QStringLiteral("a@0 !me@2 !host@5 !next@10 word@15");
    QTest::newRow("address ends at a tab")
        << QStringLiteral("x@y\tword") << false << QStringLiteral("!x@0 !y@2 word@4");
    // The no-break space is two bytes in UTF-8 but one UTF-16 unit, hence "word" at 4 as in the
    // tab row.
    QTest::newRow("address ends at a no-break space")
        << QString::fromUtf8("x@y\u00a0word") << false << QStringLiteral("!x@0 !y@2 word@4");
    QTest::newRow("URL with a scheme") << QStringLiteral("see https://www.example.com/path now") << false
                                       << QStringLiteral("see@0 !https@4 !www@12 !example@16 !com@24 !path@28 now@33");
    QTest::newRow("colon without slashes is no URL")
        << QStringLiteral("note: ok") << false << QStringLiteral("note@0 ok@6");
    // Nothing follows the "@" here, so looking ahead from "me" has to cope with the end of the
    // buffer.
    QTest::newRow("address at the end of the buffer")
        << QStringLiteral("write to me@") << false << QStringLiteral("write@0 to@6 !me@9");
    QTest::newRow("all capitals checked by default")
        << QStringLiteral("NASA Nasa ABC123") << false << QStringLiteral("NASA@0 Nasa@5 ABC123@10");
    // Digits do not count against capitals, so "ABC123" is skipped, while one small letter keeps
    // "aBC" checkable.
    QTest::newRow("all capitals skipped on request")
        << QStringLiteral("NASA Nasa ABC123 aBC") << true << QStringLiteral("!NASA@0 Nasa@5 !ABC123@10 aBC@17");
    QTest::newRow("accented capitals skipped on request")
        << QString::fromUtf8("ÉTÉ Été ΑΘΗΝΑ Αθήνα") << true << QString::fromUtf8("!ÉTÉ@0 Été@4 !ΑΘΗΝΑ@8 Αθήνα@14");
    QTest::newRow("titlecase letter is not uppercase") << QString::fromUtf8("ǅA") << true << QString::fromUtf8("ǅA@0");
    // Having no small letters is not enough to be skipped: these letters have no case at all, and
    // the words stay checkable with the option on.
    QTest::newRow("caseless scripts are never all uppercase")
        << QString::fromUtf8("שלום カタカナ") << true << QString::fromUtf8("שלום@0 カタカナ@5");
    // Looking ahead has to go past the next word: the first part of the name is followed by a dot,
    // and the "@" comes only at 19.
    QTest::newRow("dotted e-mail address skipped whole")
        << QStringLiteral("Write to chet.ramey@case.edu now") << false
        << QStringLiteral("Write@0 to@6 !chet@9 !ramey@14 !case@20 !edu@25 now@29");
    // The address reaches back to the white space before "<", not beyond it, so "see" is still
    // checked.
    QTest::newRow("address in brackets") << QStringLiteral("(see <bob.lee@x.org>) then") << false
                                         << QStringLiteral("see@1 !bob@6 !lee@10 !x@14 !org@16 then@22");
    QTest::newRow("URL then a full stop then a word")
        << QStringLiteral("Visit https://example.org/. Teh next") << false
        << QStringLiteral("Visit@0 !https@6 !example@14 !org@22 Teh@28 next@32");
    QTest::newRow("URL with a user name")
        << QStringLiteral("ftp://me.you@host x") << false << QStringLiteral("!ftp@0 !me@6 !you@9 !host@13 x@18");
    // A change of script starts a new word without any separator; this row and the next cover both
    // directions.
    QTest::newRow("Latin then Katakana") << QString::fromUtf8("abcカタカナ") << false
                                         << QString::fromUtf8("abc@0 カタカナ@3");
    QTest::newRow("Katakana then Latin") << QString::fromUtf8("カタカナabc") << false
                                         << QString::fromUtf8("カタカナ@0 abc@4");
    // Thai is written without spaces, so these boundaries cannot come from separators. Vowel signs
    // and tone marks count as units: the fourth word takes four, from 8 to 12.
    QTest::newRow("Thai words touching") << QString::fromUtf8("ผมชอบกินข้าวมาก") << false
                                         << QString::fromUtf8("ผม@0 ชอบ@2 กิน@5 ข้าว@8 มาก@12");
    // The first letter is a surrogate pair, so the word takes four units and "def" starts at 5,
    // after the space at 4.
    QTest::newRow("letter outside the BMP first")
        << QString::fromUtf8("𝐀bc def") << false << QString::fromUtf8("𝐀bc@0 def@5");
    // Deseret, Osage and Adlam have cases; their letters are pairs of code units.
    QTest::newRow("small letters outside the BMP are not upper case")
        << QString::fromUtf8("𐐨𐐯𐑊𐐬 𐓘𐓟𐓐 𞤢𞤣𞤤") << true
        << QString::fromUtf8("𐐨𐐯𐑊𐐬@0 𐓘𐓟𐓐@9 𞤢𞤣𞤤@16");
    // The middle word mixes a capital with a small letter and stays checkable. Case has to be read
    // from whole surrogate pairs, since a single half has none.
    QTest::newRow("capitals outside the BMP skipped on request")
        << QString::fromUtf8("𐐀𐐁 𐐀𐐨 𞤀𞤁") << true
        << QString::fromUtf8("!𐐀𐐁@0 𐐀𐐨@5 !𞤀𞤁@10");
    // The emoji yields no word itself but separates "a" from "b".
    QTest::newRow("emoji shifts later positions by two")
        << QString::fromUtf8("a😀b c") << false << QStringLiteral("a@0 b@3 c@5");
    // The stray units at 0, 3 and 5 each occupy a position but belong to no word, so "ab" starts
    // at 1 and "c" at 4.
    QTest::newRow("NUL and lone surrogates")
        << fromUnits({0xD800, 'a', 'b', 0, 'c', 0xDC00, ' ', 'D', 'E'}) << true << QStringLiteral("ab@1 c@4 !DE@7");
}

void tst_WordTokenizer::spellcheckable()
{
    QFETCH(QString, text);
    QFETCH(bool, ignoreUppercase);
    QFETCH(QString, words);

    WordTokenizer tokenizer(text);
    // Set before the walk, as walk() asks about each word as soon as it is returned.
    tokenizer.setIgnoreUppercase(ignoreUppercase);
    QCOMPARE(walk(tokenizer), words);
}

// The checkers hand over one sentence at a time: an address at the end of
// one must not hide the first words of the next.
void tst_WordTokenizer::addressEndsWithItsBuffer()
{
    // One tokenizer serves all four buffers, so anything remembered about an address would show up
    // in the following walk.
    WordTokenizer tokenizer(QStringLiteral("ask me@"));
    QCOMPARE(walk(tokenizer), QStringLiteral("ask@0 !me@4"));

    // "Teh.org" has no white space before 7: had the address from the previous buffer carried
    // over, both its words would be marked. A dot alone makes no address.
    tokenizer.setBuffer(QStringLiteral("Teh.org then"));
    QCOMPARE(walk(tokenizer), QStringLiteral("Teh@0 org@4 then@8"));

    tokenizer.setBuffer(QStringLiteral("see https://example.org/."));
    QCOMPARE(walk(tokenizer), QStringLiteral("see@0 !https@4 !example@12 !org@20"));
    tokenizer.setBuffer(QStringLiteral("Teh next"));
    QCOMPARE(walk(tokenizer), QStringLiteral("Teh@0 next@4"));
}

// An edit inside an address leaves the rest of it skipped, and one that
// removes the "@" makes the rest checkable.
void tst_WordTokenizer::replaceInsideAnAddress_data()
{
    QTest::addColumn<int>("replacedLength");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("rest");

    // Replacing "me" at 2 by "you" gives "a you@host,next word": later words move up by one, so
    // "host" goes from 5 to 6 and stays marked.
    QTest::newRow("longer name") << 2 << QStringLiteral("you") << QStringLiteral("!host@6 !next@11 word@16");
    // Length 3 takes in the "@". The new text is equally long, so positions stay as they were and
    // only the marks change.
    QTest::newRow("@ removed") << 3 << QStringLiteral("me ") << QStringLiteral("host@5 next@10 word@15");
}

void tst_WordTokenizer::replaceInsideAnAddress()
{
    QFETCH(int, replacedLength);
    QFETCH(QString, replacement);
    QFETCH(QString, rest);

    WordTokenizer tokenizer(QStringLiteral("a me@host,next word"));
    tokenizer.next();
    const Token me = tokenizer.next();
    QVERIFY(!tokenizer.isSpellcheckable());
    // The walk stands behind "me", so only the words after it are left for walk() to report.
    tokenizer.replace(me.position, replacedLength, replacement);
    QCOMPARE(walk(tokenizer), rest);
}

void tst_WordTokenizer::replace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wordsBefore");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("buffer");

    // The shift is the new length minus the old: 5 - 3 = 2, so "cat" moves from 4 to 6 and "sat"
    // from 8 to 10.
    QTest::newRow("longer word moves the later ones")
        << QStringLiteral("teh cat sat") << 1 << QStringLiteral("there") << QStringLiteral("cat@6 sat@10")
        << QStringLiteral("there cat sat");
    QTest::newRow("shorter word moves them back")
        << QStringLiteral("one wrongly spelt word") << 3 << QStringLiteral("bad") << QStringLiteral("word@16")
        << QStringLiteral("one wrongly bad word");
    QTest::newRow("same length keeps positions") << QStringLiteral("abc def ghi") << 1 << QStringLiteral("xyz")
                                                 << QStringLiteral("def@4 ghi@8") << QStringLiteral("xyz def ghi");
    // The spaces around the deleted word are not touched: the buffer now begins with one, and
    // "very" moves from 5 to 1.
    QTest::newRow("deletion") << QStringLiteral("very very good") << 1 << QString() << QStringLiteral("very@1 good@6")
                              << QStringLiteral(" very good");
    // Two emoji are four units in place of five, so "y" moves back from 8 to 7.
    QTest::newRow("replacement with characters outside the BMP")
        << QStringLiteral("x smile y") << 2 << QString::fromUtf8("😀😀") << QStringLiteral("y@7")
        << QString::fromUtf8("x 😀😀 y");
    QTest::newRow("last word") << QStringLiteral("fix teh") << 2 << QStringLiteral("the") << QString()
                               << QStringLiteral("fix the");
}

// The walk goes on with the word after the replaced one, its text and
// position taken from the edited buffer, without segmenting it again.
void tst_WordTokenizer::replace()
{
    QFETCH(QString, text);
    QFETCH(int, wordsBefore);
    QFETCH(QString, replacement);
    QFETCH(QString, rest);
    QFETCH(QString, buffer);

    WordTokenizer tokenizer(text);
    Token word;
    for (int i = 0; i < wordsBefore; ++i)
        word = tokenizer.next();
    // The view's size is read before the call; afterwards the view refers to text that has been
    // edited and should not be used.
    tokenizer.replace(word.position, word.view.size(), replacement);
    QCOMPARE(tokenizer.buffer(), buffer);
    QCOMPARE(walk(tokenizer), rest);
}

void tst_WordTokenizer::replaceBeforeTheWalk()
{
    // Not segmented yet: the edited buffer is segmented when first needed.
    WordTokenizer tokenizer(QStringLiteral("ab cd"));
    // Here the words inside the replacement are found too, unlike in replace(), where the walk has
    // begun and the boundaries are already fixed.
    tokenizer.replace(0, 2, QStringLiteral("x y z"));
    QCOMPARE(walk(tokenizer), QStringLiteral("x@0 y@2 z@4 cd@6"));
}

void tst_WordTokenizer::replaceOutsideTheBuffer_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("rest");

    QTest::newRow("negative offset") << -1 << 2 << QStringLiteral("one two three") << QStringLiteral("two@4 three@8");
    // The buffer has 13 units, so 14 is refused even with length 0, whereas 13 in the last row is
    // a valid insertion point.
    QTest::newRow("offset beyond the end")
        << 14 << 0 << QStringLiteral("one two three") << QStringLiteral("two@4 three@8");
    QTest::newRow("negative length") << 4 << -3 << QStringLiteral("one two three") << QStringLiteral("two@4 three@8");
    // The cut leaves 5 units to replace. "three" starts exactly at the edit, so it keeps position
    // 8, and its text shrinks to what the buffer still holds.
    QTest::newRow("length beyond the end ends at the end")
        << 8 << 1000 << QStringLiteral("one two X") << QStringLiteral("two@4 X@8");
    // The boundaries found earlier stay, so the last word is still "three" and does not take in
    // the "X".
    QTest::newRow("insertion at the end")
        << 13 << 0 << QStringLiteral("one two threeX") << QStringLiteral("two@4 three@8");
}

// Bad edits leave the buffer and the positions alone, an overlong one is cut
// at the buffer's end, and the walk stays inside the buffer.
void tst_WordTokenizer::replaceOutsideTheBuffer()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(QString, buffer);
    QFETCH(QString, rest);

    WordTokenizer tokenizer(QStringLiteral("one two three"));
    // Makes the tokenizer find its words before the edit, so the pending ones have to be adjusted
    // rather than found afresh.
    tokenizer.next();
    tokenizer.replace(offset, length, QStringLiteral("X"));
    QCOMPARE(tokenizer.buffer(), buffer);
    QCOMPARE(walk(tokenizer), rest);
}

void tst_WordTokenizer::itemsClampedAfterShrinking()
{
    WordTokenizer tokenizer(QStringLiteral("alpha beta gamma"));
    tokenizer.next();
    // Both later items now start before the buffer's beginning.
    tokenizer.replace(0, 16, QStringLiteral("z"));
    QCOMPARE(tokenizer.buffer(), QStringLiteral("z"));

    Token token = tokenizer.next();
    // The shifted position is reported as it is and only the text is clamped. A negative position
    // therefore does not prove the end of the walk; hasNext() does.
    QCOMPARE(token.position, -9);
    QCOMPARE(token.view.size(), 0);
    QVERIFY(!tokenizer.isSpellcheckable());
    token = tokenizer.next();
    QCOMPARE(token.position, -4);
    // "gamma" now covers -4 up to 1, and the part inside the buffer is its single character.
    QCOMPARE(token.view, QStringLiteral("z"));
    QVERIFY(!tokenizer.hasNext());
}

// The last token points into the buffer it came from; once that buffer is
// replaced or edited, it is no longer looked at.
void tst_WordTokenizer::lastTokenDroppedWithItsBuffer()
{
    WordTokenizer tokenizer(QStringLiteral("word"));
    tokenizer.next();
    QVERIFY(tokenizer.isSpellcheckable());
    tokenizer.setBuffer(QStringLiteral("other"));
    QVERIFY(!tokenizer.isSpellcheckable());

    tokenizer.next();
    QVERIFY(tokenizer.isSpellcheckable());
    tokenizer.replace(0, 5, QStringLiteral("another longer text"));
    QVERIFY(!tokenizer.isSpellcheckable());
    // replace() does not look for words again once the walk has begun: the only word was consumed,
    // so the new text yields none. setBuffer() above did start afresh.
    QCOMPARE(tokenizer.next().position, -1);
}

void tst_WordTokenizer::veryLongText()
{
    // Each copy is 22 units with four words, two of them in the address, which gives 200000 words
    // and 100000 checkable ones. The last "sit" starts 4 units before the end, counting the
    // trailing space.
    const QString text = QStringLiteral("lorem ipsum@dolor sit ").repeated(50000);
    WordTokenizer tokenizer(text);
    int words = 0;
    int checkable = 0;
    int lastPosition = -1;
    while (tokenizer.hasNext()) {
        const Token token = tokenizer.next();
        // Strictly rising positions rule out a word returned twice or out of order; starting from
        // -1 lets the first word be at 0.
        QVERIFY(token.position > lastPosition);
        lastPosition = token.position;
        ++words;
        checkable += tokenizer.isSpellcheckable();
    }
    QCOMPARE(words, 200000);
    QCOMPARE(checkable, 100000);
    QCOMPARE(lastPosition, text.size() - 4);
}

LEXORN_TEST_MAIN(tst_WordTokenizer)

#include "tst_wordtokenizer.moc"
