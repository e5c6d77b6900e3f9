/*
 * Checks what a right-click in a text edit under a SpellCheckDecorator brings up, and what
 * choosing an entry does to the text, the caret and the underlines. A typical test builds an
 * Editor, sets its text, attaches the decorator, starts a MenuRobot and only then clicks, because
 * a suggestions menu blocks the test until the robot closes it. After the click it compares what
 * the robot wrote down with the state of the edit. Tests that depend on finished highlighting call
 * settle() or retry until the underlines are there. Ignored and added words outlast a test, so the
 * tests that create them use words of their own.
 */
#include "asyoutypetest.h"
#include "languagecache_p.h"

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornWidgets/highlighter.h>
#include <LexornWidgets/spellcheckdecorator.h>

#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

#include <algorithm>

#include <functional>
#include <memory>

using Lexorn::Highlighter;
using Lexorn::LanguageCache;
using Lexorn::Loader;
using Lexorn::SpellCheckDecorator;
using namespace AsYouTypeTest;

namespace {

// A QTextEdit or a QPlainTextEdit, driven alike.
class Editor
{
public:
    // Creates exactly one of the two edits. The typed pointer that stays null tells the other
    // methods which kind they are dealing with.
    explicit Editor(bool plain)
    {
        if (plain) {
            plainTextEdit = new QPlainTextEdit;
            widget.reset(plainTextEdit);
        } else {
            textEdit = new QTextEdit;
            widget.reset(textEdit);
        }
        widget->resize(400, 200);
        // Positions and points mean something only once the text is laid out.
        widget->show();
        exposed = QTest::qWaitForWindowExposed(widget.get());
    }

    // The decorator becomes a child of the edit, so callers may drop the returned pointer: it is
    // deleted along with the widget.
    SpellCheckDecorator *decorate()
    {
        return textEdit ? new SpellCheckDecorator(textEdit) : new SpellCheckDecorator(plainTextEdit);
    }

    QTextDocument *document() const
    {
        return textEdit ? textEdit->document() : plainTextEdit->document();
    }

    QString text() const
    {
        return document()->toPlainText();
    }

    void setText(const QString &text)
    {
        if (textEdit)
            textEdit->setPlainText(text);
        else
            plainTextEdit->setPlainText(text);
    }

    QTextCursor textCursor() const
    {
        return textEdit ? textEdit->textCursor() : plainTextEdit->textCursor();
    }

    void setTextCursor(const QTextCursor &cursor)
    {
        if (textEdit)
            textEdit->setTextCursor(cursor);
        else
            plainTextEdit->setTextCursor(cursor);
    }

    // A point of the viewport on the character at position.
    QPoint pointAt(int position) const
    {
        // A cursor of its own leaves the caret and selection of the edit as they are. cursorRect()
        // answers in viewport coordinates, which is what the context-menu events below need.
        QTextCursor cursor(document());
        cursor.setPosition(position);
        const QRect rect = textEdit ? textEdit->cursorRect(cursor) : plainTextEdit->cursorRect(cursor);
        return rect.center();
    }

    QWidget *viewport() const
    {
        return widget->viewport();
    }

    // Owns the edit. The two typed pointers below refer to the same object without owning it, so
    // after widget.reset() no method of this class may be called.
    std::unique_ptr<QAbstractScrollArea> widget;
    bool exposed = false;
    QTextEdit *textEdit = nullptr;
    QPlainTextEdit *plainTextEdit = nullptr;
};

// Waits for the next popup menu, writes down its entries ("-" for a
// separator, "(disabled)" after a disabled entry) and the edit's selection
// while it is open, then chooses the entry named, or dismisses the menu.
class MenuRobot
{
public:
    // Has to exist before the click: while a suggestions menu is open the test function is
    // blocked, and only the timer gets to run. An empty choice means the menu is dismissed. The
    // editor is kept by reference and must outlive the robot, so tests declare it first.
    explicit MenuRobot(const Editor &editor, const QString &choice = QString())
        : m_editor(editor)
        , m_choice(choice)
    {
        m_poll.setInterval(10);
        // The connection needs no context object: the timer is a member, so it goes away together
        // with the robot the lambda points to.
        QObject::connect(&m_poll, &QTimer::timeout, [this] { look(); });
        m_poll.start();
    }

    // Tells a menu that never came from one without entries. A test must check it, retrying where
    // the menu does not block.
    bool seen = false;
    QStringList entries;
    QString selectionWhileOpen;

private:
    void look()
    {
        // Without an open popup menu the cast gives null and the next tick looks again, 10 ms
        // later.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before anything else, since the key click below may process events and a further
        // tick would record the entries twice. A robot therefore serves one menu, and each further
        // click needs a new one.
        m_poll.stop();
        seen = true;
        // Read before an entry is chosen, because a suggestion replaces the selected word.
        selectionWhileOpen = m_editor.textCursor().selectedText();
        QAction *chosen = nullptr;
        const auto actions = menu->actions();
        for (QAction *action : actions) {
            if (action->isSeparator()) {
                entries.append(QStringLiteral("-"));
                continue;
            }
            entries.append(action->isEnabled() ? action->text() : action->text() + QStringLiteral(" (disabled)"));
            // A disabled entry is written down but not chosen, even if its text matches. The menu
            // is then dismissed as if the entry were absent.
            if (!m_choice.isEmpty() && action->text() == m_choice && action->isEnabled())
                chosen = action;
        }
        if (chosen) {
            // Return on the active entry triggers it and also closes the menu, which ends the
            // modal loop. Calling trigger() on the action would leave the menu open and the test
            // blocked.
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    }

    const Editor &m_editor;
    const QString m_choice;
    QTimer m_poll;
};

// The entries the suggestions menu ends with.
const QStringList menuTail {QStringLiteral("-"), QStringLiteral("Ignore"), QStringLiteral("Add to Dictionary")};

// Right-clicks the character at position, as the edit's viewport sees it.
// A suggestions menu is modal: it is over when this returns.
void rightClick(Editor &editor, int position)
{
    // The event goes straight to the viewport, without a mouse press before it. Sending is
    // synchronous, so the event may live on the stack. The edit's own menu does not block, so a
    // test expecting that one has to wait for the robot with QTRY_VERIFY.
    const QPoint point = editor.pointAt(position);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, editor.viewport()->mapToGlobal(point));
    QApplication::sendEvent(editor.viewport(), &event);
}

// A right-click on the character at position as a user makes it: through
// the window, so that the edit and its highlighter see the mouse press and Qt
// turns it into the context-menu event.
void userRightClick(Editor &editor, int position)
{
    QWidget *window = editor.widget->window();
    // The click is delivered to the window, so the point is mapped from the viewport to the
    // window's coordinates.
    const QPoint point = editor.viewport()->mapTo(window, editor.pointAt(position));
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, point);
}

// Lets the highlighter run everything it scheduled: its re-highlight timer,
// the slices of a pass and what is queued behind them.
bool settle(const Highlighter *highlighter)
{
    // Polls until no timer that is a direct child of the highlighter is active, and gives up after
    // 60 seconds with false. The timers are looked up on each poll, so one created during a pass
    // counts as well.
    const bool idle = QTest::qWaitFor(
        [&] {
            const auto timers = highlighter->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
            return std::none_of(timers.cbegin(), timers.cend(), [](const QTimer *timer) { return timer->isActive(); });
        },
        60000);
    // Runs what the last timer left in the event queue. The result was taken before this, so it
    // speaks of the timers alone.
    QCoreApplication::processEvents();
    return idle;
}

// Has the decorator judge a right-click at position without any menu
// opening when it declines.
bool decoratorTakes(SpellCheckDecorator *decorator, Editor &editor, int position, QObject *receiver = nullptr)
{
    // Calls the filter directly, so a declined event ends here instead of reaching the edit. False
    // means the decorator leaves the click to the edit. Accepting would open a modal menu with no
    // robot to close it, so this suits clicks that are expected to be declined, as in every use
    // below.
    const QPoint point = editor.pointAt(position);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, editor.viewport()->mapToGlobal(point));
    return decorator->eventFilter(receiver ? receiver : editor.viewport(), &event);
}

// Fills the data table of the tests that run once for each kind of edit. The "plain" column is
// what the Editor constructor takes.
void addEditKinds()
{
    QTest::addColumn<bool>("plain");
    QTest::newRow("QTextEdit") << false;
    QTest::newRow("QPlainTextEdit") << true;
}

// Leaves paragraphs starting with "skip" unchecked. The test is a case-sensitive prefix match:
// "skip the wrold" is excluded, while "keep the wrold" is checked.
class SkippingDecorator : public SpellCheckDecorator
{
public:
    using SpellCheckDecorator::SpellCheckDecorator;

protected:
    bool isSpellCheckingEnabledForBlock(const QString &textBlock) const override
    {
        return !textBlock.startsWith(QLatin1String("skip"));
    }
};

} // namespace

// The test object: QtTest runs initTestCase() once and init() before each data row. If
// initTestCase() fails, no test function runs.
class tst_SpellCheckDecorator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The English texts below need this dictionary, so its absence stops the run here rather
        // than in each test.
        QVERIFY(Loader::openLoader()->languages().contains(QStringLiteral("en_US")));
    }

    void init()
    {
        storeDefaults();
    }

    void construction_data()
    {
        addEditKinds();
    }

    void construction()
    {
        QFETCH(bool, plain);
        Editor editor(plain);
        SpellCheckDecorator *decorator = editor.decorate();
        QCOMPARE(decorator->parent(), editor.widget.get());
        Highlighter *highlighter = decorator->highlighter();
        QVERIFY(highlighter);
        QCOMPARE(highlighter->parent(), editor.widget.get());
        QCOMPARE(highlighter->document(), editor.document());
        // Asking again has to give the same highlighter, not a new one for each call.
        QCOMPARE(decorator->highlighter(), highlighter);
    }

    void suggestionReplacesTheWord_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("word");
        // An o with a combining acute accent: one character, two code units.
        const QString combining = QStringLiteral("wro\u0301ld");
        QTest::newRow("QTextEdit") << false << QStringLiteral("wrold");
        QTest::newRow("QPlainTextEdit") << true << QStringLiteral("wrold");
        QTest::newRow("QTextEdit, combining mark") << false << combining;
        QTest::newRow("QPlainTextEdit, combining mark") << true << combining;
    }

    void suggestionReplacesTheWord()
    {
        QFETCH(bool, plain);
        QFETCH(QString, word);
        Editor editor(plain);
        editor.setText(QStringLiteral("the ") + word + QStringLiteral(" is here"));
        SpellCheckDecorator *decorator = editor.decorate();
        // Which suggestions exist depends on the installed backend. Without "world" among them the
        // robot would have nothing to choose, so the row is skipped rather than failed.
        if (!decorator->highlighter()->suggestionsForWord(word, -1).contains(QStringLiteral("world")))
            QSKIP("The backend does not suggest \"world\" for the word");

        MenuRobot robot(editor, QStringLiteral("world"));
        // Position 6 is the "o" in both spellings: the word starts at 4, after "the ".
        rightClick(editor, 6);
        QVERIFY(robot.seen);
        // The whole word must be selected, including the combining mark, or the replacement would
        // leave part of it behind.
        QCOMPARE(robot.selectionWhileOpen, word);
        QVERIFY(robot.entries.contains(QStringLiteral("world")));
        QCOMPARE(robot.entries.mid(robot.entries.size() - 3), menuTail);
        if (usesTestBackend())
            QCOMPARE(robot.entries.first(), QStringLiteral("world"));

        QCOMPARE(editor.text(), QStringLiteral("the world is here"));
        // The caret ends up right behind the new word: it starts at 4 and "world" has 5 letters,
        // which gives 9 for either spelling.
        QCOMPARE(editor.textCursor().position(), 9);
        QVERIFY(!editor.textCursor().hasSelection());
    }

    void readOnlyEditOffersNoReplacement_data()
    {
        addEditKinds();
    }

    void readOnlyEditOffersNoReplacement()
    {
        QFETCH(bool, plain);
        Editor editor(plain);
        editor.setText(QStringLiteral("the wrold is here"));
        if (plain)
            editor.plainTextEdit->setReadOnly(true);
        else
            editor.textEdit->setReadOnly(true);
        editor.decorate();

        // The robot asks for "world" although the menu must not offer it. It finds no such entry
        // and dismisses the menu, so the text has to stay unchanged.
        MenuRobot robot(editor, QStringLiteral("world"));
        rightClick(editor, 6);
        QVERIFY(robot.seen);
        // Without suggestions the separator goes too, which leaves "Ignore" and "Add to
        // Dictionary".
        QCOMPARE(robot.entries, menuTail.mid(1));
        QCOMPARE(editor.text(), QStringLiteral("the wrold is here"));
    }

    void atMostTenSuggestions()
    {
        if (!usesTestBackend())
            QSKIP("The count is that of the test backend's list");
        Editor editor(false);
        editor.setText(QStringLiteral("say ay now"));
        SpellCheckDecorator *decorator = editor.decorate();
        // The full list has 11 entries, one more than the menu may show, so the comparison below
        // fails if the limit is missing or the order changes.
        const QStringList all = decorator->highlighter()->suggestionsForWord(QStringLiteral("ay"), -1);
        QCOMPARE(all.size(), 11);

        MenuRobot robot(editor);
        rightClick(editor, 5);
        QCOMPARE(robot.entries, all.mid(0, 10) + menuTail);
        QCOMPARE(editor.text(), QStringLiteral("say ay now"));
    }

    void noSuggestions()
    {
        const QString word = QStringLiteral("Qxzqxzqxzqjj");
        Editor editor(false);
        editor.setText(QStringLiteral("the ") + word);
        SpellCheckDecorator *decorator = editor.decorate();
        if (!decorator->highlighter()->suggestionsForWord(word, -1).isEmpty())
            QSKIP("The backend has suggestions for the nonsense word");

        // Names the placeholder entry on purpose. It is disabled, so the robot does not choose it
        // and closes the menu.
        MenuRobot robot(editor, QStringLiteral("No suggestions for ") + word);
        rightClick(editor, 7);
        // The placeholder stands where the suggestions would be and is followed by the separator
        // and the two usual entries.
        QCOMPARE(robot.entries, QStringList {QStringLiteral("No suggestions for %1 (disabled)").arg(word)} + menuTail);
        QCOMPARE(editor.text(), QStringLiteral("the ") + word);
    }

    void correctWordShowsTheEditMenu_data()
    {
        addEditKinds();
    }

    void correctWordShowsTheEditMenu()
    {
        QFETCH(bool, plain);
        Editor editor(plain);
        editor.setText(QStringLiteral("the wrold is here"));
        SpellCheckDecorator *decorator = editor.decorate();
        // Position 14 is the first "e" of "here". A correct word is declined, so the edit goes on
        // to show its own menu.
        QVERIFY(!decoratorTakes(decorator, editor, 14));
        // The caret went to the click.
        QCOMPARE(editor.textCursor().position(), 14);
        QVERIFY(!editor.textCursor().hasSelection());

        // The second click, on "the", is a real event that reaches the edit, to see that its own
        // menu does open. "Ignore" appears in the suggestions menu and so tells the two apart.
        MenuRobot robot(editor);
        rightClick(editor, 1);
        QTRY_VERIFY(robot.seen);
        QVERIFY(!robot.entries.contains(QStringLiteral("Ignore")));
    }

    // A word is judged in the language cached for its own sentence, not in
    // that of the sentence the highlighter examined last.
    void wordIsJudgedInItsSentencesLanguage_data()
    {
        addEditKinds();
    }

    void wordIsJudgedInItsSentencesLanguage()
    {
        QFETCH(bool, plain);
        // Set before the decorator is made, so that the highlighter starts out with detection on.
        Lexorn::Speller().setAttribute(Lexorn::Speller::AutodetectLanguage, true);
        Editor editor(plain);
        const QString text = QStringLiteral("the dog is very old. Das Haus ist gut und alt.");
        editor.setText(text);
        Highlighter *highlighter = editor.decorate()->highlighter();
        QVERIFY(settle(highlighter));
        // Detection has left the highlighter in the language of the German
        // sentence, which it checked last.
        QCOMPARE(highlighter->currentLanguage(), QStringLiteral("de_DE"));
        QCOMPARE(underlinedWords(editor.document()).contains(QStringLiteral("very")), false);

        MenuRobot robot(editor);
        // "very" starts at 11, so the click lands on its second letter, at 12.
        userRightClick(editor, int(text.indexOf(QLatin1String("very"))) + 1);
        QTRY_VERIFY(robot.seen);
        QVERIFY2(!robot.entries.contains(QStringLiteral("Ignore")), qPrintable(robot.entries.join(QLatin1Char(' '))));
    }

    // What the highlighter checks in is the user's choice, not the menu's.
    void rightClickLeavesTheLanguageAlone_data()
    {
        addEditKinds();
    }

    void rightClickLeavesTheLanguageAlone()
    {
        QFETCH(bool, plain);
        Lexorn::Speller().setAttribute(Lexorn::Speller::AutodetectLanguage, true);
        Editor editor(plain);
        const QString text = QStringLiteral("Das Haus ist gut. The dog is here and the water is good.");
        editor.setText(text);
        Highlighter *highlighter = editor.decorate()->highlighter();
        QVERIFY(settle(highlighter));
        // Waits until the first sentence is cached as German. That gives the click below a cached
        // language that differs from the one chosen next.
        QTRY_COMPARE(dynamic_cast<LanguageCache *>(editor.document()->firstBlock().userData())->languageAt(0),
                     QStringLiteral("de_DE"));
        // Detection goes off first, so that it cannot override the language set on the next line.
        highlighter->setAutoDetectLanguageDisabled(true);
        highlighter->setCurrentLanguage(QStringLiteral("en_US"));
        QVERIFY(settle(highlighter));
        // The underlines to compare with later. "Haus" is among them because the whole text is now
        // checked as English.
        const QStringList inEnglish = underlinedWords(editor.document());
        QVERIFY(inEnglish.contains(QStringLiteral("Haus")));

        MenuRobot robot(editor);
        userRightClick(editor, int(text.indexOf(QLatin1String("Haus"))) + 1);
        QTRY_VERIFY(robot.seen);
        QCOMPARE(highlighter->currentLanguage(), QStringLiteral("en_US"));
        // If the click had switched the highlighter to German, this pass would remove the
        // underline from "Haus" and the lists would differ.
        highlighter->rehighlight();
        QCOMPARE(underlinedWords(editor.document()), inEnglish);
    }

    // The click that opens the menu ends typing, and the full pass it
    // starts runs while the menu is open: the English sentence it checks
    // last changes nothing of the German word the menu is about.
    void menuActsInTheWordsLanguage_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("word"); // one of its own: added words outlive a row
        QTest::newRow("Ignore, QTextEdit") << false << "Ignore"
                                           << "Hauss";
        QTest::newRow("Ignore, QPlainTextEdit") << true << "Ignore"
                                                << "Hunnd";
        QTest::newRow("Add to Dictionary, QTextEdit") << false << "Add to Dictionary"
                                                      << "Katzze";
        QTest::newRow("Add to Dictionary, QPlainTextEdit") << true << "Add to Dictionary"
                                                           << "Vogell";
    }

    void menuActsInTheWordsLanguage()
    {
        QFETCH(bool, plain);
        QFETCH(QString, choice);
        QFETCH(QString, word);
        Lexorn::Speller().setAttribute(Lexorn::Speller::AutodetectLanguage, true);
        Editor editor(plain);
        const QString text = QStringLiteral("Das ") + word + QStringLiteral(" ist gut. The dog is here.");
        editor.setText(text);
        Highlighter *highlighter = editor.decorate()->highlighter();
        QVERIFY(settle(highlighter));
        // The word under test has to be the only mistake at the start, so that an empty list at
        // the end shows its underline has gone and nothing else was marked.
        QCOMPARE(underlinedWords(editor.document()), QStringList({word}));

        // Typing at the end, and then the right-click on the word.
        QTextCursor end(editor.document());
        end.movePosition(QTextCursor::End);
        editor.setTextCursor(end);
        // The key press puts the highlighter into its typing state, which the next check confirms.
        // Without it the click would have no typing to end.
        QTest::keyClick(editor.widget.get(), Qt::Key_Space);
        QVERIFY(highlighter->intraWordEditing());
        MenuRobot robot(editor, choice);
        // Position 5 is the second letter of the word, which starts at 4 after "Das ".
        userRightClick(editor, 5);
        QTRY_VERIFY(robot.seen);
        QCOMPARE(robot.selectionWhileOpen, word);
        QVERIFY(settle(highlighter));

        // German must now accept the word while English still rejects it. Had the menu acted in
        // the language of the sentence checked last, it would be the other way round.
        QVERIFY(Lexorn::Speller(QStringLiteral("de_DE")).isCorrect(word));
        QVERIFY(Lexorn::Speller(QStringLiteral("en_US")).isMisspelled(word));
        QCOMPARE(underlinedWords(editor.document()), QStringList());
    }

    // The menu is about the very token the highlighter underlines.
    void menuActsOnTheUnderlinedToken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("offset"); // of the click in the word
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("after");

        QTest::newRow("apostrophe, suggestion") << "It dosn't work."
                                                << "dosn't" << 1 << "doesn't"
                                                << "It doesn't work.";
        // The word starts at 3, so offset 5 clicks position 8, the "t" behind the apostrophe. The
        // menu must still be about "dosn't" and not about a lone "t".
        QTest::newRow("after the apostrophe") << "It dosn't work."
                                              << "dosn't" << 5 << "doesn't"
                                              << "It doesn't work.";
        // Ignoring a word leaves the text alone, so the expected text equals the original.
        QTest::newRow("possessive, Ignore") << "the colour's name"
                                            << "colour's" << 2 << "Ignore"
                                            << "the colour's name";
    }

    void menuActsOnTheUnderlinedToken()
    {
        QFETCH(QString, text);
        QFETCH(QString, clicked);
        QFETCH(int, offset);
        QFETCH(QString, choice);
        QFETCH(QString, after);

        Editor editor(false);
        editor.setText(text);
        Highlighter *highlighter = editor.decorate()->highlighter();
        QVERIFY(settle(highlighter));
        QVERIFY(underlinedWords(editor.document()).contains(clicked));
        // "Ignore" does not depend on the backend, so only the rows that choose a suggestion can
        // be skipped.
        if (choice != QLatin1String("Ignore") && !highlighter->suggestionsForWord(clicked, -1).contains(choice))
            QSKIP("The backend does not offer the replacement");

        MenuRobot robot(editor, choice);
        userRightClick(editor, int(text.indexOf(clicked)) + offset);
        QTRY_VERIFY(robot.seen);
        QCOMPARE(robot.selectionWhileOpen, clicked);
        QVERIFY(robot.entries.contains(choice));
        QCOMPARE(editor.text(), after);
        // The token must be accepted as a whole, with its possessive ending, because that is what
        // was underlined.
        if (choice == QLatin1String("Ignore"))
            QVERIFY(!highlighter->isWordMisspelled(clicked));
    }

    // A word the highlighter leaves without underline gets the edit's own
    // menu, and an underlined one the suggestions.
    void menuJudgesAsTheUnderline_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("checkUppercase");
        // Serves as the expected answer twice: whether the word is underlined, and whether the
        // click brings the suggestions menu. The two must agree in every row.
        QTest::addColumn<bool>("offered");

        QTest::newRow("shouted word, capitals skipped") << "The WRDO is here"
                                                        << "WRDO" << false << false;
        QTest::newRow("shouted word, capitals checked") << "The WRDO is here"
                                                        << "WRDO" << true << true;
        QTest::newRow("word of an address") << "write to wrold@example.com now"
                                            << "wrold" << true << false;
        QTest::newRow("a word starting with a digit") << "the 4wrold day"
                                                      << "4wrold" << true << false;
        QTest::newRow("a word of the ignore list") << "the Lexorn day"
                                                   << "Lexorn" << true << false;
    }

    void menuJudgesAsTheUnderline()
    {
        QFETCH(QString, text);
        QFETCH(QString, clicked);
        QFETCH(bool, checkUppercase);
        QFETCH(bool, offered);

        Lexorn::Speller().setAttribute(Lexorn::Speller::CheckUppercase, checkUppercase);
        Editor editor(false);
        editor.setText(text);
        Highlighter *highlighter = editor.decorate()->highlighter();
        QVERIFY(settle(highlighter));
        QCOMPARE(underlinedWords(editor.document()).contains(clicked), offered);

        // The robot has no choice to make here. It records whichever menu opens and dismisses it,
        // so no word is ignored or added.
        MenuRobot robot(editor);
        userRightClick(editor, int(text.indexOf(clicked)) + 1);
        QTRY_VERIFY(robot.seen);
        QCOMPARE(robot.entries.contains(QStringLiteral("Ignore")), offered);
    }

    void secondRightClickOffersTheSuggestionsAgain_data()
    {
        addEditKinds();
    }

    void secondRightClickOffersTheSuggestionsAgain()
    {
        QFETCH(bool, plain);
        Editor editor(plain);
        editor.setText(QStringLiteral("the wrold is here"));
        editor.decorate();
        // Dismissing the first menu leaves "wrold" selected, so the second click lands inside a
        // selection. The decorator has to tell a selection it made itself from one made by the
        // user.
        for (int click = 0; click < 2; ++click) {
            MenuRobot robot(editor);
            userRightClick(editor, 6);
            QTRY_VERIFY(robot.seen);
            QVERIFY2(robot.entries.contains(QStringLiteral("Ignore")),
                     qPrintable(robot.entries.join(QLatin1Char(' '))));
            QCOMPARE(robot.selectionWhileOpen, QStringLiteral("wrold"));
        }

        // Once the user makes the selection theirs, it keeps the edit's menu.
        QTest::keyClick(editor.widget.get(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("wrold "));
        MenuRobot robot(editor);
        userRightClick(editor, 6);
        QTRY_VERIFY(robot.seen);
        QVERIFY(!robot.entries.contains(QStringLiteral("Ignore")));
    }

    void clickInsideASelection()
    {
        Editor editor(false);
        editor.setText(QStringLiteral("the wrold is here"));
        SpellCheckDecorator *decorator = editor.decorate();
        QTextCursor selection(editor.document());
        selection.setPosition(0);
        // Selects "the wrold is", positions 0 up to 12, with the misspelled word in the middle.
        // The click must neither open suggestions nor shrink the selection.
        selection.setPosition(12, QTextCursor::KeepAnchor);
        editor.setTextCursor(selection);

        QVERIFY(!decoratorTakes(decorator, editor, 6));
        QCOMPARE(editor.textCursor().selectionStart(), 0);
        QCOMPARE(editor.textCursor().selectionEnd(), 12);
    }

    void paragraphsASubclassExcludes()
    {
        Editor editor(false);
        editor.setText(QStringLiteral("skip the wrold\nkeep the wrold"));
        auto *decorator = new SkippingDecorator(editor.textEdit);

        // Position 11 is the "o" of the first "wrold", in the excluded paragraph. The caret still
        // moves to the click, as it does on a correct word.
        QVERIFY(!decoratorTakes(decorator, editor, 11));
        QCOMPARE(editor.textCursor().position(), 11);
        QVERIFY(!editor.textCursor().hasSelection());

        MenuRobot robot(editor);
        // Position 26 is the "o" of the second "wrold", which starts at 24 in the paragraph that
        // is checked.
        rightClick(editor, 26);
        QVERIFY(robot.seen);
        QCOMPARE(robot.selectionWhileOpen, QStringLiteral("wrold"));
        QCOMPARE(robot.entries.mid(robot.entries.size() - 3), menuTail);
    }

    void disabledEditIsNotChecked()
    {
        Editor editor(false);
        editor.setText(QStringLiteral("the wrold"));
        SpellCheckDecorator *decorator = editor.decorate();
        // The word would be offered suggestions in an enabled edit, so the refusal comes from the
        // disabled state alone.
        editor.widget->setEnabled(false);
        QVERIFY(!decoratorTakes(decorator, editor, 6));
    }

    void inactiveHighlighterShowsNoSuggestions()
    {
        Editor editor(false);
        editor.setText(QStringLiteral("the wrold"));
        SpellCheckDecorator *decorator = editor.decorate();
        decorator->highlighter()->setActive(false);
        QVERIFY(!decoratorTakes(decorator, editor, 6));
        // Even with checking switched off, the click moves the caret before it is passed on.
        QCOMPARE(editor.textCursor().position(), 6);
    }

    void quotesStayAroundTheWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("click");
        QTest::addColumn<QString>("replaced");
        // The word starts at 5, behind the quote at 4, so position 7 is its "o". The next rows
        // click the "r", at 8 and at 2.
        QTest::newRow("double quotes") << QStringLiteral("say \"wrold\" now") << 7
                                       << QStringLiteral("say \"world\" now");
        QTest::newRow("apostrophes") << QStringLiteral("it is 'wrold' ok") << 8 << QStringLiteral("it is 'world' ok");
        QTest::newRow("opening quote only") << QStringLiteral("\"wrold") << 2 << QStringLiteral("\"world");
    }

    void quotesStayAroundTheWord()
    {
        QFETCH(QString, text);
        QFETCH(int, click);
        QFETCH(QString, replaced);

        Editor editor(false);
        editor.setText(text);
        editor.decorate();
        MenuRobot robot(editor, QStringLiteral("world"));
        rightClick(editor, click);
        // The selection must stop short of the quotes, because the suggestion replaces exactly
        // what is selected.
        QCOMPARE(robot.selectionWhileOpen, QStringLiteral("wrold"));
        QCOMPARE(editor.text(), replaced);
    }

    void ignoreRemovesEveryUnderline()
    {
        // Ignored words stay accepted for the rest of the process: this one
        // is used here only.
        const QString text = QStringLiteral("the speling and a speling\nspeling is teh word");
        Editor editor(false);
        editor.setText(text);
        SpellCheckDecorator *decorator = editor.decorate();
        // Underlines are listed in document order with repeats, so the three occurrences of one
        // word count separately. Retrying gives the highlighter time for its first pass.
        QTRY_COMPARE(underlinedWords(editor.document()), QStringList({"speling", "speling", "speling", "teh"}));

        MenuRobot robot(editor, QStringLiteral("Ignore"));
        // Clicks the second "speling", which starts at 18. The other two, one of them in the next
        // paragraph, must lose their underline as well.
        rightClick(editor, 20);
        QVERIFY(robot.seen);
        QCOMPARE(underlinedWords(editor.document()), QStringList({"teh"}));
        QVERIFY(!decorator->highlighter()->isWordMisspelled(QStringLiteral("speling")));
        QCOMPARE(editor.text(), text);
    }

    void addToDictionary()
    {
        const QString word = QStringLiteral("Lexornian");
        Editor editor(false);
        editor.setText(QStringLiteral("a ") + word + QStringLiteral(" word"));
        editor.decorate();
        QTRY_COMPARE(underlinedWords(editor.document()), QStringList({word}));

        MenuRobot robot(editor, QStringLiteral("Add to Dictionary"));
        // Position 4 is the "x" of the word, which starts at 2 after "a ".
        rightClick(editor, 4);
        QVERIFY(robot.seen);
        QVERIFY(underlinedWords(editor.document()).isEmpty());

        // It went to the personal word list, which outlives the dictionary.
        Loader::openLoader()->clearSpellerCache();
        QVERIFY(Lexorn::Speller(QStringLiteral("en_US")).isCorrect(word));
    }

    void dismissingTheMenuChangesNothing()
    {
        Editor editor(true);
        editor.setText(QStringLiteral("the wrold"));
        editor.decorate();
        MenuRobot robot(editor);
        rightClick(editor, 6);
        QVERIFY(robot.seen);
        QCOMPARE(editor.text(), QStringLiteral("the wrold"));
        // The word stays selected after the menu is dismissed, even though the text is untouched.
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("wrold"));
    }

    void eventOnTheEditItself()
    {
        Editor editor(false);
        editor.setText(QStringLiteral("wrold the"));
        editor.decorate();
        // An event sent to the edit carries the edit's coordinates, which can differ from those of
        // its viewport. The decorator has to map the point back to find the word.
        const QPoint point = editor.viewport()->mapTo(editor.widget.get(), editor.pointAt(2));
        QContextMenuEvent event(QContextMenuEvent::Keyboard, point, editor.widget->mapToGlobal(point));
        MenuRobot robot(editor);
        QApplication::sendEvent(editor.widget.get(), &event);
        QVERIFY(robot.seen);
        QCOMPARE(robot.selectionWhileOpen, QStringLiteral("wrold"));
    }

    void otherEventsPassThrough()
    {
        Editor editor(false);
        SpellCheckDecorator *decorator = editor.decorate();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // False lets the event continue to the edit. If the filter kept key presses, typing would
        // stop working.
        QVERIFY(!decorator->eventFilter(editor.widget.get(), &key));
    }

    void setHighlighter()
    {
        Editor editor(false);
        editor.setText(QStringLiteral("the wrold"));
        SpellCheckDecorator *decorator = editor.decorate();
        QPointer<Highlighter> first = decorator->highlighter();

        auto *inactive = new Highlighter(editor.textEdit, QColor());
        inactive->setActive(false);
        decorator->setHighlighter(inactive);
        QCOMPARE(decorator->highlighter(), inactive);
        // Replacing a highlighter does not delete it: the first one is still alive and belongs to
        // the edit.
        QVERIFY(first);
        // The click is judged by the replacement, which is inactive, so it is declined. The first
        // highlighter would have offered suggestions.
        QVERIFY(!decoratorTakes(decorator, editor, 6));

        // Without a highlighter the decorator makes a default one.
        decorator->setHighlighter(nullptr);
        Highlighter *made = decorator->highlighter();
        QVERIFY(made);
        QVERIFY(made != first && made != inactive);
        QCOMPARE(made->parent(), editor.widget.get());
        QVERIFY(made->isActive());
    }

    void deletedHighlighterIsReplaced()
    {
        Editor editor(false);
        editor.setText(QStringLiteral("the wrold"));
        SpellCheckDecorator *decorator = editor.decorate();
        // Deleted behind the decorator's back. The click below must neither use the stale pointer
        // nor go without suggestions, so a new highlighter has to be in place by then.
        delete decorator->highlighter();

        MenuRobot robot(editor);
        rightClick(editor, 6);
        QVERIFY(robot.seen);
        QVERIFY(decorator->highlighter());
    }

    void lifetimes_data()
    {
        addEditKinds();
    }

    void lifetimes()
    {
        QFETCH(bool, plain);
        Editor editor(plain);
        QPointer<SpellCheckDecorator> decorator = editor.decorate();
        QPointer<Highlighter> highlighter = decorator->highlighter();
        delete decorator;
        // The highlighter is a child of the edit and not of the decorator, so deleting the
        // decorator leaves it alive.
        QVERIFY(highlighter);
        // The edit's own menu is back.
        editor.setText(QStringLiteral("the wrold"));
        MenuRobot robot(editor);
        rightClick(editor, 6);
        QTRY_VERIFY(robot.seen);
        QVERIFY(!robot.entries.contains(QStringLiteral("Ignore")));

        QPointer<SpellCheckDecorator> second = editor.decorate();
        highlighter = second->highlighter();
        // Deleting the edit takes both of its children along, which the guarded pointers show by
        // turning null. Nothing may use the editor after this.
        editor.widget.reset();
        QVERIFY(!second);
        QVERIFY(!highlighter);
    }
};

LEXORN_WIDGETS_TEST_MAIN(tst_SpellCheckDecorator)

#include "tst_spellcheckdecorator.moc"
