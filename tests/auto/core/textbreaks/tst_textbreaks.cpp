/*
 * Tests how TextBreaks cuts text into words and sentences, given as spans of an offset and a size
 * in UTF-16 code units. Fixed rows compare the spans, rendered as text, with expected strings;
 * very long and random texts are checked for counts, order and coverage instead. For random ASCII
 * texts the expected result comes from walking QTextBoundaryFinder directly, so the two
 * segmentations must agree item by item. The static functions are used almost throughout, and one
 * test covers an object that holds its text and is given a new one.
 */
#include "lexorntest.h"

#include <LexornCore/textbreaks.h>

#include <QtCore/QRandomGenerator>
#include <QtCore/QTextBoundaryFinder>

using Lexorn::TextBreaks;

namespace {

// "offset+size" items separated by spaces, so that a failing row shows both lists.
// The word items straight from QTextBoundaryFinder: each segment that starts
// at a boundary marked StartOfItem.
TextBreaks::Spans finderWords(const QString &text)
{
    // For "hello world" the boundaries are 0, 5, 6 and 11. Those at 0 and 6 start items and give
    // 0+5 and 6+5; the space from 5 to 6 is skipped. An empty text never enters the loop.
    TextBreaks::Spans words;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    for (int position = 0; position >= 0 && position < text.size();) {
        // The reasons describe the finder's current position, so they have to be read before
        // toNextBoundary() moves it.
        const bool starts = finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
        const int next = finder.toNextBoundary();
        // toNextBoundary() returns -1 when no boundary is left. The comparison keeps that from
        // becoming a span, and the loop condition then ends the walk.
        if (starts && next > position)
            words.append({position, next - position});
        position = next;
    }
    return words;
}

// The sentence items straight from QTextBoundaryFinder.
TextBreaks::Spans finderSentences(const QString &text)
{
    // No segment is filtered out here, unlike for words, so spaces and bare punctuation also
    // belong to a sentence: "Hi. Yo." gives 0+4 and 4+3.
    TextBreaks::Spans sentences;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
    for (int position = 0; position >= 0 && position < text.size();) {
        const int next = finder.toNextBoundary();
        if (next > position)
            sentences.append({position, next - position});
        position = next;
    }
    return sentences;
}

// Spans {0, 5} and {6, 5} become "0+5 6+5". An empty list becomes an empty string, which is what
// rows without any word expect.
QString render(const TextBreaks::Spans &spans)
{
    QStringList items;
    for (const TextBreaks::Span &span : spans)
        items << QStringLiteral("%1+%2").arg(span.offset).arg(span.size);
    return items.join(QLatin1Char(' '));
}

// Joins pieces into one text, so that single code units such as a lone surrogate, which valid
// UTF-8 cannot carry, can stand between ordinary literals.
QString withCodeUnits(std::initializer_list<QString> parts)
{
    QString text;
    for (const QString &part : parts)
        text += part;
    return text;
}

QString unit(ushort codeUnit)
{
    return QString(QChar(codeUnit));
}

// Ordered, non-overlapping, non-empty and inside the text; the first fault
// found, or an empty string.
QString malformation(const TextBreaks::Spans &spans, int textLength)
{
    // Starting at 0 also rejects a negative first offset. Touching spans are allowed, since an
    // offset may equal the previous end; with 0+3 followed by 2+2 the result is "2+2 after end 3".
    int previousEnd = 0;
    for (const TextBreaks::Span &span : spans) {
        if (span.size < 1 || span.offset < previousEnd || span.offset + span.size > textLength)
            return QStringLiteral("%1+%2 after end %3").arg(span.offset).arg(span.size).arg(previousEnd);
        previousEnd = span.offset + span.size;
    }
    return QString();
}

} // namespace

class tst_TextBreaks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wordBreaks_data();
    void wordBreaks();
    void sentenceBreaks_data();
    void sentenceBreaks();
    void objectSegmentsItsHeldText();
    void veryLongLines_data();
    void veryLongLines();
    void arbitraryCodeUnits();
    void asciiTextLikeTheFinder_data();
    void asciiTextLikeTheFinder();
};

void tst_TextBreaks::wordBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");

    QTest::newRow("empty text") << QString() << QString();
    QTest::newRow("two words and one space") << QStringLiteral("hello world") << QStringLiteral("0+5 6+5");
    QTest::newRow("spaces and punctuation only") << QStringLiteral("  ,,; !") << QString();
    QTest::newRow("apostrophe inside a word") << QStringLiteral("don't stop") << QStringLiteral("0+5 6+4");
    QTest::newRow("hyphen splits") << QStringLiteral("e-mail") << QStringLiteral("0+1 2+4");
    // The full stop between digits stays inside the word, so "3.14" is one item of four units;
    // between letters, as in "example.org" below, it separates.
    QTest::newRow("digits belong to words") << QStringLiteral("abc123 3.14") << QStringLiteral("0+6 7+4");
    QTest::newRow("leading punctuation is left out") << QStringLiteral("#tag 'quoted") << QStringLiteral("1+3 6+6");
    QTest::newRow("address parts are separate words")
        << QStringLiteral("me@example.org") << QStringLiteral("0+2 3+7 11+3");
    QTest::newRow("ideographs are not words") << QString::fromUtf8("中文字") << QString();
    // The boundary ending one word starts the next where scripts change.
    QTest::newRow("Latin then Katakana") << QString::fromUtf8("abcカタカナ def") << QStringLiteral("0+3 3+4 8+3");
    QTest::newRow("Katakana then Latin") << QString::fromUtf8("カタカナabc") << QStringLiteral("0+4 4+3");
    // Thai is written without spaces: every word touches the next.
    QTest::newRow("Thai sentence") << QString::fromUtf8("ผมชอบกินข้าวมาก") << QStringLiteral("0+2 2+3 5+3 8+4 12+3");
    QTest::newRow("Thai sentence with a full stop")
        << QString::fromUtf8("ผมชอบกินข้าวมาก.") << QStringLiteral("0+2 2+3 5+3 8+4 12+3");
    QTest::newRow("Thai and Latin words between spaces")
        << QString::fromUtf8("ไป abc ผมชอบ xyz") << QStringLiteral("0+2 3+3 7+2 9+3 13+3");
    // The second word starts at 9: two Thai letters, three full stops, a space, a bracket, a tilde
    // and the line break come before it.
    QTest::newRow("Thai then punctuation, symbols and a line break")
        << QString::fromUtf8("ผม... )~\nชอบ") << QStringLiteral("0+2 9+3");
    QTest::newRow("quoted Thai") << QString::fromUtf8("\"ผมชอบ\"") << QStringLiteral("1+2 3+3");
    QTest::newRow("emoji between letters counts two code units")
        << QString::fromUtf8("a😀b") << QStringLiteral("0+1 3+1");
    // The first letter takes two code units, so the word counts 2 + 2 = 4 and "def" starts after
    // the space at 5.
    QTest::newRow("letter outside the BMP inside a word") << QString::fromUtf8("𝐀bc def") << QStringLiteral("0+4 5+3");
    QTest::newRow("NUL between words") << withCodeUnits({QStringLiteral("ab"), unit(0), QStringLiteral("cd")})
                                       << QStringLiteral("0+2 3+2");
    // Each lone surrogate takes one unit and joins no word: "ab" is at 1, the second surrogate at
    // 3, the space at 4 and "cd" at 5.
    QTest::newRow("lone surrogates") << withCodeUnits(
        {unit(0xD800), QStringLiteral("ab"), unit(0xDC00), QStringLiteral(" cd"), unit(0xDBFF)})
                                     << QStringLiteral("1+2 5+2");
}

void tst_TextBreaks::wordBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, words);

    QCOMPARE(render(TextBreaks::wordBreaks(text)), words);
}

void tst_TextBreaks::sentenceBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentences");

    QTest::newRow("empty text") << QString() << QString();
    QTest::newRow("one sentence without final punctuation") << QStringLiteral("hello world") << QStringLiteral("0+11");
    QTest::newRow("space after the full stop belongs to the first sentence")
        << QStringLiteral("Hi. Yo.") << QStringLiteral("0+4 4+3");
    QTest::newRow("punctuation only is still covered") << QStringLiteral("  ,,; ") << QStringLiteral("0+6");
    QTest::newRow("question, exclamation and two spaces")
        << QStringLiteral("Hello there.  How are you? Fine!") << QStringLiteral("0+14 14+13 27+5");
    // The first line break closes "One." as five units, the second is a sentence of its own, and
    // "Two" starts at 6.
    QTest::newRow("line breaks end sentences") << QStringLiteral("One.\n\nTwo") << QStringLiteral("0+5 5+1 6+3");
    QTest::newRow("emoji before the text counts two code units")
        << QString::fromUtf8("😀 Hi. Yo.") << QStringLiteral("0+7 7+3");
    QTest::newRow("NUL and lone surrogate inside a sentence")
        << withCodeUnits({QStringLiteral("A"), unit(0), QStringLiteral("b. "), unit(0xDC00), QStringLiteral("Cd")})
        << QStringLiteral("0+5 5+3");
}

void tst_TextBreaks::sentenceBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, sentences);

    QCOMPARE(render(TextBreaks::sentenceBreaks(text)), sentences);
}

void tst_TextBreaks::objectSegmentsItsHeldText()
{
    TextBreaks breaks(QStringLiteral("One two. Three"));
    QCOMPARE(breaks.text(), QStringLiteral("One two. Three"));
    // The full stop at 7 and the space at 8 are in no word, but both count towards the first
    // sentence, which therefore has nine units.
    QCOMPARE(render(breaks.wordBreaks()), QStringLiteral("0+3 4+3 9+5"));
    QCOMPARE(render(breaks.sentenceBreaks()), QStringLiteral("0+9 9+5"));

    // Nothing of the previous text is kept.
    breaks.setText(QStringLiteral("Four"));
    QCOMPARE(breaks.text(), QStringLiteral("Four"));
    QCOMPARE(render(breaks.wordBreaks()), QStringLiteral("0+4"));
    QCOMPARE(render(breaks.sentenceBreaks()), QStringLiteral("0+4"));

    breaks.setText(QString());
    QVERIFY(breaks.wordBreaks().isEmpty());
    QVERIFY(breaks.sentenceBreaks().isEmpty());
}

void tst_TextBreaks::veryLongLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wordCount");
    QTest::addColumn<int>("sentenceCount");

    QTest::newRow("one word of a million letters") << QString(1000000, QLatin1Char('a')) << 1 << 1;
    // Without a full stop the whole line is a single sentence, however many words it has.
    QTest::newRow("200000 words on one line") << QStringLiteral("word ").repeated(200000) << 200000 << 1;
    QTest::newRow("100000 sentences on one line") << QStringLiteral("Go. ").repeated(100000) << 100000 << 100000;
    QTest::newRow("half a million emoji") << QString::fromUtf8("😀").repeated(500000) << 0 << 1;
}

void tst_TextBreaks::veryLongLines()
{
    QFETCH(QString, text);
    QFETCH(int, wordCount);
    QFETCH(int, sentenceCount);

    const TextBreaks::Spans words = TextBreaks::wordBreaks(text);
    QCOMPARE(words.size(), wordCount);
    QCOMPARE(malformation(words, text.size()), QString());
    const TextBreaks::Spans sentences = TextBreaks::sentenceBreaks(text);
    QCOMPARE(sentences.size(), sentenceCount);
    // constLast() needs a non-empty list. The count check above returns from the test on a
    // mismatch, and each row expects at least one sentence.
    QCOMPARE(sentences.constLast().offset + sentences.constLast().size, text.size());
}

// Random code units, surrogates and controls included: the items stay well
// formed and the sentences cover the text without gaps.
void tst_TextBreaks::arbitraryCodeUnits()
{
    // A fixed seed repeats the same texts in each run, so a failing round can be reproduced.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 200; ++round) {
        QString text(int(random.bounded(1, 400)), Qt::Uninitialized);
        for (QChar &c : text) {
            // Mostly ASCII so that words occur, with the rest of the range mixed in.
            c = QChar(ushort(random.bounded(4) ? random.bounded(0x80) : random.bounded(0x10000)));
        }

        QCOMPARE(malformation(TextBreaks::wordBreaks(text), text.size()), QString());
        const TextBreaks::Spans sentences = TextBreaks::sentenceBreaks(text);
        // The end of the sentences so far, and so the offset the next one must have. A gap or an
        // overlap fails at that span, and a missing tail fails at the final comparison.
        int covered = 0;
        for (const TextBreaks::Span &span : sentences) {
            QCOMPARE(span.offset, covered);
            QVERIFY(span.size >= 1);
            covered += span.size;
        }
        QCOMPARE(covered, text.size());
    }
}

// Texts of ASCII characters only are segmented without the finder; the
// items must be the finder's, whatever the characters and their order.
void tst_TextBreaks::asciiTextLikeTheFinder_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("maxLength");

    // Weighted towards the characters the rules treat specially.
    QTest::newRow("word and sentence punctuation") << QStringLiteral("aZ9 .!?,:;\"()'\r\n\t-_xA") << 40;
    QString all;
    for (ushort u = 0; u < 0x80; ++u)
        all += QChar(u);
    // Appending characters again raises their share: "a" fills 5 of the 142 places, while most
    // control characters have one.
    QTest::newRow("every ASCII character") << all + QStringLiteral("aaaaZZ99 .. '_") << 24;
}

void tst_TextBreaks::asciiTextLikeTheFinder()
{
    QFETCH(QString, alphabet);
    QFETCH(int, maxLength);

    QRandomGenerator random(20261222);
    for (int round = 0; round < 100000; ++round) {
        // The upper bound of bounded() is exclusive, so lengths run from 1 to maxLength. The
        // uninitialized units are all overwritten by the loop that follows.
        QString text(int(random.bounded(1, maxLength + 1)), Qt::Uninitialized);
        for (QChar &c : text)
            c = alphabet.at(int(random.bounded(alphabet.size())));
        // Percent-encoding keeps control characters and line breaks readable in a failure message,
        // so the exact text can be recovered from it.
        const QString shown = QString::fromLatin1(text.toUtf8().toPercentEncoding());
        const QString words = render(TextBreaks::wordBreaks(text));
        const QString finderWordItems = render(finderWords(text));
        if (words != finderWordItems)
            QFAIL(qPrintable(QStringLiteral("words of %1: %2 instead of %3").arg(shown, words, finderWordItems)));
        const QString sentences = render(TextBreaks::sentenceBreaks(text));
        const QString finderSentenceItems = render(finderSentences(text));
        if (sentences != finderSentenceItems)
            QFAIL(qPrintable(
                QStringLiteral("sentences of %1: %2 instead of %3").arg(shown, sentences, finderSentenceItems)));
    }
}

LEXORN_TEST_MAIN(tst_TextBreaks)

#include "tst_textbreaks.moc"
