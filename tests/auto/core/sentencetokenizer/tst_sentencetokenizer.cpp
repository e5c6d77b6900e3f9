/*
 * Runs SentenceTokenizer over short texts and compares the sentence texts and start positions with
 * expected ones. The free walk() drains a tokenizer from wherever it stands into one string, so a
 * test can call next() first, edit or swap the buffer, and then check the rest in a single
 * comparison. Positions count UTF-16 code units from the start of the current buffer. The data
 * functions supply the rows that the test of the same name fetches.
 */
#include "lexorntest.h"

#include <LexornCore/sentencetokenizer.h>

using Lexorn::SentenceTokenizer;
using Lexorn::Token;

namespace {

// "[sentence]@position" for every remaining sentence.
QString walk(SentenceTokenizer &tokenizer)
{
    QStringList sentences;
    while (tokenizer.hasNext()) {
        const Token token = tokenizer.next();
        // The brackets make trailing spaces and empty sentences visible in the comparison.
        sentences << QLatin1Char('[') + token.view.toString() + QStringLiteral("]@") + QString::number(token.position);
    }
    return sentences.join(QLatin1Char(' '));
}

} // namespace

class tst_SentenceTokenizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walk_data();
    void walk();
    void emptyBufferYieldsTheEmptyToken();
    void reusedForManyBuffers();
    void replace_data();
    void replace();
    void itemsClampedAfterShrinking();
};

void tst_SentenceTokenizer::walk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentences");

    QTest::newRow("null buffer") << QString() << QString();
    QTest::newRow("one sentence without punctuation")
        << QStringLiteral("just words") << QStringLiteral("[just words]@0");
    // The first full stop is at 3 and the two spaces at 4 and 5, so "Two" starts at 6.
    QTest::newRow("spaces stay with the sentence before them")
        << QStringLiteral("One.  Two? Three!") << QStringLiteral("[One.  ]@0 [Two? ]@6 [Three!]@11");
    QTest::newRow("punctuation only") << QStringLiteral(" .,") << QStringLiteral("[ .,]@0");
    QTest::newRow("lowercase after a full stop continues the sentence")
        << QStringLiteral("Mr. smith came.") << QStringLiteral("[Mr. smith came.]@0");
    // The emoji fills units 0 and 1, so "Ok" starts at 3 and "Go" at 7; counting characters would
    // give 6.
    QTest::newRow("emoji counts two code units")
        << QString::fromUtf8("😀 Ok. Go.") << QString::fromUtf8("[😀 Ok. ]@0 [Go.]@7");
    // A sentence never ends inside an e-mail address or URL, which runs up to
    // the next white space; breaks anywhere else stay.
    QTest::newRow("URL with a query is one sentence with its surroundings")
        << QStringLiteral("See https://x.org/a?B=c!D=e now. Bye.")
        << QStringLiteral("[See https://x.org/a?B=c!D=e now. ]@0 [Bye.]@33");
    QTest::newRow("e-mail address is one sentence with its surroundings")
        << QStringLiteral("Mail john.Doe@example.com now.") << QStringLiteral("[Mail john.Doe@example.com now.]@0");
    QTest::newRow("break after a URL and a space") << QStringLiteral("Go to https://x.org/ok! Then stop.")
                                                   << QStringLiteral("[Go to https://x.org/ok! ]@0 [Then stop.]@24");
    // No address covers this run, so the question mark at 3 ends a sentence even without a space
    // after it.
    QTest::newRow("break inside a run without an address")
        << QStringLiteral("Why?Because. Fine") << QStringLiteral("[Why?]@0 [Because. ]@4 [Fine]@13");
}

void tst_SentenceTokenizer::walk()
{
    QFETCH(QString, text);
    QFETCH(QString, sentences);

    SentenceTokenizer tokenizer(text);
    // The :: is needed, since inside the class plain walk names the test slot.
    QCOMPARE(::walk(tokenizer), sentences);
    QCOMPARE(tokenizer.buffer(), text);
}

void tst_SentenceTokenizer::emptyBufferYieldsTheEmptyToken()
{
    SentenceTokenizer tokenizer;
    QVERIFY(!tokenizer.hasNext());
    const Token token = tokenizer.next();
    QCOMPARE(token.position, -1);
    QVERIFY(token.view.isNull());

    tokenizer.setBuffer(QStringLiteral("Only one."));
    QCOMPARE(tokenizer.next().view, QStringLiteral("Only one."));
    QVERIFY(!tokenizer.hasNext());
    // Calling next() past the end is allowed and repeatable; it keeps returning position -1.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(tokenizer.next().position, -1);
}

void tst_SentenceTokenizer::reusedForManyBuffers()
{
    SentenceTokenizer tokenizer(QStringLiteral("A. B. C."));
    tokenizer.next();
    // A new buffer in the middle of a walk starts over.
    tokenizer.setBuffer(QStringLiteral("D. E."));
    QCOMPARE(::walk(tokenizer), QStringLiteral("[D. ]@0 [E.]@3"));
    tokenizer.setBuffer(QString());
    QVERIFY(!tokenizer.hasNext());
}

void tst_SentenceTokenizer::replace_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("rest");

    // The walk has returned "Teh cat. " before the edit.
    QTest::newRow("longer word in the current sentence")
        << 0 << 3 << QStringLiteral("There") << QStringLiteral("[It sat. ]@11 [Fine.]@19");
    QTest::newRow("shorter word in the current sentence")
        << 4 << 3 << QStringLiteral("ox") << QStringLiteral("[It sat. ]@8 [Fine.]@16");
    // Items keep their sizes, so the edited sentence is cut at its old size.
    QTest::newRow("edit inside a later sentence")
        << 12 << 3 << QStringLiteral("stood") << QStringLiteral("[It stood]@9 [Fine.]@19");
}

void tst_SentenceTokenizer::replace()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(QString, replacement);
    QFETCH(QString, rest);

    SentenceTokenizer tokenizer(QStringLiteral("Teh cat. It sat. Fine."));
    QCOMPARE(tokenizer.next().view, QStringLiteral("Teh cat. "));
    // Sentences behind the edit shift by the change in length: "There" for "Teh" adds 2, which
    // moves "It sat. " from 9 to 11.
    tokenizer.replace(offset, length, replacement);
    // In the row that edits the later sentence, "It sat. " has size 8, so afterwards it covers "It
    // stood", units 9 to 16. The full stop and space at 17 and 18 then belong to no sentence, and
    // "Fine." moves from 17 to 19.
    QCOMPARE(::walk(tokenizer), rest);
}

void tst_SentenceTokenizer::itemsClampedAfterShrinking()
{
    SentenceTokenizer tokenizer(QStringLiteral("One. Two. Three."));
    tokenizer.next();
    tokenizer.replace(0, 16, QStringLiteral("X"));
    // The buffer shrinks from 16 units to 1, a shift of -15, so the second sentence moves from 5
    // to -10 and the third from 10 to -5. The text is clamped to the buffer but the position is
    // not: units -10 to -6 hold nothing, while -5 to 0 reach the X.
    QCOMPARE(::walk(tokenizer), QStringLiteral("[]@-10 [X]@-5"));
}

LEXORN_TEST_MAIN(tst_SentenceTokenizer)

#include "tst_sentencetokenizer.moc"
