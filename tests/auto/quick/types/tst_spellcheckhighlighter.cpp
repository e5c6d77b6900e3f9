/*
 * Attaches a SpellcheckHighlighter to the document of a Qt Quick text item and reads the outcome
 * back from the block formats, the block states and the language cache kept as block user data.
 * The tests change the text, the properties, the stored settings or the current language, or send
 * key and mouse events, and then compare underlines as (start, length) pairs. Passes may run from
 * timers, so most tests call settle() or waitUntilIdle() before they read formats; where a test
 * reads at once, the result has to be there when the call returns. Stored settings are shared by
 * all tests, and init() resets them before each run.
 */
#include "quicktestfixture.h"

#include "languagecache_p.h"
#include "spellcheckhighlighter.h"

#include <LexornCore/loader.h>
#include <LexornCore/settings.h>
#include <LexornCore/speller.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextCursor>
#include <QtTest/QSignalSpy>

#include <algorithm>
#include <functional>

using QuickTest::formatsOf;
using QuickTest::settle;

namespace {

// Counts the calls of the format hooks, which the block pass makes through
// the virtual table.
class CountingHighlighter : public SpellcheckHighlighter
{
public:
    // Public so that a test can set it back to zero and count only what is formatted from that
    // moment on.
    int misspelledCalls = 0;

protected:
    // Passes the call on to the base class after counting, because the tests that use this class
    // also read the underlines the base implementation sets.
    void setMisspelled(int start, int count) override
    {
        ++misspelledCalls;
        SpellcheckHighlighter::setMisspelled(start, count);
    }
};

// Puts the correct words first: (2, 1) gives "the the qzx". The text has correct + misspelled
// words in all, which is the total the percentage limit is measured against.
QString repeatedWords(int correct, int misspelled)
{
    QStringList words;
    for (int i = 0; i < correct; ++i)
        words << QStringLiteral("the");
    for (int i = 0; i < misspelled; ++i)
        words << QStringLiteral("qzx");
    return words.join(QLatin1Char(' '));
}

// Gives null for a block that has no user data or user data of another type, so callers test the
// result where a cache may be absent. The document owns the object; the pointer must not outlive
// the block's data.
LanguageCache *cacheOf(const QTextBlock &block)
{
    return dynamic_cast<LanguageCache *>(block.userData());
}

using Spans = QVector<QPair<int, int>>;
// Key codes and their modifiers.
using Keys = QVector<QPair<int, int>>;

// Recognises a misspelled word by its single underline alone, so the grey format of a quoted line
// yields no span. In "the helo world" the result is one pair, (4, 4). Colours are left to the
// tests that are about them.
Spans misspelledSpans(const QTextBlock &block)
{
    Spans spans;
    const auto formats = formatsOf(block);
    for (const QTextLayout::FormatRange &range : formats) {
        if (range.format.underlineStyle() == QTextCharFormat::SingleUnderline)
            spans.append({range.start, range.length});
    }
    return spans;
}

// What a caller does with the highlighter.
using Step = std::function<void(SpellcheckHighlighter &)>;

// Whether the highlighter has work scheduled: a pass, or the slices of one.
bool busy(const SpellcheckHighlighter &highlighter)
{
    // Looks only at timers that are direct children of the highlighter, so the answer depends on
    // the highlighter being the parent of the timers that drive its passes. A timer moved below
    // another object would make a running pass look finished.
    const auto timers = highlighter.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(timers.cbegin(), timers.cend(), [](const QTimer *timer) { return timer->isActive(); });
}

// Runs the event loop until no timer of the highlighter is active, or for at most 60 seconds. The
// result is false on a timeout, which is why callers wrap the call in QVERIFY.
bool waitUntilIdle(const SpellcheckHighlighter &highlighter)
{
    const bool idle = QTest::qWaitFor([&] { return !busy(highlighter); }, 60000);
    // Delivers events still queued when the last timer stopped, so that the caller reads the
    // document after they took effect. The return value was settled before this.
    QCoreApplication::processEvents();
    return idle;
}

// Every misspelled word of the document, as paragraph:start+length.
QStringList misspellings(const QTextDocument *document)
{
    // Plain strings make the results of two passes comparable as whole lists and readable in a
    // failure message. For "the helo world teh" as paragraph 1 the entries are "1:4+4" and
    // "1:15+3".
    QStringList found;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const Spans spans = misspelledSpans(block);
        for (const auto &span : spans)
            found << QStringLiteral("%1:%2+%3").arg(block.blockNumber()).arg(span.first).arg(span.second);
    }
    return found;
}

// Long enough that a pass over it takes slices.
QString manyParagraphs(int count = 3000)
{
    // Every third paragraph, beginning with the first, is correct and the others hold two
    // misspelled words. With a count of 300 that is 100 correct paragraphs and 200 * 2 = 400
    // misspelled words, a total that goingAwayMidPass() relies on.
    QStringList paragraphs;
    for (int i = 0; i < count; ++i)
        paragraphs << (i % 3 ? QStringLiteral("the helo world teh") : QStringLiteral("the world is here"));
    return paragraphs.join(QLatin1Char('\n'));
}

} // namespace

// Lets addColumn() and QFETCH carry a Step inside a QVariant. The macro specialises a Qt template
// and therefore has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Step)

class tst_SpellcheckHighlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void formatsOfBlocks_data();
    void formatsOfBlocks();
    void misspelledFormat();
    void misspelledColorRebuildsTheFormat();
    void formatsBuiltWithoutDictionary();
    void tooManyErrorsRule_data();
    void tooManyErrorsRule();
    void counterDescribesTheDocumentAfterAttaching();
    void wordBeingTyped_data();
    void wordBeingTyped();
    void languageCacheFilledPerSentence();
    void languageCacheInvalidation_data();
    void languageCacheInvalidation();
    void currentLanguageChanged_data();
    void currentLanguageChanged();
    void languageWithoutDictionaryKeepsChecking();
    void pickedLanguageLasts();
    void currentLanguageFollowsTheStoredDefault_data();
    void currentLanguageFollowsTheStoredDefault();
    void languagePerSentence();
    void suggestionsJudgeAsTheUnderline_data();
    void suggestionsJudgeAsTheUnderline();
    void menuActionsGoToTheWordsLanguage_data();
    void menuActionsGoToTheWordsLanguage();
    void pastedSentenceIsCheckedInItsOwnLanguage();
    void leavingAWordChecksTheEditedParagraph_data();
    void leavingAWordChecksTheEditedParagraph();
    void detachingAndDestroyedDocuments();
    void wordAcceptedElsewhereLosesItsUnderline();
    void goingAwayMidPass_data();
    void goingAwayMidPass();
    void outOfRangePropertiesAreRefused_data();
    void outOfRangePropertiesAreRefused();

private:
    // Shared by the text items of all tests. As a member it outlives the items, which are local to
    // the test functions.
    QQmlEngine engine;
};

// Qt Test calls this before each test function and again before each data row. Clearing everything
// removes limits or the uppercase option that an earlier row stored, so rows do not depend on
// their order; sync() writes the result out before a highlighter is made.
void tst_SpellcheckHighlighter::init()
{
    QSettings settings = LexornTest::storedSettings();
    settings.clear();
    settings.setValue(QStringLiteral("defaultLanguage"), QStringLiteral("en_US"));
    settings.sync();
}

void tst_SpellcheckHighlighter::formatsOfBlocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Spans>("misspelled");
    // True where the whole line is expected in the grey of quoted text.
    QTest::addColumn<bool>("quoted");
    // State 0 marks a block that was checked; -1 is what Qt reports for a block whose state was
    // never set, so it shows that the block was passed over.
    QTest::addColumn<int>("blockState");

    QTest::newRow("correct words") << "the world" << Spans() << false << 0;
    QTest::newRow("one misspelled word") << "the helo world" << Spans {{4, 4}} << false << 0;
    QTest::newRow("two misspelled words") << "teh helo world" << Spans {{0, 3}, {4, 4}} << false << 0;
    QTest::newRow("blank block untouched") << " \t  " << Spans() << false << -1;
    QTest::newRow("quoted line greyed, not checked") << "> teh helo" << Spans() << true << -1;
    // Only a ">" in the very first column makes a quoted line. Here it stands at position 2, so
    // the text is checked and "helo" is found at position 4.
    QTest::newRow("quote mark after spaces is checked") << "  > helo" << Spans {{4, 4}} << false << 0;
}

void tst_SpellcheckHighlighter::formatsOfBlocks()
{
    QFETCH(QString, text);
    QFETCH(Spans, misspelled);
    QFETCH(bool, quoted);
    QFETCH(int, blockState);

    QuickTest::TextEdit edit(engine, text);
    SpellcheckHighlighter highlighter;
    // Without language detection the words are judged in the stored default, en_US, and a text of
    // two or three words cannot be taken for another language.
    highlighter.setAutoDetectLanguageDisabled(true);
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();

    const QTextBlock block = edit.block(0);
    QCOMPARE(misspelledSpans(block), misspelled);
    const auto formats = formatsOf(block);
    // Grey counts only as one single range over the complete text. A misspelled word also has a
    // foreground colour, but it is red and covers part of the line, and a correct line has no
    // ranges at all.
    const bool grey = formats.size() == 1 && formats.first().start == 0 && formats.first().length == text.size()
        && formats.first().format.foreground().color() == QColor(QStringLiteral("#7f8c8d"));
    QCOMPARE(grey, quoted);
    QCOMPARE(block.userState(), blockState);
}

void tst_SpellcheckHighlighter::misspelledFormat()
{
    QuickTest::TextEdit edit(engine, QStringLiteral("the helo world"));
    CountingHighlighter highlighter;
    highlighter.setAutoDetectLanguageDisabled(true);
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();

    const auto formats = formatsOf(edit.block(0));
    QCOMPARE(formats.size(), 1);
    const QTextCharFormat format = formats.first().format;
    QCOMPARE(format.underlineStyle(), QTextCharFormat::SingleUnderline);
    QCOMPARE(format.underlineColor(), QColor(Qt::red));
    QCOMPARE(format.foreground(), QBrush(Qt::red, Qt::SolidPattern));
    // Shows that the block pass reached the override, so a subclass can replace the format hook.
    QVERIFY(highlighter.misspelledCalls > 0);
}

// Goes through three colour changes without waiting in between: the existing underline has to have
// its new colour by the time the setter returns.
void tst_SpellcheckHighlighter::misspelledColorRebuildsTheFormat()
{
    QuickTest::TextEdit edit(engine, QStringLiteral("the helo world"));
    SpellcheckHighlighter highlighter;
    highlighter.setAutoDetectLanguageDisabled(true);
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();
    QSignalSpy colorSpy(&highlighter, &SpellcheckHighlighter::misspelledColorChanged);

    highlighter.setMisspelledColor(Qt::blue);
    QCOMPARE(colorSpy.count(), 1);
    auto formats = formatsOf(edit.block(0));
    QCOMPARE(formats.size(), 1);
    QCOMPARE(formats.first().format.underlineColor(), QColor(Qt::blue));
    QCOMPARE(formats.first().format.foreground().color(), QColor(Qt::blue));

    // The same colour as Qt::blue written as components. Setting an equal value must not emit the
    // signal again, so the count stays at 1.
    highlighter.setMisspelledColor(QColor(0, 0, 255));
    QCOMPARE(colorSpy.count(), 1);

    // An invalid colour stands for the default.
    highlighter.setMisspelledColor(QColor());
    QCOMPARE(colorSpy.count(), 2);
    QCOMPARE(highlighter.misspelledColor(), QColor(Qt::red));
    formats = formatsOf(edit.block(0));
    QCOMPARE(formats.size(), 1);
    QCOMPARE(formats.first().format.underlineColor(), QColor(Qt::red));
}

void tst_SpellcheckHighlighter::formatsBuiltWithoutDictionary()
{
    // The test backend cannot make a dictionary whose word list is gone.
    const QString words = qEnvironmentVariable("LEXORN_TESTBACKEND_WORDS") + QStringLiteral("/en_US.words");
    // Renaming keeps the word list on disk, so it can be put back for the tests that follow.
    const QString hidden = words + QStringLiteral(".hidden");
    QVERIFY(QFile::rename(words, hidden));
    // The loader may still hold an en_US speller made by an earlier test, which would go on
    // working without the file. Clearing the cache forces a new attempt, and that one fails.
    Lexorn::Loader::openLoader()->clearSpellerCache();
    // Runs on an early return from a failed QVERIFY or QCOMPARE as well. The file comes back
    // before the cache is cleared, so that the next speller made finds its word list.
    auto restore = qScopeGuard([&] {
        QFile::rename(hidden, words);
        Lexorn::Loader::openLoader()->clearSpellerCache();
    });

    QuickTest::TextEdit edit(engine, QStringLiteral("der helo"));
    SpellcheckHighlighter highlighter;
    QVERIFY(!highlighter.spellCheckerFound());
    highlighter.setAutoDetectLanguageDisabled(true);
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();
    // With no dictionary nothing is judged: even "helo" stays without a format.
    QVERIFY(formatsOf(edit.block(0)).isEmpty());

    QSignalSpy foundSpy(&highlighter, &SpellcheckHighlighter::spellCheckerFoundChanged);
    // The German list is still in place, so this switch makes checking possible and
    // spellCheckerFound turns true with a single signal. "der" is then correct, and only "helo" at
    // (4, 4) is underlined.
    highlighter.setCurrentLanguage(QStringLiteral("de_DE"));
    QVERIFY(highlighter.spellCheckerFound());
    QCOMPARE(foundSpy.count(), 1);
    settle();
    const Spans expected {{4, 4}};
    QCOMPARE(misspelledSpans(edit.block(0)), expected);
}

void tst_SpellcheckHighlighter::tooManyErrorsRule_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("misspelled");
    // Limits of -1 leave the settings as init() cleared them, so the built-in defaults apply.
    QTest::addColumn<int>("countLimit");
    QTest::addColumn<int>("percentLimit");
    QTest::addColumn<bool>("active");

    // Both limits are met here, 9 errors against 1 and 100% against 0%, yet checking stays active
    // because the text has fewer than 10 words. The next row adds one word and the rule takes
    // effect.
    QTest::newRow("9 words decide nothing") << 0 << 9 << 1 << 0 << true;
    QTest::newRow("10 words apply the rule") << 0 << 10 << 1 << 0 << false;
    // 8 of 20 is exactly 40%, so a limit counts as reached when it is equalled. The two rows after
    // it each miss one limit: 7 of 20 is 35%, and 4 of 10 is 40% but below the count of 5.
    QTest::newRow("8 of 20 reach both limits") << 12 << 8 << 5 << 40 << false;
    QTest::newRow("7 of 20 stay under the percentage") << 13 << 7 << 5 << 40 << true;
    QTest::newRow("4 of 10 stay under the count") << 6 << 4 << 5 << 40 << true;
    // Both default rows have 110 words. With 100 misspelled ones checking is switched off; with
    // 99, exactly 90%, it stays on.
    QTest::newRow("stored defaults, 100 of 110") << 10 << 100 << -1 << -1 << false;
    QTest::newRow("stored defaults, 99 of 110") << 11 << 99 << -1 << -1 << true;
}

void tst_SpellcheckHighlighter::tooManyErrorsRule()
{
    QFETCH(int, correct);
    QFETCH(int, misspelled);
    QFETCH(int, countLimit);
    QFETCH(int, percentLimit);
    QFETCH(bool, active);

    // The QSettings object goes out of scope at the end of this block, so the limits are written
    // before the highlighter is constructed.
    if (countLimit >= 0) {
        QSettings settings = LexornTest::storedSettings();
        settings.setValue(QStringLiteral("Lexorn_AsYouTypeDisableWordCount"), countLimit);
        settings.setValue(QStringLiteral("Lexorn_AsYouTypeDisablePercentage"), percentLimit);
    }

    QuickTest::TextEdit edit(engine, repeatedWords(correct, misspelled));
    SpellcheckHighlighter highlighter;
    highlighter.setAutoDetectLanguageDisabled(true);
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();

    // activeChanged is overloaded; qOverload picks the variant that carries the message shown to
    // the user.
    QSignalSpy activeSpy(&highlighter, qOverload<const QString &>(&SpellcheckHighlighter::activeChanged));
    // Turning automatic mode on applies the rule to the counters the finished pass left behind, so
    // settle() has to come first. The result is there when the setter returns.
    highlighter.setAutomatic(true);
    QCOMPARE(highlighter.active(), active);
    // A highlighter starts out active. It therefore signals only when the rule switches it off,
    // and does so once.
    QCOMPARE(activeSpy.count(), active ? 0 : 1);
    if (!active) {
        QCOMPARE(activeSpy.first().first().toString(),
                 QStringLiteral("Too many misspelled words. As-you-type spell checking disabled."));
    }
}

void tst_SpellcheckHighlighter::counterDescribesTheDocumentAfterAttaching()
{
    // The base class re-highlights a newly set document on its own; the
    // counters must still count each word once, or 6 errors would look like 12.
    QSettings settings = LexornTest::storedSettings();
    // With the percentage limit at 0 and 12 words in the text, only the count decides: 6 errors
    // stay below 10, while 12 would switch checking off.
    settings.setValue(QStringLiteral("Lexorn_AsYouTypeDisableWordCount"), 10);
    settings.setValue(QStringLiteral("Lexorn_AsYouTypeDisablePercentage"), 0);

    QuickTest::TextEdit first(engine, repeatedWords(6, 6));
    QuickTest::TextEdit second(engine, repeatedWords(6, 6));
    SpellcheckHighlighter highlighter;
    highlighter.setAutoDetectLanguageDisabled(true);
    highlighter.setQuickTextDocument(first.quickDocument());
    settle();
    // The counters have to start again with the second document. If the 6 errors of the first were
    // kept, the sum of 6 + 6 would also pass the limit of 10.
    highlighter.setQuickTextDocument(second.quickDocument());
    settle();

    highlighter.setAutomatic(true);
    QVERIFY(highlighter.active());
}

void tst_SpellcheckHighlighter::wordBeingTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret"); // -1: the end of the first paragraph
    QTest::addColumn<QString>("typed");
    // The first paragraph's misspelled words after each letter typed, after
    // the last key and after Left.
    QTest::addColumn<Spans>("eachLetter");
    QTest::addColumn<Spans>("typedAll");
    QTest::addColumn<Spans>("afterLeft");

    // The item moves its caret, and the bound property with it, only once
    // it has taken in the edit: at the true end the property is one position
    // short while the block is checked.
    QTest::newRow("at the true end") << "the water is " << -1 << "wrtng" << Spans() << Spans() << Spans {{13, 5}};
    // The caret stands at 13, directly before the full stop, so the new word ends at punctuation
    // and not at the end of the paragraph. "Teh" keeps its underline while "godd" grows beside it.
    QTest::newRow("before the final full stop")
        << "Teh water is ." << 13 << "godd" << Spans {{0, 3}} << Spans {{0, 3}} << Spans {{0, 3}, {13, 4}};
    // The letter is appended to an existing correct word. "waterx" occupies (4, 6) and is held
    // back like a new word until Left is pressed.
    QTest::newRow("in the middle") << "Teh water is good." << 9 << "x" << Spans {{0, 3}} << Spans {{0, 3}}
                                   << Spans {{0, 3}, {4, 6}};
    // The closing space finishes "wrtng", so its underline is expected before Left is pressed;
    // typedAll and afterLeft are equal here.
    QTest::newRow("a space ends the word")
        << "the water is" << -1 << " wrtng " << Spans() << Spans {{13, 5}} << Spans {{13, 5}};
}

void tst_SpellcheckHighlighter::wordBeingTyped()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(Spans, eachLetter);
    QFETCH(Spans, typedAll);
    QFETCH(Spans, afterLeft);

    // A second paragraph keeps its underline throughout.
    QuickTest::TextEdit edit(engine, text + QStringLiteral("\nthe helo"));
    QQuickItem *item = edit.item.get();
    SpellcheckHighlighter highlighter;
    highlighter.setAutoDetectLanguageDisabled(true);
    // What the binding of the property does once the item has handled a key.
    const auto follow = [&] { highlighter.setCursorPosition(item->property("cursorPosition").toInt()); };
    highlighter.setQuickTextDocument(edit.quickDocument());
    // text.size() is the end of the first paragraph, not of the document, since the second
    // paragraph was added behind it.
    item->setProperty("cursorPosition", caret < 0 ? text.size() : caret);
    follow();
    settle();

    const Spans second {{4, 4}};
    for (const QChar c : qAsConst(typed)) {
        // Qt's key codes for A to Z equal the codes of the capital letters, so an upper-cased
        // character serves as the key. The text argument keeps the letter as it is to be inserted.
        QKeyEvent press(QEvent::KeyPress, c.isSpace() ? int(Qt::Key_Space) : int(c.toUpper().unicode()), Qt::NoModifier,
                        QString(c));
        // sendEvent() returns when the item has handled the key, so the edit and the block check
        // within it come before follow(). This reproduces the order of a real binding, in which
        // the highlighter learns the new caret late.
        QCoreApplication::sendEvent(item, &press);
        follow();
        if (c.isLetter())
            QCOMPARE(misspelledSpans(edit.block(0)), eachLetter);
        QCOMPARE(misspelledSpans(edit.block(1)), second);
    }
    QCOMPARE(misspelledSpans(edit.block(0)), typedAll);
    // Left only moves the caret from the end of the word to before its last letter, so in the rows
    // that end with a letter it is still within the word. The navigation key itself ends the
    // typing and lets the word be judged.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(item, &left);
    follow();
    // Polls, because the check that follows the key may run later from the event loop.
    QTRY_COMPARE(misspelledSpans(edit.block(0)), afterLeft);
    QCOMPARE(misspelledSpans(edit.block(1)), second);
}

void tst_SpellcheckHighlighter::languageCacheFilledPerSentence()
{
    QuickTest::TextEdit edit(engine, QStringLiteral("The dog is here. The cat is there."));
    SpellcheckHighlighter highlighter;
    highlighter.setQuickTextDocument(edit.quickDocument());
    QVERIFY(waitUntilIdle(highlighter));

    const LanguageCache *cache = cacheOf(edit.block(0));
    QVERIFY(cache);
    // The keys are (start, length) within the paragraph. The first sentence includes the space
    // behind its full stop, 17 characters, so the second starts at 17 and is 17 long; together
    // they cover all 34.
    QCOMPARE(cache->sentenceLanguages.keys(), (QList<QPair<int, int>> {{0, 17}, {17, 17}}));
    // Position 20 lies in the second sentence, which shows that a lookup works for a position
    // inside a sentence and not only for its start.
    QCOMPARE(cache->languageAt(20), QStringLiteral("en_US"));
}

void tst_SpellcheckHighlighter::languageCacheInvalidation_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QVector<int>>("entriesLeft");

    // Three paragraphs of two sentences, (0, 17) and (17, 17) each.
    QTest::newRow("edit in the second sentence") << 1 << 20 << "x" << QVector<int> {2, 1, 2};
    // Position 17 is both the end of the first sentence and the start of the second, so the edit
    // may change either and both entries have to go.
    QTest::newRow("edit where the first sentence ends") << 1 << 17 << "x" << QVector<int> {2, 0, 2};
    // Position 34 is the end of the last paragraph; only its second sentence touches the edit, and
    // the first keeps its entry.
    QTest::newRow("edit at the paragraph end") << 2 << 34 << "x" << QVector<int> {2, 2, 1};
    // Splits paragraph 0 after the second "The". The first sentence stays in block 0 with its
    // entry, blocks 1 and 2 hold new or cut text without kept entries, and the two untouched
    // paragraphs move to 3 and 4 with both of theirs.
    QTest::newRow("paragraphs inserted") << 0 << 20 << "One.\nTwo.\nThree. " << QVector<int> {1, 0, 0, 2, 2};
}

void tst_SpellcheckHighlighter::languageCacheInvalidation()
{
    QFETCH(int, block);
    QFETCH(int, offset);
    QFETCH(QString, inserted);
    QFETCH(QVector<int>, entriesLeft);

    const QString paragraph = QStringLiteral("The dog is here. The cat is there.");
    QuickTest::TextEdit edit(engine, QStringList {paragraph, paragraph, paragraph}.join(QLatin1Char('\n')));
    SpellcheckHighlighter highlighter;
    highlighter.setQuickTextDocument(edit.quickDocument());
    QVERIFY(waitUntilIdle(highlighter));
    // Marked, so that the languages the edit's examination identifies anew
    // are not counted with those the invalidation kept.
    const QString marker = QStringLiteral("fr_FR");
    // Overwrites only the values; the (start, length) keys stay as the pass made them, because the
    // invalidation works on those.
    for (int i = 0; i < 3; ++i) {
        LanguageCache *cache = cacheOf(edit.block(i));
        QVERIFY(cache);
        QCOMPARE(cache->sentenceLanguages.size(), 2);
        for (QString &language : cache->sentenceLanguages)
            language = marker;
    }

    // The edit goes through a cursor and the caches are read without waiting. Stale entries have
    // to be gone when insertText() returns, before a later check can use them.
    QTextCursor cursor(edit.document());
    cursor.setPosition(edit.block(block).position() + offset);
    cursor.insertText(inserted);

    QCOMPARE(edit.document()->blockCount(), entriesLeft.size());
    for (int i = 0; i < entriesLeft.size(); ++i) {
        const LanguageCache *cache = cacheOf(edit.block(i));
        // A block without a cache counts as zero entries, which is a valid result for the
        // paragraphs the edit created.
        QCOMPARE(cache ? cache->sentenceLanguages.values().count(marker) : 0, entriesLeft.at(i));
    }
}

void tst_SpellcheckHighlighter::currentLanguageChanged_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("emitted");

    QTest::newRow("another language") << "de_DE" << true << "de_DE" << 1;
    QTest::newRow("the same language") << "en_US" << true << "en_US" << 0;
    // The language kept is checked in as before.
    QTest::newRow("no dictionary") << "xx_XX" << true << "en_US" << 0;
}

// Runs without a document, so only the properties and signals of the switch itself are observed.
void tst_SpellcheckHighlighter::currentLanguageChanged()
{
    QFETCH(QString, language);
    QFETCH(bool, found);
    QFETCH(QString, current);
    QFETCH(int, emitted);

    SpellcheckHighlighter highlighter;
    QCOMPARE(highlighter.currentLanguage(), QStringLiteral("en_US"));
    QSignalSpy spy(&highlighter, &SpellcheckHighlighter::currentLanguageChanged);
    QSignalSpy foundSpy(&highlighter, &SpellcheckHighlighter::spellCheckerFoundChanged);
    highlighter.setCurrentLanguage(language);
    QCOMPARE(highlighter.spellCheckerFound(), found);
    QCOMPARE(highlighter.currentLanguage(), current);
    QCOMPARE(spy.count(), emitted);
    // A dictionary is available before and after every row, also when the switch is refused, so
    // spellCheckerFoundChanged has no reason to fire.
    QCOMPARE(foundSpy.count(), 0);
}

void tst_SpellcheckHighlighter::languageWithoutDictionaryKeepsChecking()
{
    QuickTest::TextEdit edit(engine, QStringLiteral("the helo"));
    SpellcheckHighlighter highlighter;
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();
    // Has to stand before the call that logs the warning. Qt Test also reports a failure when the
    // announced message does not arrive, so this checks the warning too.
    QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"xx_XX\"");
    highlighter.setCurrentLanguage(QStringLiteral("xx_XX"));

    QTextCursor end(edit.document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral(" wrold is new"));
    settle();
    // The text is now "the helo wrold is new". The word at (9, 5) was inserted after the refused
    // switch, so its underline proves that new text is still checked in English.
    QCOMPARE(misspelledSpans(edit.block(0)), (Spans {{4, 4}, {9, 5}}));
}

// A language the user picks is what the text is checked in from then on:
// the next pass does not give the sentences their own languages again.
void tst_SpellcheckHighlighter::pickedLanguageLasts()
{
    QuickTest::TextEdit edit(engine, QStringLiteral("Wir sind hier und das ist gut.\nThe dog is here and there."));
    SpellcheckHighlighter highlighter;
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();
    // Both paragraphs are free of errors while each sentence is judged in its own language; this
    // is the state the choice below has to change.
    QCOMPARE(misspelledSpans(edit.block(0)), Spans());
    QCOMPARE(misspelledSpans(edit.block(1)), Spans());
    QSignalSpy detectionSpy(&highlighter, &SpellcheckHighlighter::autoDetectLanguageDisabledChanged);

    highlighter.setCurrentLanguage(QStringLiteral("de_DE"));
    settle();
    // A further full pass after the settled one: if detection were still on, this is where the
    // English paragraph would return to English and lose its underlines.
    highlighter.rehighlight();
    QCOMPARE(highlighter.currentLanguage(), QStringLiteral("de_DE"));
    QVERIFY(highlighter.autoDetectLanguageDisabled());
    // Choosing a language switches detection off as a side effect, and that is announced once, not
    // again by the later pass.
    QCOMPARE(detectionSpy.count(), 1);
    QCOMPARE(misspelledSpans(edit.block(0)), Spans());
    QVERIFY(!misspelledSpans(edit.block(1)).isEmpty());
}

void tst_SpellcheckHighlighter::currentLanguageFollowsTheStoredDefault_data()
{
    // Whether the highlighter gets the document before the default changes.
    QTest::addColumn<bool>("attached");
    QTest::addColumn<Step>("step");

    // The document is "der helo": "der" is German, "helo" is neither German
    // nor English. The word operations run without a document, so that no
    // block check follows them.
    QTest::newRow("block check") << true << Step([](SpellcheckHighlighter &h) { h.rehighlight(); });
    // Position 6 falls in "helo" and position 1 of the next row in "der", so the new default has
    // to be taken up whether or not the word turns out to be misspelled.
    QTest::newRow("suggestions for a misspelled word")
        << true << Step([](SpellcheckHighlighter &h) { h.suggestions(6); });
    QTest::newRow("suggestions for a correct word") << true << Step([](SpellcheckHighlighter &h) { h.suggestions(1); });
    QTest::newRow("word check") << false
                                << Step([](SpellcheckHighlighter &h) { h.isWordMisspelled(QStringLiteral("helo")); });
    QTest::newRow("word ignored") << false
                                  << Step([](SpellcheckHighlighter &h) { h.ignoreWord(QStringLiteral("qlorbix")); });
    QTest::newRow("word added") << false << Step([](SpellcheckHighlighter &h) {
        h.addWordToDictionary(QStringLiteral("zumbrel"));
    });
    // Taking up the new default and the requested switch both lead to de_DE. The test allows only
    // one signal, so the change must not be announced twice.
    QTest::newRow("switch to the new default")
        << false << Step([](SpellcheckHighlighter &h) { h.setCurrentLanguage(QStringLiteral("de_DE")); });
    // The requested language has no dictionary, but the attempt still has to end in the new
    // default and not in the old one.
    QTest::newRow("failed switch") << false << Step([](SpellcheckHighlighter &h) {
        h.setCurrentLanguage(QStringLiteral("xx_XX"));
    });
}

void tst_SpellcheckHighlighter::currentLanguageFollowsTheStoredDefault()
{
    QFETCH(bool, attached);
    QFETCH(Step, step);

    QuickTest::TextEdit edit(engine, QStringLiteral("der helo"));
    SpellcheckHighlighter highlighter;
    highlighter.setAutoDetectLanguageDisabled(true);
    if (attached)
        highlighter.setQuickTextDocument(edit.quickDocument());
    settle();
    QCOMPARE(highlighter.currentLanguage(), QStringLiteral("en_US"));
    QSignalSpy languageSpy(&highlighter, &SpellcheckHighlighter::currentLanguageChanged);

    // What a settings page does on "Save and Apply".
    Lexorn::Settings settings;
    settings.setDefaultLanguage(QStringLiteral("de_DE"));
    settings.save();
    // Puts English back when a comparison fails and returns early, too. It uses the same Settings
    // object, declared before the guard and so still alive when the guard runs.
    auto restore = qScopeGuard([&settings] {
        settings.setDefaultLanguage(QStringLiteral("en_US"));
        settings.save();
    });

    // The speller takes the new default at its next word operation.
    step(highlighter);
    // Exactly one signal for each kind of step: no operation may take up the new default silently
    // or report it twice.
    QCOMPARE(languageSpy.count(), 1);
    QCOMPARE(highlighter.currentLanguage(), QStringLiteral("de_DE"));
}

void tst_SpellcheckHighlighter::languagePerSentence()
{
    QuickTest::TextEdit edit(engine,
                             QStringLiteral("Wir sind hier und das ist sehr gut, nicht wahr.\n"
                                            "The dog is here and there, but where is the helo."));
    SpellcheckHighlighter highlighter;
    QSignalSpy languageSpy(&highlighter, &SpellcheckHighlighter::currentLanguageChanged);
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();

    QCOMPARE(cacheOf(edit.block(0))->languageAt(0), QStringLiteral("de_DE"));
    QCOMPARE(cacheOf(edit.block(1))->languageAt(0), QStringLiteral("en_US"));
    // Each sentence checked in its own language: "wahr" is not in the
    // German list, "helo" not in the English one.
    QCOMPARE(misspelledSpans(edit.block(0)), (Spans {{42, 4}}));
    QCOMPARE(misspelledSpans(edit.block(1)), (Spans {{44, 4}}));
    // The last sentence examined leaves the speller in English.
    QCOMPARE(highlighter.currentLanguage(), QStringLiteral("en_US"));
    // The speller goes from en_US to de_DE for the first paragraph and back for the second, which
    // makes at least two changes.
    QVERIFY(languageSpy.count() >= 2);

    // The word is judged and corrected in its sentence's language, which
    // the text is not checked in from then on.
    languageSpy.clear();
    // The first paragraph has 47 characters, so the second starts at 48 and position 60 lies in
    // its English text. The query at 43 is in "wahr", so the word's position, not the caret, has
    // to select the language.
    highlighter.setCursorPosition(60);
    const QStringList german = highlighter.suggestions(43);
    QVERIFY(highlighter.wordIsMisspelled());
    // A separate German speller supplies the expected list, so the comparison does not depend on
    // particular suggestions.
    QCOMPARE(german, Lexorn::Speller(QStringLiteral("de_DE")).suggest(QStringLiteral("wahr")));
    QCOMPARE(highlighter.currentLanguage(), QStringLiteral("en_US"));
    // The German word is answered without a visible switch: neither the property nor the signal
    // shows that another language was used.
    QCOMPARE(languageSpy.count(), 0);
}

void tst_SpellcheckHighlighter::suggestionsJudgeAsTheUnderline_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("checkUppercase");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("misspelled");

    // The token is "dosn't" at (3, 6). Positions 4 and 8 lie on either side of the apostrophe at
    // 7, and both have to give the whole token.
    QTest::newRow("apostrophe inside the word") << "it dosn't work" << 4 << true << "dosn't" << true;
    QTest::newRow("after the apostrophe") << "it dosn't work" << 8 << true << "dosn't" << true;
    QTest::newRow("shouted word, capitals skipped") << "the WRDO is here" << 5 << false << "WRDO" << false;
    QTest::newRow("shouted word, capitals checked") << "the WRDO is here" << 5 << true << "WRDO" << true;
    // A word that is exempt from checking is still reported as the word under the mouse; it is
    // just not called misspelled. The quoted line and the ignore list below follow the same rule.
    QTest::newRow("word of an address") << "write to helo@example.com" << 10 << true << "helo" << false;
    QTest::newRow("quoted line") << "> the helo" << 7 << true << "helo" << false;
    QTest::newRow("word of the ignore list") << "the Lexorn way" << 5 << true << "Lexorn" << false;
}

// What suggestions() tells QML is about the token the block pass
// underlines, and only an underlined one is misspelled.
void tst_SpellcheckHighlighter::suggestionsJudgeAsTheUnderline()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, checkUppercase);
    QFETCH(QString, word);
    QFETCH(bool, misspelled);

    // The temporary QSettings is destroyed at the end of the statement, so the value is stored
    // before the highlighter is constructed.
    LexornTest::storedSettings().setValue(QStringLiteral("checkUppercase"), checkUppercase);
    QuickTest::TextEdit edit(engine, text);
    SpellcheckHighlighter highlighter;
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();
    const int start = int(text.indexOf(word));
    // Establishes first what the block pass did with the word, so that the comparisons below hold
    // suggestions() to the same verdict.
    QCOMPARE(misspelledSpans(edit.block(0)).contains({start, int(word.size())}), misspelled);

    QSignalSpy range(&highlighter, &SpellcheckHighlighter::changeCursorPosition);
    const QStringList suggestions = highlighter.suggestions(position);
    QCOMPARE(highlighter.wordUnderMouse(), word);
    QCOMPARE(highlighter.wordIsMisspelled(), misspelled);
    // Only a misspelled word gets its range announced, for the menu to act on. The arguments are
    // start and end, not start and length: (3, 9) for "dosn't". For any other word the list of
    // suggestions is empty.
    QCOMPARE(range.count(), misspelled ? 1 : 0);
    if (misspelled)
        QCOMPARE(range.first(), QVariantList({start, start + int(word.size())}));
    else
        QCOMPARE(suggestions, QStringList());
}

void tst_SpellcheckHighlighter::menuActionsGoToTheWordsLanguage_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("word"); // one of its own: added words outlive a row
    QTest::newRow("ignore") << QByteArray("ignoreWord") << "Hauss";
    QTest::newRow("add to dictionary") << QByteArray("addWordToDictionary") << "Katzze";
}

// A pass between the menu's opening and the user's choice leaves the
// highlighter in the language of the last sentence; the choice goes to the
// language the word was judged in.
void tst_SpellcheckHighlighter::menuActionsGoToTheWordsLanguage()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, word);

    QuickTest::TextEdit edit(engine, QStringLiteral("Das ") + word + QStringLiteral(" ist gut. The dog is here."));
    SpellcheckHighlighter highlighter;
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();
    QCOMPARE(misspelledSpans(edit.block(0)), (Spans {{4, int(word.size())}}));
    // Position 5 is inside the misspelled word, which starts at 4. This call judges it in German,
    // the language the later choice has to go to.
    highlighter.suggestions(5);
    QVERIFY(highlighter.wordIsMisspelled());
    // The English sentence comes last in the pass, so the current language is en_US when the menu
    // action runs and would be the wrong target.
    highlighter.rehighlight();
    QCOMPARE(highlighter.currentLanguage(), QStringLiteral("en_US"));

    // Calls the method by name through the meta-object, as QML does; the result is false if no
    // invokable method matches the name and argument.
    QVERIFY(QMetaObject::invokeMethod(&highlighter, method.constData(), Q_ARG(QString, word)));
    QVERIFY(Lexorn::Speller(QStringLiteral("de_DE")).isCorrect(word));
    // The word must not have been added to English as well; without this line an action applied to
    // both languages would pass.
    QVERIFY(Lexorn::Speller(QStringLiteral("en_US")).isMisspelled(word));
    // Read without waiting, so the underline has to be gone when the menu action returns.
    QCOMPARE(misspelledSpans(edit.block(0)), Spans());
}

void tst_SpellcheckHighlighter::pastedSentenceIsCheckedInItsOwnLanguage()
{
    // The same (start, length) as cache key.
    const QString german = QStringLiteral("Wir sind hier und das ist sehr gut, nicht wahr.");
    const QString english = QStringLiteral("The dog is here and there, but where is it now.");
    // The test depends on equal lengths: both sentences have 47 characters, so the cache key is
    // (0, 47) before and after. An entry kept because its key still fits would have the English
    // text checked in German.
    QCOMPARE(english.size(), german.size());
    QuickTest::TextEdit edit(engine, german);
    SpellcheckHighlighter highlighter;
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();
    QCOMPARE(cacheOf(edit.block(0))->languageAt(0), QStringLiteral("de_DE"));

    // What a paste over the selected text does; Qt checks the block again
    // within the change.
    QTextCursor cursor(edit.document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(english);
    // No settle() here: the stale entry has to be dropped before the check that runs inside the
    // change, or English words would be underlined at this point.
    QCOMPARE(misspelledSpans(edit.block(0)), Spans());
    QCOMPARE(cacheOf(edit.block(0))->languageAt(0), QStringLiteral("en_US"));
}

void tst_SpellcheckHighlighter::leavingAWordChecksTheEditedParagraph_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<bool>("click");
    // setMisspelled() calls once the keys are handled: the edited
    // paragraph formatted again, its new word judged.
    QTest::addColumn<int>("formatted");

    const QPair<int, int> letter(Qt::Key_X, Qt::NoModifier);
    const QPair<int, int> left(Qt::Key_Left, Qt::NoModifier);
    const QPair<int, int> controlShiftA(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    // The letter turns the first paragraph into "xthe helo world", which has two misspelled words,
    // so formatting it once makes two calls. The second paragraph contains a "helo" too; a pass
    // over the whole document would make three.
    QTest::newRow("letter then Left") << Keys {letter, left} << false << 2;
    QTest::newRow("Left without typing") << Keys {left} << false << 0;
    QTest::newRow("letter alone") << Keys {letter} << false << 0;
    // Both this and the next row use Control, but only this combination counts as leaving the
    // word. The other must not start a check.
    QTest::newRow("Control+E ends typing") << Keys {letter, {Qt::Key_E, Qt::ControlModifier}} << false << 2;
    QTest::newRow("Control+Shift+A is typing") << Keys {controlShiftA} << false << 0;
    // Down would end typing, but no text was changed before it, so there is no edited paragraph to
    // look at.
    QTest::newRow("nothing edited, nothing examined")
        << Keys {controlShiftA, {Qt::Key_Down, Qt::NoModifier}} << false << 0;
    QTest::newRow("letter then click") << Keys {letter} << true << 2;
    QTest::newRow("click without typing") << Keys {} << true << 0;
}

void tst_SpellcheckHighlighter::leavingAWordChecksTheEditedParagraph()
{
    QFETCH(Keys, keys);
    QFETCH(bool, click);
    QFETCH(int, formatted);

    QuickTest::TextEdit edit(engine, QStringLiteral("the helo world\nthe helo world"));
    CountingHighlighter highlighter;
    highlighter.setAutoDetectLanguageDisabled(true);
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();

    // Sent to the text item itself, as the window delivers them; the letter
    // goes in at the start.
    for (const auto &key : qAsConst(keys)) {
        // Only the plain letter carries text. The other keys reach the item with an empty string,
        // so they insert nothing.
        const QString text = key == QPair<int, int>(Qt::Key_X, Qt::NoModifier) ? QStringLiteral("x") : QString();
        QKeyEvent press(QEvent::KeyPress, key.first, Qt::KeyboardModifiers(key.second), text);
        QCoreApplication::sendEvent(edit.item.get(), &press);
    }
    if (click) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(edit.item.get(), &press);
    }
    // Discards the calls made while the keys were being handled, such as those of the check inside
    // the edit. What is counted from here on is the delayed check alone.
    highlighter.misspelledCalls = 0;

    if (formatted > 0) {
        QTRY_COMPARE(highlighter.misspelledCalls, formatted);
        QCOMPARE(misspelledSpans(edit.block(0)), (Spans {{0, 4}, {5, 4}}));
    }
    // Gives a late or second check time to show itself. For rows that expect 0 this wait is the
    // actual test; for the others it proves that the paragraph was formatted once and not again.
    QTest::qWait(700);
    QCOMPARE(highlighter.misspelledCalls, formatted);
}

void tst_SpellcheckHighlighter::detachingAndDestroyedDocuments()
{
    // Held by a pointer so that the item can be destroyed in the middle of the test while the
    // highlighter lives on.
    auto edit = std::make_unique<QuickTest::TextEdit>(engine, QStringLiteral("the helo world"));
    SpellcheckHighlighter highlighter;
    QSignalSpy documentSpy(&highlighter, &SpellcheckHighlighter::documentChanged);
    highlighter.setQuickTextDocument(edit->quickDocument());
    settle();
    QCOMPARE(misspelledSpans(edit->block(0)).size(), 1);

    highlighter.setQuickTextDocument(nullptr);
    // One signal for attaching and one for detaching. Attaching again and losing the item below
    // bring the count to 4.
    QCOMPARE(documentSpy.count(), 2);
    QVERIFY(!highlighter.quickTextDocument());
    QVERIFY(!highlighter.document());
    // Detaching also takes the underlines out of the document, which lives on in its item.
    QVERIFY(formatsOf(edit->block(0)).isEmpty());
    QCOMPARE(highlighter.suggestions(5), QStringList());

    // A document whose item goes away while attached is dropped, not used,
    // and a binding on the property sees it go.
    highlighter.setQuickTextDocument(edit->quickDocument());
    QQuickTextDocument *notified = highlighter.quickTextDocument();
    // Reads the property from inside the signal. It has to be null already at that moment, or a
    // binding would pick up the document that is going away.
    connect(&highlighter, &SpellcheckHighlighter::documentChanged, &highlighter,
            [&] { notified = highlighter.quickTextDocument(); });
    edit.reset();
    QCOMPARE(documentSpy.count(), 4);
    QVERIFY(!notified);
    QVERIFY(!highlighter.quickTextDocument());
    QCOMPARE(highlighter.suggestions(5), QStringList());
    // Without a document this call has nothing to work on; it has to return without touching the
    // destroyed one.
    highlighter.replaceWord(QStringLiteral("hello"));

    QuickTest::TextEdit other(engine, QStringLiteral("the helo"));
    highlighter.setQuickTextDocument(other.quickDocument());
    settle();
    QCOMPARE(misspelledSpans(other.block(0)).size(), 1);

    // One replaced before its item goes away is no longer the highlighter's.
    auto replaced = std::make_unique<QuickTest::TextEdit>(engine);
    // Attaches and replaces at once, without an event loop run in between. Destroying the first
    // item afterwards must neither emit a signal nor detach the document now in use.
    highlighter.setQuickTextDocument(replaced->quickDocument());
    highlighter.setQuickTextDocument(other.quickDocument());
    documentSpy.clear();
    replaced.reset();
    QCOMPARE(documentSpy.count(), 0);
    QCOMPARE(highlighter.quickTextDocument(), other.quickDocument());
}

// A word accepted elsewhere in the process, as the dialog accepts it,
// reaches the highlighter through the Loader: the verdicts kept with its
// blocks are judged again, in a sliced pass that ends as a synchronous one.
void tst_SpellcheckHighlighter::wordAcceptedElsewhereLosesItsUnderline()
{
    const QString word = QStringLiteral("grumbletic");
    // The 200 generated paragraphs are numbered 0 to 199, so the added one is 200. Its word starts
    // at 4 and has 10 letters, which gives the entry "200:4+10".
    QuickTest::TextEdit edit(engine, manyParagraphs(200) + QStringLiteral("\nthe %1 world").arg(word));
    SpellcheckHighlighter highlighter;
    highlighter.setQuickTextDocument(edit.quickDocument());
    QVERIFY(waitUntilIdle(highlighter));
    const QStringList before = misspellings(edit.document());
    QVERIFY(before.contains(QStringLiteral("200:4+10")));

    // Uses a speller the highlighter knows nothing about, and nothing is called on the highlighter
    // itself before the wait.
    QVERIFY(Lexorn::Speller(QStringLiteral("en_US")).addToSession(word));
    QVERIFY(waitUntilIdle(highlighter));
    const QStringList sliced = misspellings(edit.document());
    // Exactly one underline disappears. A pass that lost or repeated verdicts for the other
    // paragraphs would change the number further.
    QCOMPARE(sliced.size(), before.size() - 1);
    QVERIFY(!sliced.contains(QStringLiteral("200:4+10")));
    // The synchronous pass serves as the reference for the one that ran in slices.
    highlighter.rehighlight();
    QCOMPARE(misspellings(edit.document()), sliced);
}

void tst_SpellcheckHighlighter::goingAwayMidPass_data()
{
    QTest::addColumn<bool>("itemGoes");
    QTest::newRow("the text item goes") << true;
    QTest::newRow("another document") << false;
}

// What goes away while a pass runs leaves nothing the pass would touch (run
// under the sanitizers), and a document taken on mid-pass is checked in
// full, as a synchronous pass checks it.
void tst_SpellcheckHighlighter::goingAwayMidPass()
{
    QFETCH(bool, itemGoes);

    auto edit = std::make_unique<QuickTest::TextEdit>(engine, manyParagraphs(200));
    SpellcheckHighlighter highlighter;
    highlighter.setAutoDetectLanguageDisabled(true);
    highlighter.setQuickTextDocument(edit->quickDocument());
    QVERIFY(waitUntilIdle(highlighter));
    // Completes a pass in German first, so that the verdicts kept with the blocks are German ones
    // and the return to English leaves real work to do.
    highlighter.setCurrentLanguage(QStringLiteral("de_DE"));
    QVERIFY(waitUntilIdle(highlighter));
    // Every word is judged again in the language of the pass's first slice.
    highlighter.setCurrentLanguage(QStringLiteral("en_US"));
    // One round of events lets the pass begin. The check after it makes sure that slices are still
    // pending, since otherwise nothing would go away in the middle of a pass.
    QCoreApplication::processEvents();
    QVERIFY2(busy(highlighter), "the pass took one slice");

    QuickTest::TextEdit other(engine, manyParagraphs(300));
    if (itemGoes) {
        edit.reset();
        QVERIFY(!highlighter.quickTextDocument());
        // Gives a slice that was still scheduled the chance to run after the document is gone,
        // before a new one is attached.
        QTest::qWait(100);
        QVERIFY(waitUntilIdle(highlighter));
        highlighter.setQuickTextDocument(other.quickDocument());
    } else {
        highlighter.setQuickTextDocument(other.quickDocument());
        // The replaced document is still alive and has to lose its underlines at once, including
        // those the interrupted pass had not reached.
        QVERIFY(misspellings(edit->document()).isEmpty());
    }
    QVERIFY(waitUntilIdle(highlighter));
    const QStringList sliced = misspellings(other.document());
    // 200 of the 300 paragraphs have two misspelled words each. A smaller number would mean that
    // the new document was only partly checked, for instance from where the old pass had stopped.
    QCOMPARE(sliced.size(), 400);
    highlighter.rehighlight();
    QCOMPARE(sliced, misspellings(other.document()));
}

void tst_SpellcheckHighlighter::outOfRangePropertiesAreRefused_data()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("replaced");

    // Positions QML kept from a longer text, and nonsense, name nothing.
    QTest::newRow("selection past the end") << 5 << 5 << 99999 << "the helo";
    QTest::newRow("selection before the start") << 4 << -3 << 4 << "the helo";
    QTest::newRow("cursor past the end") << 400 << 400 << 400 << "the helo";
    QTest::newRow("negative cursor") << -1 << -1 << -1 << "the helo";
    // The text has 8 characters, so 8 is the last valid position. The range 4 to 8 covers "helo"
    // and is replaced as a whole.
    QTest::newRow("selection up to the end") << 4 << 4 << 8 << "the Q";
    // An empty selection at the end is valid as well and turns the replacement into an insertion,
    // unlike position 400 above.
    QTest::newRow("cursor at the end") << 8 << 8 << 8 << "the heloQ";
}

void tst_SpellcheckHighlighter::outOfRangePropertiesAreRefused()
{
    QFETCH(int, cursor);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(QString, replaced);

    QuickTest::TextEdit edit(engine, QStringLiteral("the helo"));
    SpellcheckHighlighter highlighter;
    highlighter.setQuickTextDocument(edit.quickDocument());
    settle();

    // The setters receive the values one after the other, as bindings would deliver them; the
    // effect is judged only by what replaceWord() does to the text.
    highlighter.setCursorPosition(cursor);
    highlighter.setSelectionStart(selectionStart);
    highlighter.setSelectionEnd(selectionEnd);
    highlighter.replaceWord(QStringLiteral("Q"));
    QCOMPARE(edit.document()->toPlainText(), replaced);
    // A position outside the text gives an empty list and leaves no word under the mouse, on
    // either side of the valid range.
    QCOMPARE(highlighter.suggestions(-10), QStringList());
    QCOMPARE(highlighter.suggestions(1000), QStringList());
    QVERIFY(highlighter.wordUnderMouse().isEmpty());
}

LEXORN_QUICK_TEST_MAIN(tst_SpellcheckHighlighter)

#include "tst_spellcheckhighlighter.moc"
