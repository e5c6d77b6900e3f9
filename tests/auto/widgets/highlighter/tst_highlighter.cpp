/*
 * Runs Highlighter on real QTextEdit and QPlainTextEdit widgets and checks what gets underlined,
 * when a pass starts and what is remembered with each text block. A typical test stores its
 * settings, builds the highlighter, waits in settle() until no timer is active and reads the
 * formats back from the block layouts. Long texts make a pass run in slices; a direct
 * rehighlight() then serves as the reference for the result. Some tests plant values in
 * LanguageCache to tell remembered results from fresh ones. Settings are reset before each row,
 * but accepted words last for the process, so tests that accept words use their own.
 */
#include "asyoutypetest.h"
#include "languagecache_p.h"

#include <LexornCore/loader.h>
#include <LexornCore/sentencetokenizer.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornWidgets/highlighter.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QScreen>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <functional>
#include <memory>

using Lexorn::Highlighter;
using Lexorn::LanguageCache;
using Lexorn::Loader;
using namespace AsYouTypeTest;

namespace {

// These three texts are compared word for word with the argument of activeChanged(), so a changed
// wording in the highlighter has to be repeated here.
const QString tooManyErrors = QStringLiteral("Too many misspelled words. As-you-type spell checking disabled.");
const QString checkingEnabled = QStringLiteral("As-you-type spell checking enabled.");
const QString checkingDisabled = QStringLiteral("As-you-type spell checking disabled.");

QTimer *rehighlightTimer(const Highlighter *highlighter)
{
    // findChild() returns the first match, so this relies on the re-highlight timer coming before
    // the highlighter's other timers among its children.
    return highlighter->findChild<QTimer *>();
}

// Whether the highlighter has work scheduled: a pass, or the slices of one.
bool busy(const Highlighter *highlighter)
{
    // Only timers that are direct children count as work. A queued call does not show up here,
    // which is why settle() also processes events once the timers have stopped.
    const auto timers = highlighter->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(timers.cbegin(), timers.cend(), [](const QTimer *timer) { return timer->isActive(); });
}

// Lets the highlighter run everything it scheduled: the re-highlight timer,
// the slices of a pass and the auto-detection queued behind them.
bool settle(const Highlighter *highlighter)
{
    // Gives up after 60 seconds and returns false, so callers wrap the call in QVERIFY. With no
    // timer active it returns almost at once: work has to be scheduled before this is called.
    const bool idle = QTest::qWaitFor([&] { return !busy(highlighter); }, 60000);
    // One more round of the event loop delivers calls that the last timer queued.
    QCoreApplication::processEvents();
    return idle;
}

// Paragraphs of the test backend's words with misspelled ones among them,
// the same at every call: long enough that a pass over them takes slices.
QString longText(int paragraphs = 3000)
{
    // Three of the fifteen entries are misspelled: "teh", "wrold" and "speling".
    const QStringList words {"the", "water", "is", "good", "teh", "time", "wrold", "here",
                             "dog", "hello", "world", "speling", "is", "the", "time"};
    QStringList lines;
    for (int i = 0; i < paragraphs; ++i) {
        QStringList line;
        // Paragraph i gets 6 to 12 words, and the step of 5 in a list of 15 makes it repeat three
        // of them. Paragraph 2 has 6 + 2 = 8 words from indexes 14, 4, 9, 14 and so on: "time teh
        // hello time teh hello time teh."
        for (int j = 0; j < 6 + i % 7; ++j)
            line << words.at((i * 7 + j * 5) % words.size());
        lines << line.join(QLatin1Char(' ')) + QLatin1Char('.');
    }
    // No newline at the end, so the document has exactly the requested number of paragraphs, and
    // callers that append a paragraph start it with a newline.
    return lines.join(QLatin1Char('\n'));
}

// The paragraphs of longText() as capitalised sentences of one paragraph.
QString longLine(int sentences)
{
    QStringList parts = longText(sentences).split(QLatin1Char('\n'));
    // For a count of at least 1 each part has six words or more, so at(0) exists. A count of 0
    // would give one empty part.
    for (QString &part : parts)
        part[0] = part.at(0).toUpper();
    return parts.join(QLatin1Char(' '));
}

// Every underline of the document: paragraph, start and length.
QStringList underlines(const QTextDocument *document)
{
    // Unlike underlinedWords(), this keeps positions and accepts any underline style, so equal
    // words in different places stay distinct. The first "teh" in paragraph 2 of longText()
    // appears as "2:5+3".
    QStringList found;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const auto ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange &range : ranges) {
            if (range.format.underlineStyle() != QTextCharFormat::NoUnderline)
                found << QStringLiteral("%1:%2+%3").arg(block.blockNumber()).arg(range.start).arg(range.length);
        }
    }
    return found;
}

// A pass over the whole document that has made its first slice.
void startWholePass(Highlighter *highlighter)
{
    // Switching checking off and on again makes the highlighter go over the whole text. The wait
    // in between lets earlier work finish, so that what is busy afterwards belongs to the new
    // pass.
    highlighter->setActive(false);
    QVERIFY(settle(highlighter));
    highlighter->setActive(true);
    // The text must be too long for a single slice, or nothing would be left to disturb. A failing
    // check returns from this helper only; the test that called it goes on, with the failure
    // recorded.
    QVERIFY2(busy(highlighter), "the pass took one slice");
}

// The edit's cursor from anchor to position.
void select(QWidget *edit, int anchor, int position)
{
    // One of the two casts gives null, depending on the kind of editor, and the remaining pointer
    // decides which document and which setter are used.
    auto *textEdit = qobject_cast<QTextEdit *>(edit);
    auto *plainEdit = qobject_cast<QPlainTextEdit *>(edit);
    QTextCursor cursor(textEdit ? textEdit->document() : plainEdit->document());
    // The first call moves anchor and position together, the second moves the position alone.
    // Equal arguments therefore just place the caret. The cursor is a separate object, so the edit
    // follows only once setTextCursor() is called.
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    if (textEdit)
        textEdit->setTextCursor(cursor);
    else
        plainEdit->setTextCursor(cursor);
}

QTextBlock paragraph(const Highlighter *highlighter, int number)
{
    // Numbers start at 0, and a number past the end gives an invalid block.
    return highlighter->document()->findBlockByNumber(number);
}

// What a user or a caller does to the edit and its highlighter.
using Action = std::function<void(QWidget *, Highlighter *)>;

// The tests call this before they create the highlighter. init() clears the stored settings, so a
// test that does not call this runs with the default limits.
void storeErrorLimits(int count, int percent)
{
    QSettings stored = LexornTest::storedSettings();
    stored.setValue(QStringLiteral("Lexorn_AsYouTypeDisableWordCount"), count);
    stored.setValue(QStringLiteral("Lexorn_AsYouTypeDisablePercentage"), percent);
}

// Without a dictionary the highlighter neither follows typing nor formats;
// a language with one brings it back and checks the whole text on its own.
// edit holds "the wrold", the cursor at its start.
void idleUntilALanguageIsFound(QTextEdit &edit, Highlighter *highlighter)
{
    // With a dictionary, the letter would mark a word as being typed and the arrow key would start
    // the re-highlight timer. Here neither happens, and even a direct rehighlight() leaves no
    // underline.
    QTest::keyClick(&edit, Qt::Key_X);
    QTest::keyClick(&edit, Qt::Key_Left);
    QVERIFY(!highlighter->intraWordEditing());
    QVERIFY(!rehighlightTimer(highlighter)->isActive());
    highlighter->rehighlight();
    QVERIFY(underlinedWords(edit.document()).isEmpty());

    // The test asks for no pass itself: the language change has to schedule one. The "x" typed
    // before the first word turned it into "xthe", which shows that text entered in the idle time
    // is checked too.
    highlighter->setCurrentLanguage(QStringLiteral("en_US"));
    QVERIFY(highlighter->spellCheckerFound());
    QVERIFY(settle(highlighter));
    QCOMPARE(underlinedWords(edit.document()), QStringList({"xthe", "wrold"}));
}

LanguageCache *cacheOf(const QTextBlock &block)
{
    // A block may have no user data or data of another class; the cast gives null in both cases,
    // so callers check the result before they rely on it.
    return dynamic_cast<LanguageCache *>(block.userData());
}

// The sentences the highlighter's filter will meet in text, as cache keys.
QVector<QPair<int, int>> sentenceSpans(const QString &text)
{
    // The tokenizer itself supplies the spans, so the tests need no assumption about whether the
    // blank after a sentence belongs to it.
    Lexorn::SentenceTokenizer sentences(text);
    QVector<QPair<int, int>> spans;
    while (sentences.hasNext()) {
        const Lexorn::Token sentence = sentences.next();
        spans.append({sentence.position, int(sentence.view.size())});
    }
    return spans;
}

// A count of 0 gives an empty string. Callers that join two such runs add the blank between them
// themselves.
QString repeatedWords(const QString &word, int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(word);
    return words.join(QLatin1Char(' '));
}

// One key pressed and released while the modifiers are held already:
// QTest::keyClick() presses the modifier keys as well, and those are keys
// of their own to the highlighter.
void pressKey(QWidget *widget, int key, int modifiers)
{
    // sendEvent() delivers directly, so the highlighter has reacted by the time this returns. The
    // events carry a key and modifiers but no text.
    const auto held = Qt::KeyboardModifiers(modifiers);
    QKeyEvent press(QEvent::KeyPress, key, held);
    QKeyEvent release(QEvent::KeyRelease, key, held);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// A highlighter that tells how often Qt ran its block pass and which hooks
// the pass called.
class RecordingHighlighter : public Highlighter
{
public:
    using Highlighter::Highlighter;

    // Calls made while the base constructor runs cannot reach these overrides, since virtual calls
    // stop at the class under construction. The tests therefore wait for the first pass, then take
    // the count as a baseline or clear the list.
    int blockPasses = 0;
    QStringList hookCalls;

protected:
    void highlightBlock(const QString &text) override
    {
        // Each override records first and then hands on to the base class, so the formats come out
        // as with a plain Highlighter.
        ++blockPasses;
        Highlighter::highlightBlock(text);
    }

    void setMisspelled(int start, int count) override
    {
        // The entry holds the offset in the block and the length: "set 4 5" stands for five
        // characters from offset 4.
        hookCalls.append(QStringLiteral("set %1 %2").arg(start).arg(count));
        Highlighter::setMisspelled(start, count);
    }

    void unsetMisspelled(int start, int count) override
    {
        hookCalls.append(QStringLiteral("unset %1 %2").arg(start).arg(count));
        Highlighter::unsetMisspelled(start, count);
    }
};

// A QTextEdit or a QPlainTextEdit, as a test row chooses, with a highlighter.
struct EditorUnderTest
{
    // Both editors are constructed, but only the chosen one gets a highlighter. That highlighter
    // is the editor's child and goes away with it, so nothing here deletes it.
    explicit EditorUnderTest(bool plain)
        : plain(plain)
        , highlighter(plain ? new Highlighter(&plainEdit, QColor()) : new Highlighter(&textEdit, QColor()))
    {
    }
    // The cast gives both branches of the conditional a common type.
    QWidget *widget() { return plain ? static_cast<QWidget *>(&plainEdit) : &textEdit; }

    const bool plain;
    // The editors have to stay declared before the highlighter: members are initialised in the
    // order of declaration, and the highlighter's initialiser takes an editor's address.
    QTextEdit textEdit;
    QPlainTextEdit plainEdit;
    Highlighter *const highlighter;
};

} // namespace

// Lets a std::function travel through a QTest column and QFETCH, as
// slicedPassEqualsSynchronousPass() needs. It has to stand outside any namespace.
Q_DECLARE_METATYPE(Action)

class tst_Highlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The test backend serves a copy of its lists, so that one test can
        // take a dictionary away.
        QVERIFY(m_words.isValid());
        const QDir source(QStringLiteral(LEXORN_TEST_BACKEND_WORDS));
        const QStringList files = source.entryList(QDir::Files);
        for (const QString &file : files)
            QVERIFY(QFile::copy(source.filePath(file), m_words.filePath(file)));
        // Set before the loader is asked for its languages, so that the backend finds the copied
        // lists and not the originals.
        qputenv("LEXORN_TESTBACKEND_WORDS", QFile::encodeName(m_words.path()));
        QVERIFY(Loader::openLoader()->languages().contains(QStringLiteral("en_US")));
        // A client name that the loader does not know stops the run here, before any other test
        // could give results for the wrong backend.
        if (!usesTestBackend())
            QVERIFY2(Loader::openLoader()->clients().contains(clientUnderTest()), qPrintable(clientUnderTest()));
    }

    void init()
    {
        // Runs before each data row, so a setting that one row changes, such as detection or the
        // error limits, does not reach the next.
        storeDefaults();
    }

    void misspelledWordsAreUnderlined_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("underlined");

        QTest::newRow("one misspelled word") << QStringLiteral("the wrold is here") << QStringList {"wrold"};
        QTest::newRow("correct text") << QStringLiteral("Hello, the world is good.") << QStringList();
        // The words are expected in document order, with a repeated one listed each time it
        // occurs.
        QTest::newRow("every paragraph") << QStringLiteral("teh water\nthe time\nwrold and teh")
                                         << QStringList {"teh", "wrold", "teh"};
        // The second sentence starts with a capital, and the underlined word keeps its spelling:
        // "Teh".
        QTest::newRow("sentences of one paragraph")
            << QStringLiteral("The wrold is good. Teh time is now.") << QStringList {"wrold", "Teh"};
        // The misspelled parts inside the mail address and the web address must not be reported.
        QTest::newRow("addresses are not words")
            << QStringLiteral("write to wrold@example.com or http://wrold.example.com/teh") << QStringList();
        QTest::newRow("capitals are checked") << QStringLiteral("the WROLD") << QStringList {"WROLD"};
        QTest::newRow("words of the built-in ignore list")
            << QStringLiteral("Lexorn and libxml and Nuspell with teh") << QStringList {"teh"};
    }

    void misspelledWordsAreUnderlined()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, underlined);

        QTextEdit edit;
        edit.setPlainText(text);
        // The edit becomes the highlighter's parent, as plainTextEditIsChecked() confirms, so the
        // tests create it with new and leave the deletion to the edit.
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(highlighter->spellCheckerFound());
        QVERIFY(settle(highlighter));
        QCOMPARE(underlinedWords(edit.document()), underlined);
    }

    // What the user types is judged with the ignore list as it stands.
    void wordsTheUserIgnoresAreNotUnderlinedWhileTyping()
    {
        QTextEdit edit;
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        Lexorn::SettingsImpl *settings = Loader::openLoader()->settings();
        // The list belongs to the loader's shared settings and would stay changed for later tests.
        // The guard puts it back even when a check fails and returns early.
        const QStringList before = settings->currentIgnoreList();
        // Added after the highlighter was built and had settled, so a list read once at
        // construction would not contain the word.
        QVERIFY(settings->addWordToIgnore(QStringLiteral("Orvelish")));
        const auto restore = qScopeGuard([&] { settings->setCurrentIgnoreList(before); });

        // The last blank ends "Orvelishes", as a word still being typed is not underlined. That
        // word stays misspelled: ignoring "Orvelish" covers the exact word and not longer ones.
        QTest::keyClicks(&edit, QStringLiteral("the Orvelish wrold and Orvelishes "));
        QVERIFY(settle(highlighter));
        QCOMPARE(underlinedWords(edit.document()), QStringList({"wrold", "Orvelishes"}));
    }

    void underlineFormat()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("the wrold"));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));

        const auto ranges = edit.document()->firstBlock().layout()->formats();
        QCOMPARE(ranges.size(), 1);
        // "the " takes offsets 0 to 3, so the misspelled word starts at 4 and is five characters
        // long.
        QCOMPARE(ranges.first().start, 4);
        QCOMPARE(ranges.first().length, 5);
        const QTextCharFormat format = ranges.first().format;
        QCOMPARE(format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
        QCOMPARE(format.underlineColor(), QColor(Qt::red));
    }

    void underlineColour_data()
    {
        QTest::addColumn<QColor>("given");
        QTest::addColumn<QColor>("expected");
        // An invalid QColor is what the other tests pass, so they all run with this red.
        QTest::newRow("invalid gives red") << QColor() << QColor(Qt::red);
        QTest::newRow("a valid colour is used") << QColor(Qt::blue) << QColor(Qt::blue);
    }

    void underlineColour()
    {
        QFETCH(QColor, given);
        QFETCH(QColor, expected);

        QPlainTextEdit edit;
        edit.setPlainText(QStringLiteral("wrold"));
        auto *highlighter = new Highlighter(&edit, given);
        QVERIFY(settle(highlighter));
        // value(0) gives a default format when nothing was underlined, so a missing underline ends
        // in a failed comparison and not in an access past the end.
        QCOMPARE(edit.document()->firstBlock().layout()->formats().value(0).format.underlineColor(), expected);

        // A new colour shows from the next pass on.
        highlighter->setMisspelledColor(Qt::green);
        // Setting the colour does not repaint existing formats; they keep the old one until a pass
        // writes them anew.
        QCOMPARE(edit.document()->firstBlock().layout()->formats().value(0).format.underlineColor(), expected);
        highlighter->rehighlight();
        QCOMPARE(edit.document()->firstBlock().layout()->formats().value(0).format.underlineColor(), QColor(Qt::green));
    }

    void followsTheEditsDocument_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::newRow("QTextEdit") << false;
        QTest::newRow("QPlainTextEdit") << true;
    }

    void followsTheEditsDocument()
    {
        QFETCH(bool, plain);
        QTextEdit textEdit;
        QPlainTextEdit plainTextEdit;
        QWidget *edit = plain ? static_cast<QWidget *>(&plainTextEdit) : &textEdit;
        const auto giveDocument = [&](QTextDocument *document) {
            if (plain) {
                // QPlainTextEdit works only with a document that has a QPlainTextDocumentLayout,
                // so the layout is set before the document is handed over.
                document->setDocumentLayout(new QPlainTextDocumentLayout(document));
                plainTextEdit.setDocument(document);
            } else {
                textEdit.setDocument(document);
            }
        };
        auto *highlighter = plain ? new Highlighter(&plainTextEdit, QColor()) : new Highlighter(&textEdit, QColor());
        // The edit may delete its first document when it gets another. The guarded pointer turns
        // null in that case, and the check of the old text further down is skipped.
        const QPointer<QTextDocument> first = highlighter->document();

        auto *second = new QTextDocument(edit);
        second->setPlainText(QStringLiteral("teh day"));
        // The highlighter is not told about the change; it has to notice by itself that its edit
        // shows another document.
        giveDocument(second);
        QCOMPARE(highlighter->document(), second);
        QVERIFY(settle(highlighter));
        QCOMPARE(underlinedWords(second), QStringList({"teh"}));
        // What the user types there is checked, and no longer the old text.
        QTest::keyClicks(edit, QStringLiteral("wrold "));
        QCOMPARE(underlinedWords(second), QStringList({"wrold", "teh"}));
        if (first) {
            first->setPlainText(QStringLiteral("the wrold"));
            QVERIFY(underlinedWords(first.data()).isEmpty());
        }

        // A document the application hands the highlighter itself stays.
        QTextDocument own;
        // An explicit setDocument() ends the following: the edit gets a third document below, and
        // the highlighter must stay with this one.
        highlighter->setDocument(&own);
        auto *third = new QTextDocument(edit);
        giveDocument(third);
        QCOMPARE(highlighter->document(), &own);
    }

    void plainTextEditIsChecked()
    {
        QPlainTextEdit edit;
        edit.setPlainText(QStringLiteral("teh water\nwrold"));
        auto *highlighter = new Highlighter(&edit, QColor());
        QCOMPARE(highlighter->document(), edit.document());
        QCOMPARE(highlighter->parent(), &edit);
        QVERIFY(settle(highlighter));
        QCOMPARE(underlinedWords(edit.document()), QStringList({"teh", "wrold"}));
    }

    void hooksAreCalledForEveryCheckedWord()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("the wrold, 42 teh"));
        auto *highlighter = new RecordingHighlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        // Drops the calls of the first pass, so the list holds exactly those of the direct pass
        // that follows.
        highlighter->hookCalls.clear();
        highlighter->rehighlight();
        // "42" does not start with a letter and is not examined.
        QCOMPARE(highlighter->hookCalls, QStringList({"unset 0 3", "set 4 5", "set 14 3"}));
    }

    void blankBlockGetsNothing()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("wrold\n \t  \n"));
        auto *highlighter = new RecordingHighlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        const QTextBlock blank = edit.document()->findBlockByNumber(1);
        QVERIFY(blank.layout()->formats().isEmpty());
        // -1 is the state Qt reports for a block nobody has set one for, so the blank block was
        // left without state, cache or formats. A checked block has state 0.
        QCOMPARE(blank.userState(), -1);
        QCOMPARE(blank.userData(), nullptr);
        QCOMPARE(edit.document()->firstBlock().userState(), 0);
    }

    void tooManyErrorsThresholds_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("countLimit"); // -1: the stored defaults
        QTest::addColumn<int>("percentLimit");
        QTest::addColumn<bool>("disabled");

        // With both limits at 0 even a correct text would qualify, so this row and the next
        // isolate the minimum of ten words.
        QTest::newRow("nine words decide nothing") << 9 << 9 << 0 << 0 << false;
        QTest::newRow("ten words are enough") << 10 << 10 << 0 << 0 << true;
        // 8 of 20 is exactly 40 percent, and 8 is at least 5. Reaching a limit is enough.
        QTest::newRow("8 of 20 reach both limits") << 20 << 8 << 5 << 40 << true;
        // 7 of 20 is 35 percent: the count of 5 is exceeded, but both limits have to be reached.
        QTest::newRow("7 of 20 stay below the percentage") << 20 << 7 << 5 << 40 << false;
        // 4 of 10 is 40 percent, but one error short of the count.
        QTest::newRow("4 of 10 stay below the count") << 10 << 4 << 5 << 40 << false;
        // 100 of 110 is about 90.9 percent and 100 of 112 about 89.3, so these two rows enclose
        // the default percentage. The row with 99 errors is at 100 percent and still passes, so
        // the default count lies above 99.
        QTest::newRow("defaults: 100 of 110 misspelled") << 110 << 100 << -1 << -1 << true;
        QTest::newRow("defaults: 100 of 112 misspelled") << 112 << 100 << -1 << -1 << false;
        QTest::newRow("defaults: 99 of 99 misspelled") << 99 << 99 << -1 << -1 << false;
    }

    void tooManyErrorsThresholds()
    {
        QFETCH(int, words);
        QFETCH(int, errors);
        QFETCH(int, countLimit);
        QFETCH(int, percentLimit);
        QFETCH(bool, disabled);

        // A limit of -1 writes nothing, and the highlighter falls back on its defaults because
        // init() has cleared the settings.
        if (countLimit >= 0)
            storeErrorLimits(countLimit, percentLimit);

        QTextEdit edit;
        QString text = repeatedWords(QStringLiteral("wrold"), errors);
        // The misspelled words come first. The joining blank is added only when correct words
        // follow.
        if (words > errors)
            text += QLatin1Char(' ') + repeatedWords(QStringLiteral("the"), words - errors);
        edit.setPlainText(text);
        auto *highlighter = new Highlighter(&edit, QColor());
        // Connected before the rule is switched on, so that the one expected signal cannot be
        // missed.
        QSignalSpy activeChanged(highlighter, &Highlighter::activeChanged);
        highlighter->setAutomatic(true);
        QVERIFY(settle(highlighter));

        QCOMPARE(highlighter->isActive(), !disabled);
        if (disabled) {
            QCOMPARE(activeChanged.count(), 1);
            QCOMPARE(activeChanged.first().first().toString(), tooManyErrors);
            // The rule changes nothing on screen until the next pass.
            QCOMPARE(underlinedWords(edit.document()).size(), errors);
            highlighter->rehighlight();
            QVERIFY(underlinedWords(edit.document()).isEmpty());
        } else {
            QCOMPARE(activeChanged.count(), 0);
        }
    }

    void errorRuleNeedsAutomatic()
    {
        storeErrorLimits(0, 0);

        QTextEdit edit;
        // Twenty misspelled words exceed limits of 0 by far. Checking stays on all the same while
        // automatic mode is off.
        edit.setPlainText(repeatedWords(QStringLiteral("wrold"), 20));
        auto *highlighter = new Highlighter(&edit, QColor());
        QSignalSpy activeChanged(highlighter, &Highlighter::activeChanged);
        QVERIFY(settle(highlighter));
        QVERIFY(highlighter->isActive());

        // Switching the rule on applies it at once; again changes nothing.
        highlighter->setAutomatic(true);
        QVERIFY(highlighter->automatic());
        QVERIFY(!highlighter->isActive());
        QCOMPARE(activeChanged.count(), 1);
        highlighter->setAutomatic(true);
        QCOMPARE(activeChanged.count(), 1);
    }

    void spaceQueuesTheErrorRule()
    {
        // One misspelled word is enough, whatever its share, once the text has ten words.
        storeErrorLimits(1, 0);

        QTextEdit edit;
        // Ten correct words satisfy the minimum without an error, so switching automatic mode on
        // leaves checking active. "teh" then becomes the eleventh word and the first error.
        edit.setPlainText(repeatedWords(QStringLiteral("the"), 10) + QLatin1Char(' '));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *highlighter = new Highlighter(&edit, QColor());
        highlighter->setAutomatic(true);
        QVERIFY(settle(highlighter));
        QVERIFY(highlighter->isActive());
        QSignalSpy activeChanged(highlighter, &Highlighter::activeChanged);

        edit.moveCursor(QTextCursor::End);
        QTest::keyClicks(&edit, QStringLiteral("teh"));
        // The misspelled word is counted while typed; only a space, Return or
        // Enter asks the rule about it.
        QCoreApplication::processEvents();
        QVERIFY(highlighter->isActive());
        QTest::keyClick(&edit, Qt::Key_Space);
        // The blank queues the rule and does not run it within the key press, so the test has to
        // let the event loop turn.
        QTRY_VERIFY(!highlighter->isActive());
        QCOMPARE(activeChanged.count(), 1);
        QCOMPARE(activeChanged.first().first().toString(), tooManyErrors);
    }

    void setActive()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("teh wrold"));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        QSignalSpy activeChanged(highlighter, &Highlighter::activeChanged);

        // Setting the state it already has must not emit anything.
        highlighter->setActive(true);
        QCOMPARE(activeChanged.count(), 0);

        highlighter->setActive(false);
        QVERIFY(!highlighter->isActive());
        // Both switches take effect before setActive() returns for a text this short: the test
        // reads the underlines without waiting.
        QVERIFY(underlinedWords(edit.document()).isEmpty());
        QCOMPARE(activeChanged.count(), 1);
        QCOMPARE(activeChanged.takeFirst().first().toString(), checkingDisabled);

        highlighter->setActive(true);
        QCOMPARE(underlinedWords(edit.document()), QStringList({"teh", "wrold"}));
        QCOMPARE(activeChanged.count(), 1);
        QCOMPARE(activeChanged.takeFirst().first().toString(), checkingEnabled);
    }

    void navigationKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("navigation");

        // The columns are declared as int and QFETCH demands the same type, so the enumeration
        // values are converted here and in the rows.
        const int none = Qt::NoModifier;
        const int control = Qt::ControlModifier;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << true;
        QTest::newRow("End") << int(Qt::Key_End) << none << true;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << true;
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << true;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << true;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << true;
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << none << true;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << none << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << true;
        // The Enter key of the number pad arrives with the keypad modifier, which must not keep it
        // from counting as navigation.
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Control+A") << int(Qt::Key_A) << control << true;
        QTest::newRow("Control+B") << int(Qt::Key_B) << control << true;
        QTest::newRow("Control+E") << int(Qt::Key_E) << control << true;
        QTest::newRow("Control+N") << int(Qt::Key_N) << control << true;
        QTest::newRow("Control+P") << int(Qt::Key_P) << control << true;
        // The letters count as navigation with Control alone; a further modifier makes the same
        // key count as typing.
        QTest::newRow("Control+Shift+A") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("Alt+A") << int(Qt::Key_A) << int(Qt::AltModifier) << false;
        QTest::newRow("Control+F") << int(Qt::Key_F) << control << false;
        QTest::newRow("a letter") << int(Qt::Key_X) << none << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << false;
    }

    void navigationKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, navigation);

        QTextEdit edit;
        edit.setPlainText(QStringLiteral("the water\nthe time"));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));

        // Stands in for typing, so that each row can test its key alone. A navigation key has to
        // clear the flag and start the timer; another key has to leave the flag set and the timer
        // stopped.
        highlighter->setIntraWordEditing(true);
        pressKey(&edit, key, modifiers);
        QCOMPARE(highlighter->intraWordEditing(), !navigation);
        QCOMPARE(rehighlightTimer(highlighter)->isActive(), navigation);
        if (navigation)
            QCOMPARE(rehighlightTimer(highlighter)->interval(), 500);

        // Without typing in between, moving again schedules nothing.
        QVERIFY(settle(highlighter));
        highlighter->setIntraWordEditing(false);
        // The flag was cleared just before, so a navigation key finds no typed word to judge and
        // starts nothing. A key that counts as typing sets the flag again, hence the same
        // comparison as above.
        pressKey(&edit, key, modifiers);
        QCOMPARE(rehighlightTimer(highlighter)->isActive(), false);
        QCOMPARE(highlighter->intraWordEditing(), !navigation);
    }

    void leavingTheWordChecksTheEditedParagraph()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("the water\nthe wrld\nteh time"));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *highlighter = new RecordingHighlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        // The baseline for the counts below: one pass for the typed letter and one more for
        // leaving the word.
        const int passes = highlighter->blockPasses;

        // Type an "o" into "wrld": only that paragraph is examined.
        QTextCursor cursor(edit.document()->findBlockByNumber(1));
        // "the wr" is six characters, so the "o" lands between "r" and "l" and gives "wrold".
        cursor.setPosition(cursor.position() + 6);
        edit.setTextCursor(cursor);
        QTest::keyClick(&edit, Qt::Key_O);
        QCOMPARE(edit.document()->findBlockByNumber(1).text(), QStringLiteral("the wrold"));
        QVERIFY(highlighter->intraWordEditing());
        QVERIFY(!rehighlightTimer(highlighter)->isActive());
        QCOMPARE(highlighter->blockPasses, passes + 1);

        // Leaving the word judges it: the edited paragraph is formatted
        // again, and no other.
        QTest::keyClick(&edit, Qt::Key_Left);
        QVERIFY(!highlighter->intraWordEditing());
        QVERIFY(rehighlightTimer(highlighter)->isActive());
        QCOMPARE(rehighlightTimer(highlighter)->interval(), 500);
        // Well within the 500 ms delay, so no block may have been examined again yet.
        QTest::qWait(200);
        QCOMPARE(highlighter->blockPasses, passes + 1);
        QTRY_COMPARE(underlinedWords(edit.document()), QStringList({"wrold", "teh"}));
        QVERIFY(settle(highlighter));
        // Two more passes in total, although the document has three paragraphs: leaving the word
        // examined the edited one alone.
        QCOMPARE(highlighter->blockPasses, passes + 2);

        // The first Left ended the typing. Another finds nothing to judge, so the timer stays
        // stopped.
        QTest::keyClick(&edit, Qt::Key_Left);
        QVERIFY(!rehighlightTimer(highlighter)->isActive());

        // Control+Shift+A is no movement: it counts as typing.
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(highlighter->intraWordEditing());
        QVERIFY(!rehighlightTimer(highlighter)->isActive());
    }

    void keyPressesPostponeThePendingPass()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("the water"));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));

        QTest::keyClick(&edit, Qt::Key_X);
        // The letter marks a word as being typed, and Right then starts the timer of 500 ms.
        QTest::keyClick(&edit, Qt::Key_Right);
        QTimer *timer = rehighlightTimer(highlighter);
        QVERIFY(timer->isActive());
        QTest::qWait(300);
        QTest::keyClick(&edit, Qt::Key_Y);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        // After the wait of 300 ms a timer that had simply run on would have at most 200 ms left.
        // More than 350 shows that the key press started it again.
        QVERIFY2(timer->remainingTime() > 350, qPrintable(QString::number(timer->remainingTime())));
    }

    void clickEndsTyping()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("the water"));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *highlighter = new RecordingHighlighter(&edit, QColor());
        QVERIFY(settle(highlighter));

        QTest::keyClick(&edit, Qt::Key_X);
        QVERIFY(highlighter->intraWordEditing());
        // Sent to the viewport, since that is the widget that receives mouse events in a text
        // edit.
        QTest::mousePress(edit.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!highlighter->intraWordEditing());
        QVERIFY(rehighlightTimer(highlighter)->isActive());
        // A click judges the word at the next turn of the event loop, whereas a navigation key
        // waits 500 ms.
        QCOMPARE(rehighlightTimer(highlighter)->interval(), 0);
        QTest::mouseRelease(edit.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        // Counted after the click itself, so the single extra pass is the one that the timer
        // brings.
        const int passes = highlighter->blockPasses;
        QVERIFY(settle(highlighter));
        QCOMPARE(highlighter->blockPasses, passes + 1);

        // A click without typing first schedules nothing.
        QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!rehighlightTimer(highlighter)->isActive());
    }

    // Typing a word at the end of paragraph 40 leaves that word alone until
    // the user moves on, and only that word.
    void wordTypedAtEndOfParagraphIsLeftUnjudged()
    {
        QStringList paragraphs;
        for (int i = 0; i < 50; ++i)
            paragraphs.append(QStringLiteral("teh wrol."));
        QTextEdit edit;
        edit.setPlainText(paragraphs.join(QLatin1Char('\n')));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        // Fifty paragraphs with two misspelled words each.
        QCOMPARE(underlinedWords(edit.document()).size(), 100);

        const QTextBlock fortieth = edit.document()->findBlockByNumber(40);
        QTextCursor cursor(fortieth);
        // "teh wrol" is eight characters, so the caret stands before the full stop, and the typed
        // "d" completes "wrold".
        cursor.setPosition(fortieth.position() + 8);
        edit.setTextCursor(cursor);
        QTest::keyClick(&edit, Qt::Key_D);
        QCOMPARE(fortieth.text(), QStringLiteral("teh wrold."));
        QCOMPARE(underlinedWords(fortieth), QStringList({"teh"}));

        // A full pass with the cursor still there leaves out that word only.
        highlighter->rehighlight();
        for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
            // The other paragraphs still read "teh wrol." and keep both underlines, so a pass that
            // left out the last word of each paragraph would fail here.
            const QStringList expected = block.blockNumber() == 40 ? QStringList({"teh"}) : QStringList({"teh", "wrol"});
            QCOMPARE(underlinedWords(block), expected);
        }

        // Once the cursor moves on, the word is judged.
        QTest::keyClick(&edit, Qt::Key_Right);
        QTRY_COMPARE(underlinedWords(edit.document()->findBlockByNumber(40)), QStringList({"teh", "wrold"}));
    }

    // The word at the caret is left out only while it is being typed, and
    // only in the caret's own paragraph.
    void caretWithoutTypingLeavesWordsJudged()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("the water is good\nwrold."));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));

        // Paragraph 2's length is the cursor's document position + 1.
        QTextCursor cursor(edit.document());
        // Document position 5 lies in the first paragraph. Read as an offset in the second one, it
        // would be the end of "wrold" there, and that word would wrongly count as the one being
        // typed.
        cursor.setPosition(5);
        edit.setTextCursor(cursor);
        highlighter->setIntraWordEditing(true);
        highlighter->rehighlight();
        QCOMPARE(underlinedWords(edit.document()->findBlockByNumber(1)), QStringList({"wrold"}));

        edit.setPlainText(QStringLiteral("wrold."));
        cursor = QTextCursor(edit.document());
        cursor.setPosition(5);
        edit.setTextCursor(cursor);
        // Same text and same caret in both halves, directly behind "wrold"; the flag alone decides
        // whether the word is judged.
        highlighter->setIntraWordEditing(false);
        highlighter->rehighlight();
        QCOMPARE(underlinedWords(edit.document()), QStringList({"wrold"}));
        highlighter->setIntraWordEditing(true);
        highlighter->rehighlight();
        QVERIFY(underlinedWords(edit.document()).isEmpty());
    }

    // Real keys in either editor: half-typed words are never underlined, the
    // rest of the paragraph keeps its underlines, and leaving the word
    // judges it.
    void wordBeingTyped_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret"); // -1: the end
        QTest::addColumn<QString>("typed");
        // Underlined after each letter typed, after the last key, after Left.
        QTest::addColumn<QStringList>("eachLetter");
        QTest::addColumn<QStringList>("typedAll");
        QTest::addColumn<QStringList>("afterLeft");

        for (const bool plain : {false, true}) {
            const char *editor = plain ? "QPlainTextEdit" : "QTextEdit";
            // The text ends in a blank, so the letters form a new word at the very end of the
            // document, with nothing after the caret.
            QTest::addRow("%s: at the true end", editor)
                << plain << QStringLiteral("the water is ") << -1 << QStringLiteral("wrtng") << QStringList()
                << QStringList() << QStringList({"wrtng"});
            // "Teh water is " is 13 characters, so the letters go in before the full stop. "Teh"
            // keeps its underline all the while.
            QTest::addRow("%s: before the final full stop", editor)
                << plain << QStringLiteral("Teh water is .") << 13 << QStringLiteral("godd") << QStringList({"Teh"})
                << QStringList({"Teh"}) << QStringList({"Teh", "godd"});
            // Offset 9 is the end of "water", so one letter turns a correct word into "waterx". It
            // must stay unmarked until the caret leaves it.
            QTest::addRow("%s: in the middle", editor)
                << plain << QStringLiteral("Teh water is good.") << 9 << QStringLiteral("x") << QStringList({"Teh"})
                << QStringList({"Teh"}) << QStringList({"Teh", "waterx"});
            // The blank at the end closes the word, so it is judged with the last key and not only
            // after Left.
            QTest::addRow("%s: a space ends the word", editor)
                << plain << QStringLiteral("the water is") << -1 << QStringLiteral(" wrtng ") << QStringList()
                << QStringList({"wrtng"}) << QStringList({"wrtng"});
        }
    }

    void wordBeingTyped()
    {
        QFETCH(bool, plain);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QStringList, eachLetter);
        QFETCH(QStringList, typedAll);
        QFETCH(QStringList, afterLeft);

        EditorUnderTest editor(plain);
        QWidget *edit = editor.widget();
        Highlighter *highlighter = editor.highlighter;
        QTextDocument *document = highlighter->document();
        document->setPlainText(text);
        edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(edit));
        QVERIFY(settle(highlighter));

        QTextCursor cursor(document);
        cursor.setPosition(caret < 0 ? text.size() : caret);
        if (plain)
            editor.plainEdit.setTextCursor(cursor);
        else
            editor.textEdit.setTextCursor(cursor);
        for (const QChar c : qAsConst(typed)) {
            QTest::keyClick(edit, c.toLatin1());
            // Checked after letters only: a blank may end a word and change what is underlined,
            // which the comparison after the loop covers.
            if (c.isLetter())
                QCOMPARE(underlinedWords(document), eachLetter);
        }
        QCOMPARE(underlinedWords(document), typedAll);
        QTest::keyClick(edit, Qt::Key_Left);
        // Left starts the 500 ms timer, so the result appears with a delay.
        QTRY_COMPARE(underlinedWords(document), afterLeft);
    }

    void setCurrentLanguage()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("das Haus ist gut"));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        QCOMPARE(highlighter->currentLanguage(), QStringLiteral("en_US"));
        QVERIFY(!underlinedWords(edit.document()).isEmpty());

        highlighter->setCurrentLanguage(QStringLiteral("de_DE"));
        QVERIFY(highlighter->spellCheckerFound());
        QCOMPARE(highlighter->currentLanguage(), QStringLiteral("de_DE"));
        // The language change schedules the pass by itself; the test does not call rehighlight().
        QVERIFY(rehighlightTimer(highlighter)->isActive());
        QVERIFY(settle(highlighter));
        QCOMPARE(underlinedWords(edit.document()), QStringList());
    }

    // A language the user picks is what the text is checked in from then
    // on: the next pass does not give the sentences their own languages.
    void pickedLanguageLasts()
    {
        // Stored before the highlighter is built. With detection on, each paragraph is checked in
        // its own language at first and neither has an underline.
        LexornTest::storedSettings().setValue(QStringLiteral("autodetectLanguage"), true);
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Wir sind hier und das ist gut.\nThe dog is here and there."));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        QCOMPARE(underlinedWords(edit.document()), QStringList());

        highlighter->setCurrentLanguage(QStringLiteral("de_DE"));
        QVERIFY(settle(highlighter));
        highlighter->rehighlight();
        QCOMPARE(highlighter->currentLanguage(), QStringLiteral("de_DE"));
        // Picking a language switches detection off as a side effect. That is what makes the
        // choice last through the next pass and leaves the English paragraph with underlines.
        QVERIFY(highlighter->autoDetectLanguageDisabled());
        QVERIFY(underlinedWords(edit.document()->findBlockByNumber(0)).isEmpty());
        QVERIFY(!underlinedWords(edit.document()->findBlockByNumber(1)).isEmpty());
    }

    void languageWithoutDictionary()
    {
        // The debug message below is issued only while its category is enabled. ignoreMessage()
        // also expects the message: the test fails if it does not come.
        QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.ui.debug=true"));
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("the wrold"));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));

        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"xx_XX\"");
        QTest::ignoreMessage(QtDebugMsg, "No dictionary for \" \"xx_XX\" \" staying with the current language.");
        QSignalSpy activeChanged(highlighter, &Highlighter::activeChanged);
        highlighter->setCurrentLanguage(QStringLiteral("xx_XX"));
        QLoggingCategory::setFilterRules(QString());
        // The current language stays English, but the highlighter reports that it has no
        // dictionary and goes idle, without announcing a change of its active state.
        QVERIFY(!highlighter->spellCheckerFound());
        QCOMPARE(highlighter->currentLanguage(), QStringLiteral("en_US"));
        QCOMPARE(activeChanged.count(), 0);

        idleUntilALanguageIsFound(edit, highlighter);
    }

    void noDictionaryAtConstruction()
    {
        if (!usesTestBackend())
            QSKIP("Only the test backend's dictionary can be taken away");
        const QString words = m_words.filePath(QStringLiteral("en_US.words"));
        const QString hidden = words + QStringLiteral(".hidden");
        QVERIFY(QFile::rename(words, hidden));
        // Without this the loader could hand out a speller it made earlier, and the missing file
        // would go unnoticed.
        Loader::openLoader()->clearSpellerCache();

        QTextEdit edit;
        edit.setPlainText(QStringLiteral("the wrold"));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *highlighter = new Highlighter(&edit, QColor());
        // Both results are kept in variables and the file is put back before anything is checked.
        // A failing check returns at once and would leave the later tests without their
        // dictionary.
        const bool found = highlighter->spellCheckerFound();
        const bool scheduled = rehighlightTimer(highlighter)->isActive();
        QVERIFY(QFile::rename(hidden, words));
        QVERIFY(!found);
        QVERIFY(!scheduled);
        idleUntilALanguageIsFound(edit, highlighter);
    }

    void suggestionLimit_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("expected");
        // "ay" is one edit away from eleven words of the test backend.
        QTest::newRow("cut to three") << 3 << 3;
        QTest::newRow("zero gives none") << 0 << 0;
        // A negative limit means no limit, while 0 really gives none.
        QTest::newRow("negative gives all") << -1 << 11;
        QTest::newRow("more than there are") << 20 << 11;
    }

    void suggestionLimit()
    {
        if (!usesTestBackend())
            QSKIP("The counts are those of the test backend's list");
        QFETCH(int, max);
        QFETCH(int, expected);

        QTextEdit edit;
        auto *highlighter = new Highlighter(&edit, QColor());
        const QStringList all = highlighter->suggestionsForWord(QStringLiteral("ay"), -1);
        const QStringList limited = highlighter->suggestionsForWord(QStringLiteral("ay"), max);
        QCOMPARE(limited.size(), expected);
        // Limiting cuts the list at the end and keeps its order, so the result equals the first
        // entries of the unlimited one.
        QCOMPARE(limited, all.mid(0, expected));
    }

    void suggestionsFromTheBackend()
    {
        QTextEdit edit;
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(highlighter->isWordMisspelled(QStringLiteral("wrold")));
        QVERIFY(!highlighter->isWordMisspelled(QStringLiteral("world")));
        QVERIFY(highlighter->suggestionsForWord(QStringLiteral("wrold"), -1).contains(QStringLiteral("world")));
        QCOMPARE(highlighter->suggestionsForWord(QStringLiteral("wrold"), 1).size(), 1);
    }

    void suggestionsUseTheCachedLanguage()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Das Hau ist gut. The wrold is good."));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        const QTextBlock block = edit.document()->firstBlock();
        auto *cache = new LanguageCache;
        // "Das Hau ist gut. " with its blank takes 0 to 16 and the second sentence the 18
        // characters from 17. Cursor position 5 thus falls in the German entry and 25 in the one
        // without a language.
        cache->sentenceLanguages.insert({0, 17}, QStringLiteral("de_DE"));
        cache->sentenceLanguages.insert({17, 18}, QString());
        // The block takes ownership of the cache and drops the data it had before.
        edit.document()->firstBlock().setUserData(cache);

        // No language recorded at the cursor: the highlighter's own.
        QTextCursor cursor(block);
        cursor.setPosition(25);
        QCOMPARE(highlighter->suggestionsForWord(QStringLiteral("wrold"), cursor, 5),
                 highlighter->suggestionsForWord(QStringLiteral("wrold"), 5));

        cursor.setPosition(5);
        const QStringList german = highlighter->suggestionsForWord(QStringLiteral("Hau"), cursor, -1);
        // The comparison is with a separate German speller, so it holds for any backend. The check
        // for a particular word runs with the test backend only.
        QCOMPARE(german, Lexorn::Speller(QStringLiteral("de_DE")).suggest(QStringLiteral("Hau")));
        if (usesTestBackend())
            QVERIFY(german.contains(QStringLiteral("Haus")));

        // Asking changes nothing of what the text is checked in.
        QCOMPARE(highlighter->currentLanguage(), QStringLiteral("en_US"));
        QVERIFY(highlighter->suggestionsForWord(QStringLiteral("Hau"), -1) != german);
    }

    void ignoreAndAddWords()
    {
        QTextEdit edit;
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(highlighter->isWordMisspelled(QStringLiteral("Wroldish")));
        highlighter->ignoreWord(QStringLiteral("Wroldish"));
        QVERIFY(!highlighter->isWordMisspelled(QStringLiteral("Wroldish")));

        highlighter->addWordToDictionary(QStringLiteral("Lexornish"));
        QVERIFY(!highlighter->isWordMisspelled(QStringLiteral("Lexornish")));
        // A second highlighter, made afterwards, knows the added word too: it went to the
        // dictionary and not just to the first highlighter.
        QTextEdit other;
        auto *second = new Highlighter(&other, QColor());
        QVERIFY(!second->isWordMisspelled(QStringLiteral("Lexornish")));
    }

    void plainAccessors()
    {
        QTextEdit edit;
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(highlighter->isActive());
        QVERIFY(!highlighter->automatic());
        QVERIFY(!highlighter->autoDetectLanguageDisabled());
        QVERIFY(!highlighter->intraWordEditing());
        highlighter->setAutoDetectLanguageDisabled(true);
        QVERIFY(highlighter->autoDetectLanguageDisabled());
        highlighter->setIntraWordEditing(true);
        QVERIFY(highlighter->intraWordEditing());

        QVERIFY(!highlighter->checkerEnabledByDefault());
        // Stored while the first highlighter exists. The test reads the new value through one
        // created afterwards.
        LexornTest::storedSettings().setValue(QStringLiteral("checkerEnabledByDefault"), true);
        QTextEdit other;
        QVERIFY((new Highlighter(&other, QColor()))->checkerEnabledByDefault());
    }

    void uppercaseWordsFollowTheSetting()
    {
        LexornTest::storedSettings().setValue(QStringLiteral("checkUppercase"), false);
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("the WROLD and Wrold"));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        // "WROLD" is skipped because it is all capitals; a capital at the start alone does not
        // exempt "Wrold".
        QCOMPARE(underlinedWords(edit.document()), QStringList({"Wrold"}));
    }

    void detectedLanguagesAreCached()
    {
        LexornTest::storedSettings().setValue(QStringLiteral("autodetectLanguage"), true);
        const QString text = QStringLiteral("The water is good. Das Wasser ist gutt.");
        const auto spans = sentenceSpans(text);
        // The later lines address the first and the second span directly, so the text has to split
        // into exactly two sentences.
        QCOMPARE(spans.size(), 2);

        QTextEdit edit;
        edit.setPlainText(text);
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        LanguageCache *cache = cacheOf(edit.document()->firstBlock());
        QVERIFY(cache);
        QCOMPARE(cache->sentenceLanguages.keys().toVector(), spans);

        // A recorded language is used as it is; an empty one makes the pass
        // skip the sentence.
        cache->sentenceLanguages[spans.at(0)] = QStringLiteral("de_DE");
        cache->sentenceLanguages[spans.at(1)] = QString();
        highlighter->rehighlight();
        QStringList underlined = underlinedWords(edit.document());
        QVERIFY2(underlined.contains(QStringLiteral("water")), qPrintable(underlined.join(QLatin1Char(' '))));
        QVERIFY(!underlined.contains(QStringLiteral("gutt")));
        QCOMPARE(highlighter->currentLanguage(), QStringLiteral("de_DE"));

        // With detection disabled the speller's own language applies to all.
        highlighter->setAutoDetectLanguageDisabled(true);
        highlighter->rehighlight();
        underlined = underlinedWords(edit.document());
        QVERIFY(underlined.contains(QStringLiteral("water")));
        QVERIFY(underlined.contains(QStringLiteral("gutt")));
        QVERIFY(!underlined.contains(QStringLiteral("Wasser")));
    }

    void pastedSentenceIsCheckedInItsOwnLanguage_data()
    {
        QTest::addColumn<QString>("documentOf");
        QTest::newRow("QTextEdit") << QStringLiteral("QTextEdit");
        QTest::newRow("QPlainTextEdit") << QStringLiteral("QPlainTextEdit");
        QTest::newRow("document set later") << QStringLiteral("setDocument");
    }

    void pastedSentenceIsCheckedInItsOwnLanguage()
    {
        QFETCH(QString, documentOf);
        LexornTest::storedSettings().setValue(QStringLiteral("autodetectLanguage"), true);
        // The same (start, length) as cache key.
        const QString german = QStringLiteral("Das ist gut und das Haus ist sehr gut.");
        const QString english = QStringLiteral("This is good and the water is so good.");
        // Both sentences are 38 characters long and share the cache key (0, 38). An entry that
        // outlived the paste would have the English text checked as German.
        QCOMPARE(english.size(), german.size());

        QTextEdit edit;
        QPlainTextEdit plainEdit;
        QTextDocument other;
        // Gives the document its layout now. One that no editor shows has none until somebody asks
        // for it.
        other.documentLayout();
        const bool plain = documentOf == QLatin1String("QPlainTextEdit");
        Highlighter *highlighter = plain ? new Highlighter(&plainEdit, QColor()) : new Highlighter(&edit, QColor());
        if (documentOf == QLatin1String("setDocument"))
            highlighter->setDocument(&other);
        QTextDocument *document = highlighter->document();
        document->setPlainText(german);
        QVERIFY(settle(highlighter));
        QCOMPARE(cacheOf(document->firstBlock())->sentenceLanguages.value({0, german.size()}),
                 QStringLiteral("de_DE"));

        // What a paste over the selected text does; Qt checks the block again
        // within the change.
        QTextCursor cursor(document);
        cursor.select(QTextCursor::Document);
        // Inserting over a selection removes and inserts in one change. The results are read
        // directly afterwards, without settle(), so the language must already have been detected
        // anew by then.
        cursor.insertText(english);
        QCOMPARE(underlinedWords(document), QStringList());
        QCOMPARE(cacheOf(document->firstBlock())->sentenceLanguages.value({0, english.size()}),
                 QStringLiteral("en_US"));
    }

    void foreignUserDataIsReplaced()
    {
        LexornTest::storedSettings().setValue(QStringLiteral("autodetectLanguage"), true);
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("The water is good."));
        // An object of Qt's base class is not a LanguageCache, so the highlighter cannot use it
        // and has to put its own in its place.
        edit.document()->firstBlock().setUserData(new QTextBlockUserData);
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        QVERIFY(cacheOf(edit.document()->firstBlock()));
    }

    void contentsChangeInvalidatesCaches_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        // For each block after the edit, in order: its seeded keys left.
        QTest::addColumn<QStringList>("left");

        // Each of the five paragraphs "Aaaa aaaa. Bbbb bbbb." is seeded with
        // the entries (0, 10) and (11, 10).
        const QString all = QStringLiteral("0,10 11,10");
        // Offset 15 lies inside the second sentence, (11, 10). Its entry goes, while the first
        // one, which ends at 10, stays.
        QTest::newRow("typing in a second sentence")
            << 1 << 15 << 0 << QStringLiteral("x") << QStringList {"0,10", all, all, all};
        // Offset 10 is the end of the first sentence, so that entry goes. The second is untouched
        // by the edit and moves from 11 to 12 with its text.
        QTest::newRow("typing where a sentence ends, the next one moves along")
            << 1 << 10 << 0 << QStringLiteral("x") << QStringList {"12,10", all, all, all};
        // Three line breaks turn the paragraph into four. The first part keeps its untouched
        // sentence, the three new paragraphs start empty, and the three after them keep both
        // entries.
        QTest::newRow("several paragraphs inserted") << 1 << 15 << 0 << QStringLiteral("One.\nTwo.\nThree.\nFour")
                                                     << QStringList {"0,10", "", "", "", all, all, all};
        // A paragraph takes 22 positions with its break. Offset 3 plus 40 is 43, which is 22 + 21,
        // the end of the next paragraph. The two merge into one that has lost its entries, and two
        // untouched paragraphs follow.
        QTest::newRow("paragraphs removed") << 1 << 3 << 40 << QString() << QStringList {"", all, all};
    }

    void contentsChangeInvalidatesCaches()
    {
        QFETCH(int, block);
        QFETCH(int, offset);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        QFETCH(QStringList, left);

        QTextEdit edit;
        edit.setPlainText(
            QVector<QString>(5, QStringLiteral("Aaaa aaaa. Bbbb bbbb.")).toList().join(QLatin1Char('\n')));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        // Seed every paragraph with entries the highlighter never writes
        // itself (detection is off), so that only invalidation removes them.
        for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next()) {
            // A checked block has a cache even with detection off, although no languages are
            // recorded in it.
            LanguageCache *cache = cacheOf(b);
            QVERIFY(cache);
            cache->sentenceLanguages.insert({0, 10}, QStringLiteral("de_DE"));
            cache->sentenceLanguages.insert({11, 10}, QStringLiteral("de_DE"));
        }

        const QTextBlock edited = edit.document()->findBlockByNumber(block);
        QTextCursor cursor(edited);
        cursor.setPosition(edited.position() + offset);
        // For a removal of 0 the anchor and the position coincide, and the insertion replaces
        // nothing.
        cursor.setPosition(edited.position() + offset + removed, QTextCursor::KeepAnchor);
        cursor.insertText(inserted);

        QStringList keysLeft;
        for (QTextBlock b = edit.document()->findBlockByNumber(block); b.isValid(); b = b.next()) {
            QStringList keys;
            // A block without a cache and one with an empty cache both give an empty string here,
            // so the rows do not tell them apart.
            if (const LanguageCache *cache = cacheOf(b)) {
                for (auto it = cache->sentenceLanguages.cbegin(); it != cache->sentenceLanguages.cend(); ++it)
                    keys.append(QStringLiteral("%1,%2").arg(it.key().first).arg(it.key().second));
            }
            keysLeft.append(keys.join(QLatin1Char(' ')));
        }
        // Read directly after the edit, as the entries have to be corrected while the change is
        // being processed.
        QCOMPARE(keysLeft, left);
        // Blocks before the edit keep theirs.
        QCOMPARE(cacheOf(edit.document()->firstBlock())->sentenceLanguages.size(), 2);
    }

    void setDocumentFollowsTheNewDocument()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("the water"));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));

        QTextDocument other;
        other.documentLayout();
        other.setPlainText(QStringLiteral("teh time"));
        highlighter->setDocument(&other);
        QCOMPARE(highlighter->document(), &other);
        QTRY_COMPARE(underlinedWords(&other), QStringList({"teh"}));

        // The new document's edits reach the caches of its own blocks only.
        LanguageCache *cache = cacheOf(other.firstBlock());
        QVERIFY(cache);
        cache->sentenceLanguages.insert({0, 8}, QStringLiteral("de_DE"));
        LanguageCache *old = cacheOf(edit.document()->firstBlock());
        QVERIFY(old);
        old->sentenceLanguages.insert({0, 9}, QStringLiteral("de_DE"));
        // An edit at the start of the old document would have removed its entry (0, 9) if the
        // highlighter still listened there.
        QTextCursor(edit.document()).insertText(QStringLiteral("x"));
        QCOMPARE(old->sentenceLanguages.size(), 1);
        QTextCursor(&other).insertText(QStringLiteral("x"));
        // The same edit in the new document falls inside (0, 8) and has to remove that entry.
        QCOMPARE(cacheOf(other.firstBlock())->sentenceLanguages.size(), 0);
    }


    // A pass in slices, with edits and changes while it runs, ends with the
    // formats a synchronous pass over the whole document gives.
    void slicedPassEqualsSynchronousPass_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<Action>("action");

        // Returns an action to be run later, once the pass is under way, so number, offset and
        // keys are captured by value. A negative offset means the end of the paragraph; length()
        // counts the paragraph break, hence the - 1.
        const auto typeAt = [](int number, int offset, const QString &keys) {
            return Action([=](QWidget *edit, Highlighter *highlighter) {
                const QTextBlock block = paragraph(highlighter, number);
                const int at = block.position() + (offset < 0 ? block.length() - 1 : offset);
                select(edit, at, at);
                QTest::keyClicks(edit, keys);
            });
        };
        const QList<QPair<const char *, Action>> actions {
            {"typing at the end of paragraphs",
             [=](QWidget *edit, Highlighter *highlighter) {
                 typeAt(5, -1, QStringLiteral(" wrold teh"))(edit, highlighter);
                 // The two edits lie far apart, near the start and near the end of the 3000
                 // paragraphs.
                 typeAt(2500, -1, QStringLiteral(" wroldd"))(edit, highlighter);
             }},
            {"typing in the middle of a paragraph", typeAt(2000, 6, QStringLiteral("xq"))},
            {"typing at the start of a paragraph", typeAt(1500, 0, QStringLiteral("Teh "))},
            {"pasting over several paragraphs",
             [](QWidget *edit, Highlighter *highlighter) {
                 // The selection contains three paragraph breaks and the pasted text two, so all
                 // later paragraphs move up by one while the pass is running.
                 select(edit, paragraph(highlighter, 1000).position() + 4, paragraph(highlighter, 1003).position() + 9);
                 QGuiApplication::clipboard()->setText(QStringLiteral("helo water\nthe wrold is\ngood teh"));
                 QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
             }},
            {"deleting a paragraph break",
             [](QWidget *edit, Highlighter *highlighter) {
                 // Backspace at the start of a paragraph joins it to the one before.
                 const int at = paragraph(highlighter, 1200).position();
                 select(edit, at, at);
                 QTest::keyClick(edit, Qt::Key_Backspace);
             }},
            {"splitting a paragraph",
             [](QWidget *edit, Highlighter *highlighter) {
                 const int at = paragraph(highlighter, 1800).position() + 9;
                 select(edit, at, at);
                 QTest::keyClick(edit, Qt::Key_Return);
             }},
            {"a language change",
             [](QWidget *, Highlighter *highlighter) { highlighter->setCurrentLanguage(QStringLiteral("de_DE")); }},
            // Accepted for the rest of the process: no other test uses it.
            {"Ignore, as the menu does it",
             [](QWidget *, Highlighter *highlighter) {
                 highlighter->ignoreWord(QStringLiteral("speling"));
                 highlighter->slotRehighlight();
             }},
        };
        for (const bool plain : {false, true}) {
            for (const auto &action : actions)
                QTest::addRow("%s: %s", plain ? "QPlainTextEdit" : "QTextEdit", action.first) << plain << action.second;
        }
    }

    void slicedPassEqualsSynchronousPass()
    {
        QFETCH(bool, plain);
        QFETCH(Action, action);

        EditorUnderTest editor(plain);
        QWidget *edit = editor.widget();
        Highlighter *highlighter = editor.highlighter;
        highlighter->document()->setPlainText(longText());
        QVERIFY(settle(highlighter));
        // Two empty lists would compare equal in the end, so the text must have underlines to
        // begin with.
        QVERIFY(!underlines(highlighter->document()).isEmpty());

        startWholePass(highlighter);
        action(edit, highlighter);
        QVERIFY(settle(highlighter));
        // Has to be read before the direct pass below, which overwrites the formats with the
        // reference result.
        const QStringList sliced = underlines(highlighter->document());
        highlighter->rehighlight();
        QCOMPARE(sliced, underlines(highlighter->document()));
    }

    // In a long paragraph a keystroke checks the sentences around it again
    // and keeps what was found for the others: a verdict planted in a far
    // sentence survives the edit, and only that differs from a synchronous
    // pass afterwards.
    void longParagraphKeepsTheSentencesAwayFromAnEdit_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        // Where the keys go, from the paragraph's middle full stop.
        QTest::addColumn<int>("offset");

        for (const bool plain : {false, true}) {
            const char *editor = plain ? "QPlainTextEdit" : "QTextEdit";
            // Three characters before the full stop, within the last word of the sentence.
            QTest::addRow("%s: a letter inside a word", editor) << plain << int(Qt::Key_X) << "x" << -3;
            // The caret stands behind the full stop, and Backspace removes it, which takes away
            // the boundary between two sentences.
            QTest::addRow("%s: a full stop taken out", editor) << plain << int(Qt::Key_Backspace) << "" << 1;
            // A full stop ahead of the existing one ends a sentence earlier than before.
            QTest::addRow("%s: a sentence ended", editor) << plain << int(Qt::Key_Period) << "." << -6;
            // One character past the full stop is the blank, and two past it the next sentence
            // begins, so the new blank goes directly in front of its first letter.
            QTest::addRow("%s: a space before a sentence", editor) << plain << int(Qt::Key_Space) << " " << 2;
        }
    }

    void longParagraphKeepsTheSentencesAwayFromAnEdit()
    {
        QFETCH(bool, plain);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, offset);

        EditorUnderTest editor(plain);
        QWidget *edit = editor.widget();
        Highlighter *highlighter = editor.highlighter;
        const QString line = longLine(600);
        QVERIFY(line.size() > 20000);
        highlighter->document()->setPlainText(line);
        QVERIFY(settle(highlighter));

        // A correct word called misspelled, in a sentence near either end.
        LanguageCache *cache = cacheOf(highlighter->document()->firstBlock());
        QVERIFY(cache);
        QVERIFY(cache->sentences.size() > 100);
        QVector<QPair<int, int>> planted;
        // The tenth sentence from either end is far from the edit in the middle, so its verdicts
        // should be kept. More than 100 sentences are required above for that distance.
        for (const int index : {10, int(cache->sentences.size()) - 10}) {
            LanguageCache::Sentence &sentence = cache->sentences[index];
            const auto correct = std::find_if(sentence.words.begin(), sentence.words.end(),
                                              [](const LanguageCache::Word &word) { return !word.misspelled; });
            QVERIFY(correct != sentence.words.end());
            correct->misspelled = true;
            // A word's start is relative to its sentence and the sentence's to the paragraph;
            // their sum is the position that underlines() reports.
            planted.append({sentence.start + correct->start, correct->length});
        }

        // The first full stop in the second half of the text.
        const int middle = line.indexOf(QLatin1Char('.'), line.size() / 2);
        select(edit, middle + offset, middle + offset);
        QTest::keyClick(edit, Qt::Key(key), Qt::NoModifier);
        // Confirms that the key went in where the row meant it to. Backspace leaves no character
        // to look for and has an empty text.
        if (!text.isEmpty())
            QCOMPARE(highlighter->document()->firstBlock().text().mid(middle + offset, 1), text);
        // Moves the caret away, so the edited word counts as finished and is judged.
        QTest::keyClick(edit, Qt::Key_End);
        QVERIFY(settle(highlighter));
        QStringList sliced = underlines(highlighter->document());
        // The change in length: 1 for an inserted character, -1 for Backspace. length() includes
        // the paragraph break, which the line's own size does not.
        const int shift = highlighter->document()->firstBlock().length() - 1 - line.size();
        for (const auto &word : qAsConst(planted)) {
            // Only the planted word behind the edit has moved along with the text.
            const QString found =
                QStringLiteral("0:%1+%2").arg(word.first + (word.first > middle ? shift : 0)).arg(word.second);
            // Removing the entry proves that the planted verdict survived. What remains has to
            // equal the direct pass, which judges the two words correctly again.
            QVERIFY2(sliced.removeOne(found), qPrintable(found));
        }
        highlighter->rehighlight();
        QCOMPARE(sliced, underlines(highlighter->document()));
    }

    // A word accepted anywhere in the process reaches this highlighter's
    // dictionaries through the Loader; the verdicts kept with its blocks are
    // then judged again, in a sliced pass that ends as a synchronous one.
    void wordAcceptedElsewhereLosesItsUnderline_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("personal");
        QTest::addColumn<bool>("byHighlighter");
        // A word of its own per row: accepted words last for the process.
        QTest::newRow("ignored in another highlighter") << QStringLiteral("blorvex") << false << true;
        QTest::newRow("added in another highlighter") << QStringLiteral("quenbit") << true << true;
        // As the dialog accepts words.
        QTest::newRow("ignored through a speller") << QStringLiteral("zindle") << false << false;
        QTest::newRow("added through a speller") << QStringLiteral("fratchet") << true << false;
    }

    void wordAcceptedElsewhereLosesItsUnderline()
    {
        QFETCH(QString, word);
        QFETCH(bool, personal);
        QFETCH(bool, byHighlighter);

        QTextEdit edit;
        edit.setPlainText(longText() + QStringLiteral("\nthe %1 dog is here.\nthe time and %1.").arg(word));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        const QStringList before = underlinedWords(edit.document());
        // Once in each of the two paragraphs appended to the long text; arg() replaces the marker
        // wherever it occurs.
        QCOMPARE(before.count(word), 2);

        if (byHighlighter) {
            QPlainTextEdit otherEdit;
            // Declared after its edit, so it is destroyed first and has left the edit's children
            // before the edit deletes them.
            Highlighter other(&otherEdit, QColor());
            if (personal)
                other.addWordToDictionary(word);
            else
                other.ignoreWord(word);
        } else {
            Lexorn::Speller speller(QStringLiteral("en_US"));
            QVERIFY(personal ? speller.addToPersonal(word) : speller.addToSession(word));
        }
        // settle() does not wait for work that nobody has scheduled, so accepting the word has to
        // have set the new pass going by now.
        QVERIFY(settle(highlighter));
        const QStringList after = underlinedWords(edit.document());
        QCOMPARE(after.count(word), 0);
        // Exactly the two underlines of the accepted word are gone; the other misspelled words
        // kept theirs.
        QCOMPARE(after.size(), before.size() - 2);
        const QStringList sliced = underlines(edit.document());
        highlighter->rehighlight();
        QCOMPARE(underlines(edit.document()), sliced);
    }

    // A word another process adds to the personal list (the lexorn tool, as
    // a user runs it) loses its underline in a running highlighter.
    void wordAddedByAnotherProcessLosesItsUnderline()
    {
#ifndef LEXORN_TOOL
        QSKIP("Built without the lexorn tool.");
#else
        const QString word = QStringLiteral("plorbish");
        QTextEdit edit;
        edit.setPlainText(longText(600) + QStringLiteral("\nthe %1 dog is here.").arg(word));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        QVERIFY(underlinedWords(edit.document()).contains(word));

        // The tool stores where this process, in Qt's test mode, reads.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Test mode redirects the standard paths in this process only. The tool learns of them
        // through the environment, or it would write to the user's real word list and this process
        // would see no change.
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(LEXORN_TOOL), {QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("en_US"), word});
        // Also false when the tool could not be started at all.
        QVERIFY(tool.waitForFinished(60000));
        QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, tool.readAllStandardError());
        // Nothing is scheduled here until the change made by the other process is noticed, so
        // settle() could return too early. The test polls for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!underlinedWords(edit.document()).contains(word), 20000);
        QVERIFY(settle(highlighter));
        const QStringList sliced = underlines(edit.document());
        QVERIFY(!sliced.isEmpty());
        highlighter->rehighlight();
        QCOMPARE(underlines(edit.document()), sliced);
#endif
    }

    // A caller's rehighlight() checks every word again, however long the
    // paragraph: none of the verdicts kept with it survives.
    void rehighlightChecksEveryWordAgain()
    {
        QTextEdit edit;
        // All 3000 sentences form a single paragraph, so every remembered verdict sits in the
        // cache of one block.
        edit.setPlainText(longLine(3000));
        auto *highlighter = new Highlighter(&edit, QColor());
        QVERIFY(settle(highlighter));
        const QStringList found = underlines(edit.document());
        QVERIFY(!found.isEmpty());

        LanguageCache *cache = cacheOf(edit.document()->firstBlock());
        QVERIFY(cache);
        for (LanguageCache::Sentence &sentence : cache->sentences) {
            // Turns each remembered verdict around. A single one that was reused would add or
            // remove an underline compared with the first result.
            for (LanguageCache::Word &word : sentence.words)
                word.misspelled = !word.misspelled;
        }
        highlighter->rehighlight();
        QCOMPARE(underlines(edit.document()), found);
    }

    // Words typed while a pass runs, where it has been and where it has not
    // been yet, are judged once the user leaves them.
    void typingDuringAPassLeavesNoWordUnexamined_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::newRow("QTextEdit") << false;
        QTest::newRow("QPlainTextEdit") << true;
    }

    void typingDuringAPassLeavesNoWordUnexamined()
    {
        QFETCH(bool, plain);

        EditorUnderTest editor(plain);
        QWidget *edit = editor.widget();
        Highlighter *highlighter = editor.highlighter;
        highlighter->document()->setPlainText(longText());
        QVERIFY(settle(highlighter));

        // Going to German and back leaves verdicts of the other language with the blocks, so the
        // English pass has the whole text to judge and cannot finish within one slice.
        highlighter->setCurrentLanguage(QStringLiteral("de_DE"));
        QVERIFY(settle(highlighter));
        highlighter->setCurrentLanguage(QStringLiteral("en_US"));
        highlighter->slotRehighlight();
        QVERIFY(busy(highlighter));
        // The first, a middle and the last of the 3000 paragraphs, so that the typing meets the
        // pass at different stages.
        const QVector<int> typedInto {0, 1500, 2999};
        for (const int number : typedInto) {
            const QTextBlock block = paragraph(highlighter, number);
            select(edit, block.position() + block.length() - 1, block.position() + block.length() - 1);
            // The blank separates the new word from the full stop before it, and Left then marks
            // the word as finished while work may still be pending.
            QTest::keyClicks(edit, QStringLiteral(" qzwx"));
            QTest::keyClick(edit, Qt::Key_Left);
        }
        QVERIFY(settle(highlighter));
        for (const int number : typedInto)
            QVERIFY2(underlinedWords(paragraph(highlighter, number)).contains(QStringLiteral("qzwx")),
                     qPrintable(QString::number(number)));
        const QStringList sliced = underlines(highlighter->document());
        highlighter->rehighlight();
        QCOMPARE(sliced, underlines(highlighter->document()));
    }

    // What goes away while a pass runs leaves nothing behind that the pass
    // would touch: run under the sanitizers.
    void goingAwayMidPass_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("what");
        for (const bool plain : {false, true}) {
            const char *editor = plain ? "QPlainTextEdit" : "QTextEdit";
            for (const char *what : {"the edit", "the document", "another document"})
                QTest::addRow("%s: %s", editor, what) << plain << QString::fromLatin1(what);
        }
    }

    void goingAwayMidPass()
    {
        QFETCH(bool, plain);
        QFETCH(QString, what);

        auto *textEdit = new QTextEdit;
        auto *plainEdit = new QPlainTextEdit;
        // Both editors are owned here, the one under test and the one the row does not use. edit
        // can thus be destroyed early, and the other goes at the end of the test.
        std::unique_ptr<QWidget> edit(plain ? static_cast<QWidget *>(plainEdit) : textEdit);
        std::unique_ptr<QWidget> unused(plain ? static_cast<QWidget *>(textEdit) : plainEdit);
        // Belongs to its edit and turns null when the edit is destroyed, which the checks below
        // rely on.
        QPointer<Highlighter> highlighter = plain ? new Highlighter(plainEdit, QColor()) : new Highlighter(textEdit, QColor());
        // Laid out as the edit's own document is.
        auto *document = new QTextDocument;
        if (plain)
            document->setDocumentLayout(new QPlainTextDocumentLayout(document));
        else
            document->documentLayout();
        document->setPlainText(longText());
        highlighter->setDocument(document);
        QVERIFY(settle(highlighter));
        startWholePass(highlighter);

        QTextDocument other;
        if (what == QLatin1String("the edit")) {
            edit.reset();
            QVERIFY(highlighter.isNull());
        } else if (what == QLatin1String("the document")) {
            delete document;
            // Set to null so that the later checks skip the document and the delete at the end
            // does nothing.
            document = nullptr;
            QCOMPARE(highlighter->document(), nullptr);
        } else {
            // A document of 200 paragraphs replaces the one whose pass is half done; the new one
            // has to be checked from the start.
            other.setPlainText(longText(200));
            highlighter->setDocument(&other);
        }
        // Turns the event loop for a while, so that a slice left over from the interrupted pass
        // would run now and touch what is gone.
        QTest::qWait(100);
        if (highlighter) {
            QVERIFY(settle(highlighter));
            // The old document is left alone, the new one checked in full.
            if (document) {
                // Leaving a document takes the underlines off it, and the edit below shows that
                // its text is no longer checked.
                QVERIFY(underlines(document).isEmpty());
                QTextCursor(document).insertText(QStringLiteral("wrold "));
                QVERIFY(underlines(document).isEmpty());
            }
            if (highlighter->document() == &other) {
                const QStringList sliced = underlines(&other);
                QVERIFY(!sliced.isEmpty());
                highlighter->rehighlight();
                QCOMPARE(sliced, underlines(&other));
            }
        }
        delete document;
    }

    // The rule decides on every word of the document, counted once, as a
    // synchronous pass over it counts them: also when it is asked while a
    // pass runs.
    void tooManyErrorsAfterASlicedPass_data()
    {
        QTest::addColumn<int>("misspelledPerTen");
        QTest::addColumn<int>("countLimit");
        QTest::addColumn<int>("percentLimit");
        QTest::addColumn<bool>("active");

        // Each text has 3000 paragraphs of ten words, 30000 in all. Six in ten gives 18000
        // misspelled words, or 60 percent, over both limits.
        QTest::newRow("six in ten, over both limits") << 6 << 100 << 50 << false;
        QTest::newRow("four in ten, under the share") << 4 << 100 << 50 << true;
        // Exactly 50 percent counts as reached, so checking is switched off.
        QTest::newRow("five in ten, at the share") << 5 << 100 << 50 << false;
        // All 30000 words are misspelled, but that is short of the count of 100000, so the share
        // does not matter.
        QTest::newRow("every word, under the count") << 10 << 100000 << 0 << true;
    }

    void tooManyErrorsAfterASlicedPass()
    {
        QFETCH(int, misspelledPerTen);
        QFETCH(int, countLimit);
        QFETCH(int, percentLimit);
        QFETCH(bool, active);
        storeErrorLimits(countLimit, percentLimit);

        QStringList paragraphs;
        for (int i = 0; i < 3000; ++i)
            paragraphs << repeatedWords(QStringLiteral("wrold"), misspelledPerTen) + QLatin1Char(' ')
                    + repeatedWords(QStringLiteral("the"), 10 - misspelledPerTen);
        const QString text = paragraphs.join(QLatin1Char('\n'));

        // Asked at once, and after a pass over the whole document.
        QTextEdit synchronous;
        synchronous.setPlainText(text);
        auto *reference = new Highlighter(&synchronous, QColor());
        // The direct pass is complete when it returns, so the rule can be asked without waiting
        // and its answer serves as the reference.
        reference->rehighlight();
        reference->setAutomatic(true);
        QCOMPARE(reference->isActive(), active);

        // Asked while a pass in slices runs.
        QTextEdit sliced;
        sliced.setPlainText(text);
        auto *highlighter = new Highlighter(&sliced, QColor());
        QVERIFY(settle(highlighter));
        highlighter->setCurrentLanguage(QStringLiteral("de_DE"));
        QVERIFY(settle(highlighter));
        highlighter->setCurrentLanguage(QStringLiteral("en_US"));
        highlighter->slotRehighlight();
        QVERIFY(busy(highlighter));
        // The rule must not decide on the part counted so far. The answer is read after settle(),
        // when the pass has been over the whole text.
        highlighter->setAutomatic(true);
        QVERIFY(settle(highlighter));
        QCOMPARE(highlighter->isActive(), active);
    }

    // Made without a dictionary, the highlighter reads the stored limits
    // once a language has one: with limits of 0, every text has too many.
    void errorLimitsAreReadOnceADictionaryIsFound()
    {
        if (!usesTestBackend())
            QSKIP("Only the test backend's dictionary can be taken away");
        storeErrorLimits(5, 40);
        const QString words = m_words.filePath(QStringLiteral("en_US.words"));
        const QString hidden = words + QStringLiteral(".hidden");
        QVERIFY(QFile::rename(words, hidden));
        Loader::openLoader()->clearSpellerCache();

        QTextEdit edit;
        // 4 of 20 words are misspelled: one short of the count of 5, and 20 percent against the
        // limit of 40. With limits of 0 the same text would switch checking off.
        edit.setPlainText(repeatedWords(QStringLiteral("the"), 16) + QLatin1Char(' ')
                          + repeatedWords(QStringLiteral("wrold"), 4));
        auto *highlighter = new Highlighter(&edit, QColor());
        const bool found = highlighter->spellCheckerFound();
        // Put back before the first check on the result, since a failing check would return and
        // leave the dictionary hidden.
        QVERIFY(QFile::rename(hidden, words));
        QVERIFY(!found);

        highlighter->setCurrentLanguage(QStringLiteral("en_US"));
        QVERIFY(highlighter->spellCheckerFound());
        QVERIFY(settle(highlighter));
        highlighter->setAutomatic(true);
        QVERIFY(highlighter->isActive());
    }

    // Switched off for too many errors, automatic mode switches checking on
    // again once the user has typed enough correct words.
    void automaticModeSwitchesCheckingBackOn()
    {
        storeErrorLimits(5, 50);
        QTextEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *highlighter = new Highlighter(&edit, QColor());
        highlighter->setAutomatic(true);
        QVERIFY(settle(highlighter));
        QSignalSpy activeChanged(highlighter, &Highlighter::activeChanged);

        // Ten words, all misspelled: over the count of 5 and the 50 percent, so the closing blank
        // leads to switching off.
        QTest::keyClicks(&edit, repeatedWords(QStringLiteral("wrold"), 10) + QLatin1Char(' '));
        QVERIFY(settle(highlighter));
        QVERIFY(!highlighter->isActive());
        QCOMPARE(activeChanged.count(), 1);
        QCOMPARE(activeChanged.takeFirst().first().toString(), tooManyErrors);

        // Afterwards 10 of 40 words are misspelled, 25 percent and below the limit. The
        // highlighter therefore has to keep counting what is typed while checking is off.
        QTest::keyClicks(&edit, repeatedWords(QStringLiteral("the"), 30) + QLatin1Char(' '));
        QVERIFY(settle(highlighter));
        QVERIFY(highlighter->isActive());
        // takeFirst() emptied the list above, so this counts the second change alone.
        QCOMPARE(activeChanged.count(), 1);
        QCOMPARE(activeChanged.takeFirst().first().toString(), checkingEnabled);
    }

    // Run on a real X server (see onxvfb.sh): the red wave is on screen
    // under the misspelled word and nowhere else.
    void underlineIsDrawnOnScreen()
    {
        // Other platforms cannot give a picture of the real screen, so the test is skipped there.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("Needs an X server");
        QTextEdit edit;
        QFont font = edit.font();
        // A large font makes the wave long and thick enough to be counted in pixels.
        font.setPixelSize(28);
        edit.setFont(font);
        edit.setPlainText(QStringLiteral("the wrold is"));
        edit.resize(360, 120);
        auto *highlighter = new Highlighter(&edit, QColor());
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QVERIFY(settle(highlighter));
        // Leaves time for the formats to be painted and shown before the picture is taken.
        QTest::qWait(200);

        const QImage shot = edit.screen()->grabWindow(edit.winId()).toImage();
        // When the variable names a file, the picture is kept there for a look by eye.
        const QString keep = QString::fromLocal8Bit(qgetenv("LEXORN_TEST_SCREENSHOT"));
        if (!keep.isEmpty())
            shot.save(keep);

        // The band of a word, from its first character to its end, from
        // the top of its line to a little below it.
        const auto band = [&](int from, int to) {
            QTextCursor cursor(edit.document());
            cursor.setPosition(from);
            const QRect start = edit.cursorRect(cursor);
            cursor.setPosition(to);
            const QRect end = edit.cursorRect(cursor);
            // cursorRect() is in viewport coordinates, while the picture shows the whole edit, so
            // the viewport's position is added.
            const QPoint offset = edit.viewport()->mapTo(&edit, QPoint(0, 0)) * shot.devicePixelRatio();
            // The wave is drawn below the letters, hence the six extra pixels under the line.
            return QRect(QPoint(start.left(), start.top()) + offset, QPoint(end.left(), end.bottom() + 6) + offset);
        };
        const auto redPixels = [&](const QRect &area) {
            int count = 0;
            // The band may reach past the picture and is cut to it; bottom() and right() of a
            // QRect belong to the rectangle, hence the inclusive comparison.
            for (int y = qMax(0, area.top()); y <= qMin(shot.height() - 1, area.bottom()); ++y) {
                for (int x = qMax(0, area.left()); x <= qMin(shot.width() - 1, area.right()); ++x) {
                    const QColor pixel = shot.pixelColor(x, y);
                    // Not pure red alone: pixels at the edge of the wave are blended with the
                    // background. Black text and the white background both fail the test.
                    if (pixel.red() > 160 && pixel.green() < 110 && pixel.blue() < 110)
                        ++count;
                }
            }
            return count;
        };
        // In "the wrold is" the misspelled word runs from 4 to 9, with "the" at 0 to 3 and "is" at
        // 10 to 12. Those two bands must be free of red.
        QVERIFY2(redPixels(band(4, 9)) > 20, qPrintable(QString::number(redPixels(band(4, 9)))));
        QCOMPARE(redPixels(band(0, 3)), 0);
        QCOMPARE(redPixels(band(10, 12)), 0);
    }

    void destroyedWithItsEdit()
    {
        auto *edit = new QTextEdit;
        QPointer<Highlighter> highlighter = new Highlighter(edit, QColor());
        // The text arrives after the highlighter was made and the edit is deleted without
        // settling, so the highlighter has to cope with going away early.
        edit->setPlainText(QStringLiteral("the wrold"));
        delete edit;
        QVERIFY(highlighter.isNull());
    }

private:
    // Holds the copied word lists for the whole run and is deleted with the test object. Tests
    // that hide a dictionary rename the file in here, so the originals stay untouched.
    QTemporaryDir m_words;
};

LEXORN_WIDGETS_TEST_MAIN(tst_Highlighter)

#include "tst_highlighter.moc"
