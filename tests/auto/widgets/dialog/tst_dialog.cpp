/*
 * Runs the spell-check Dialog against a checker whose text and feeds the tests control, and
 * compares the exact sequence of signals the host would receive. Each test gets a fresh checker,
 * dialog and log; the dialog works on the checker and the log listens to the dialog, so they are
 * made in that order and torn down in reverse. A typical test sets a buffer, calls show(), waits
 * until the form asks about a word, presses something and compares the log. The checker moves on
 * through the event loop, so tests wait for a state or an event before they look, except where
 * they check what happens at once.
 */
#include "lexorntest.h"

#include <LexornCore/backgroundchecker.h>
#include <LexornCore/settings.h>
#include <LexornCore/speller.h>
#include <LexornWidgets/dialog.h>
#include <LexornWidgets/dictionarycombobox.h>

#include <QtCore/QProcess>
#include <QtCore/QStringListModel>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <functional>

using Lexorn::BackgroundChecker;
using Lexorn::Dialog;
using Lexorn::Speller;

namespace {

// A checker that feeds its chunks one by one through the hooks, as a
// document too large to hand over at once would, and notes the calls the
// dialog makes on it.
class FeedingChecker : public BackgroundChecker
{
public:
    // Without chunks the first fetch ends the feed, and the text comes from the dialog's
    // setBuffer() instead.
    explicit FeedingChecker(const QStringList &chunks)
        : BackgroundChecker(Speller(QStringLiteral("en_US")))
        , m_chunks(chunks)
    {
        // Every sentence in English, whatever the guesser would say.
        setAutoDetectLanguageDisabled(true);
    }

    // Counts and then really starts, so the dialog behaves as with a plain checker.
    void start() override
    {
        ++starts;
        BackgroundChecker::start();
    }

    // Counts and does not pass the call on to the base class, so the checker itself is not halted.
    // Tests that expect silence after a stop or a cancel therefore show what the dialog does, not
    // what the checker does.
    void stop() override
    {
        ++stops;
    }

    int starts = 0;
    int stops = 0;
    // Runs inside the checker's own call, between two chunks, so a test can look at the dialog or
    // click in it while a check is under way. It may be left empty.
    std::function<void()> onFeedFinished;

protected:
    // Hands out one chunk per call and then null strings, which end the feed. The position is not
    // set back, so a second start brings no chunks again; a later run needs setBuffer().
    QString fetchMoreText() override
    {
        return m_nextChunk < m_chunks.size() ? m_chunks.at(m_nextChunk++) : QString();
    }

    void finishedCurrentFeed() override
    {
        // Calling an empty std::function throws, and most tests set none.
        if (onFeedFinished)
            onFeedFinished();
    }

private:
    QStringList m_chunks;
    int m_nextChunk = 0;
};

// Every signal of the dialog as one line, in the order they come.
class DialogLog : public QObject
{
public:
    // Each connection has the log as its context object, so it ends with the log and no lambda can
    // run on a deleted one. Word, position and text go into the line, so one string comparison
    // checks the signal's arguments as well as its place in the order.
    explicit DialogLog(Dialog *dialog)
    {
        connect(dialog, &Dialog::misspelling, this, [this](const QString &word, int start) {
            add(QStringLiteral("misspelling %1 %2").arg(word).arg(start));
        });
        connect(dialog, &Dialog::replace, this, [this](const QString &oldWord, int start, const QString &newWord) {
            add(QStringLiteral("replace %1 %2 %3").arg(oldWord).arg(start).arg(newWord));
        });
        connect(dialog, &Dialog::done, this, [this](const QString &text) { add(QStringLiteral("done ") + text); });
        connect(dialog, &Dialog::spellCheckDone, this,
                [this](const QString &text) { add(QStringLiteral("spellCheckDone ") + text); });
        connect(dialog, &Dialog::spellCheckStatus, this,
                [this](const QString &status) { add(QStringLiteral("status ") + status); });
        connect(dialog, &Dialog::stop, this, [this] { add(QStringLiteral("stop")); });
        connect(dialog, &Dialog::cancel, this, [this] { add(QStringLiteral("cancel")); });
        connect(dialog, &Dialog::autoCorrect, this, [this](const QString &word, const QString &replacement) {
            add(QStringLiteral("autoCorrect %1 %2").arg(word, replacement));
        });
        connect(dialog, &Dialog::languageChanged, this,
                [this](const QString &code) { add(QStringLiteral("languageChanged ") + code); });
    }

    // Runs the event loop until an event starting with @p prefix has come.
    bool waitFor(const QString &prefix)
    {
        // Looks through the whole log each time, so an event that came before the call counts too.
        // A test that waits for the same kind of event twice has to clear the log in between.
        const bool arrived = QTest::qWaitFor([&] {
            return std::any_of(events.cbegin(), events.cend(),
                               [&](const QString &event) { return event.startsWith(prefix); });
        });
        // The log goes into the warning because a bare timeout would not say how far the dialog
        // got.
        if (!arrived)
            qWarning() << "still waiting for" << prefix << "after" << events;
        return arrived;
    }

    // Open to the tests, which clear it to compare just what follows a certain step.
    QStringList events;

private:
    void add(const QString &event)
    {
        events.append(event);
    }
};

// Counts the times a widget is shown.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget *widget)
    {
        // A filter sees a Show event even when the widget is hidden again right away, which a
        // later isVisible() would miss.
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // False lets the event go on to the widget, which must behave as if nobody watched.
        return false;
    }

    int shows = 0;
};

// Closes every message box that comes up and notes "title|text|buttons".
class MessageBoxCloser : public QObject
{
public:
    // Polls with a timer because a message box may run an event loop of its own and hold up the
    // test; timers still fire in such a loop.
    MessageBoxCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                auto *box = qobject_cast<QMessageBox *>(window);
                // The cast gives null for windows that are not message boxes. The visibility check
                // keeps a box that was closed but not yet deleted from being noted again.
                if (!box || !box->isVisible())
                    continue;
                // The buttons are written in hexadecimal, so a box with just OK ends in "|400".
                // The tests build the same text with QString::number(..., 16).
                seen.append(box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|')
                            + QString::number(box->standardButtons(), 16));
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start(10);
    }

    QStringList seen;

private:
    QTimer m_timer;
};

// The file in which the test backend keeps words added for good. The path is worked out at each
// call from the data folder in force.
QString personalListPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/lexorn-testbackend/Test/en_US.personal");
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Relies on the view showing a plain QStringListModel; the strings come in the order of the rows.
QStringList shownSuggestions(QListView *view)
{
    return qobject_cast<QStringListModel *>(view->model())->stringList();
}

} // namespace

class tst_Dialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void buildsTheForm_data();
    void buildsTheForm();
    void formOrderAndDialogFrame();
    void replacesTheWord_data();
    void replacesTheWord();
    void replaceAllDoesNotAskAgain();
    void setBufferInsideDoneRestarts();
    void wordListActions_data();
    void wordListActions();
    void replacementLeftToHost();
    void okAndCancel_data();
    void okAndCancel();
    void textWithoutMisspellingIsAcceptedUnseen_data();
    void textWithoutMisspellingIsAcceptedUnseen();
    void busyIndicator_data();
    void busyIndicator();
    void cancelWhileBusyEndsWithoutSuccess();
    void cancelStopsTheCheck();
    void emptyReplacementIsRefused();
    void okAfterTheCheckerIsGone();
    void nothingToCheck();
    void disabledUpdatesOnlySignal();
    void pickingALanguage_data();
    void pickingALanguage();
    void pickedLanguageLastsForTheCheck();
    void showSelectsTheCheckersLanguage();
    void suggestButtonAsksForTheTypedText();
    void withoutCheckerNothingHappens();

private:
    // Searches the current m_dialog, so a pointer it returned is no longer valid after
    // createDialog().
    template<typename T>
    T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QLatin1String(name));
    }

    void click(const char *buttonName)
    {
        QPushButton *button = child<QPushButton>(buttonName);
        // A disabled or hidden button would swallow the click and the test would fail later for no
        // clear reason. Note that a failed check returns from this helper, not from the test that
        // called it.
        QVERIFY2(button && button->isEnabled() && button->isVisible(), buttonName);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Waits until the dialog is on screen and asking about @p word.
    bool waitForQuestion(const QString &word)
    {
        // The label alone is not enough: while the checker moves on, the form is disabled but may
        // still show the previous word. Asking for an enabled form keeps a second "teh" from being
        // taken for the first.
        return QTest::qWaitFor([&] {
            return m_dialog->isVisible() && child<QWidget>("LexornUi")->isEnabled()
                && child<QLabel>("m_unknownWord")->text() == word;
        });
    }

    // Replaces all three objects. The old ones go from the log down to the checker, since each
    // relies on the next, and the new ones come in the opposite order. Pointers to children of the
    // old dialog are dangling afterwards.
    void createDialog(const QStringList &chunks = {})
    {
        m_log.reset();
        m_dialog.reset();
        m_checker.reset(new FeedingChecker(chunks));
        m_dialog.reset(new Dialog(m_checker.data(), nullptr));
        m_log.reset(new DialogLog(m_dialog.data()));
    }

    // Declared in the order of their creation, so that plain destruction also takes the log first
    // and the checker last.
    QScopedPointer<FeedingChecker> m_checker;
    QScopedPointer<Dialog> m_dialog;
    QScopedPointer<DialogLog> m_log;
};

void tst_Dialog::init()
{
    Lexorn::Settings settings;
    settings.setPreferredLanguages({});
    settings.setDefaultLanguage(QStringLiteral("en_US"));
    // Made after the settings are in place, because a dialog reads the languages when it is built.
    // Tests that change the language settings call createDialog() again.
    createDialog();
}

void tst_Dialog::cleanup()
{
    // Done after every test, including one that failed halfway, so no dialog is left over to
    // receive events during the next.
    m_log.reset();
    m_dialog.reset();
    m_checker.reset();
}

void tst_Dialog::buildsTheForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // A QRect stands in for the cell because it compares and prints as one value: QRect(2, 2, 3,
    // 1) is column 2, row 2, three columns wide and one row high.
    QTest::addColumn<QRect>("cell"); // column, row, column span, row span
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("context") << "m_contextLabel"
                             << "QLabel" << QRect(0, 0, 6, 1) << "... the <b>misspelled</b> word shown in context ..."
                             << "Text excerpt showing the unknown word in its context.";
    QTest::newRow("unknown word label") << "textLabel2"
                                        << "QLabel" << QRect(0, 1, 2, 1) << "Unknown word:" << QString();
    QTest::newRow("unknown word") << "m_unknownWord"
                                  << "QLabel" << QRect(2, 1, 1, 1) << "<b>misspelled</b>"
                                  << "Unknown word";
    QTest::newRow("add") << "m_addBtn"
                         << "QPushButton" << QRect(4, 1, 2, 1) << "<< Add to Dictionary" << QString();
    QTest::newRow("replacement label") << "textLabel4"
                                       << "QLabel" << QRect(0, 2, 2, 1) << "Replace &with:" << QString();
    QTest::newRow("replacement") << "m_replacement"
                                 << "QLineEdit" << QRect(2, 2, 3, 1) << QString() << QString();
    QTest::newRow("suggestions") << "m_suggestions"
                                 << "QListView" << QRect(0, 3, 5, 1) << QString() << "Suggestion List";
    QTest::newRow("language label") << "textLabel5"
                                    << "QLabel" << QRect(0, 4, 1, 1) << "&Language:" << QString();
    QTest::newRow("language") << "m_language"
                              << "Lexorn::DictionaryComboBox" << QRect(1, 4, 4, 1) << QString() << "Language Selection";
}

void tst_Dialog::buildsTheForm()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, cell);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    auto *form = child<QWidget>("LexornUi");
    QVERIFY(form);
    auto *grid = qobject_cast<QGridLayout *>(form->layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));

    QWidget *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    // indexOf() is negative for a widget that is in the form but not placed directly in this grid,
    // such as one in a nested layout.
    const int index = grid->indexOf(widget);
    QVERIFY(index >= 0);
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // The layout reports row before column while QRect takes x first, so the values are swapped
    // here to match the table.
    QCOMPARE(QRect(column, row, columnSpan, rowSpan), cell);
    // List views and combo boxes have no "text" property. Their rows have an empty text, which is
    // not compared.
    if (widget->metaObject()->indexOfProperty("text") >= 0)
        QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(widget->toolTip(), toolTip);
    QVERIFY(widget->whatsThis().startsWith(QLatin1String("<qt>")));
}

void tst_Dialog::formOrderAndDialogFrame()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Check Spelling"));
    QVERIFY(m_dialog->isModal());
    auto *form = child<QWidget>("LexornUi");
    QCOMPARE(form->minimumSize(), QSize(430, 300));
    // The form stays disabled as long as there is no word to decide about; waitForQuestion()
    // builds on this.
    QVERIFY(!form->isEnabled());

    auto *buttons = m_dialog->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // OK and Cancel are outside the form, so they still work while the form is disabled between
    // two words.
    QVERIFY(!form->isAncestorOf(buttons));

    // The button column, top to bottom.
    auto *column = form->findChild<QVBoxLayout *>(QStringLiteral("vboxLayout"));
    QVERIFY(column);
    QCOMPARE(column->spacing(), 6);
    QStringList names;
    for (int i = 0; i < column->count(); ++i) {
        // Layout items that hold a spacer or another layout have no widget and are left out of the
        // list.
        if (QWidget *widget = column->itemAt(i)->widget())
            names.append(widget->objectName() + QLatin1Char('=') + widget->property("text").toString());
    }
    QCOMPARE(names,
             (QStringList {"m_suggestBtn=S&uggest", "m_replaceBtn=&Replace", "m_replaceAllBtn=R&eplace All",
                           "m_skipBtn=&Ignore", "m_skipAllBtn=I&gnore All", "m_autoCorrect=Autocorrect"}));
    // Autocorrect is hidden unless the host asks for it, and the request can be taken back.
    QVERIFY(child<QPushButton>("m_autoCorrect")->isHidden());
    m_dialog->activeAutoCorrect(true);
    QVERIFY(!child<QPushButton>("m_autoCorrect")->isHidden());
    m_dialog->activeAutoCorrect(false);
    QVERIFY(child<QPushButton>("m_autoCorrect")->isHidden());
    // Ignore All's own help promises that the word stays out of the dictionary.
    QVERIFY(child<QPushButton>("m_skipAllBtn")->whatsThis().contains(QLatin1String("not add to the dictionary")));

    const QStringList tabOrder {"m_addBtn",  "m_replacement", "m_suggestBtn",  "m_replaceBtn", "m_replaceAllBtn",
                                "m_skipBtn", "m_skipAllBtn",  "m_suggestions", "m_language"};
    // Follows the focus chain from each widget to the next one that Tab can reach. Labels and
    // inner widgets in between are skipped, so they may be added without breaking the test.
    for (int i = 0; i + 1 < tabOrder.size(); ++i) {
        QWidget *next = form->findChild<QWidget *>(tabOrder.at(i))->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), tabOrder.at(i + 1));
    }
    // The buddy is the widget that gets the focus from the label's shortcut, Alt+W for "Replace
    // &with:" for example.
    QCOMPARE(child<QLabel>("textLabel4")->buddy(), child<QWidget>("m_replacement"));
    QCOMPARE(child<QLabel>("textLabel5")->buddy(), child<QWidget>("m_language"));
}

void tst_Dialog::replacesTheWord_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("replacement");
    // Events expected between the misspelling and the replacement; of the four actions only
    // Autocorrect has one.
    QTest::addColumn<QStringList>("extraEvents");

    QTest::newRow("Replace button") << "button"
                                    << "the" << QStringList();
    QTest::newRow("typed text and Return") << "return"
                                           << "ten" << QStringList();
    QTest::newRow("double click on the second suggestion") << "double click"
                                                           << "tea" << QStringList();
    QTest::newRow("Autocorrect button") << "autocorrect"
                                        << "the" << QStringList {"autoCorrect teh the"};
}

void tst_Dialog::replacesTheWord()
{
    QFETCH(QString, action);
    QFETCH(QString, replacement);
    QFETCH(QStringList, extraEvents);

    ShowCounter shown(m_dialog.data());
    m_dialog->activeAutoCorrect(true);
    m_dialog->setBuffer(QStringLiteral("teh world"));
    m_dialog->show();
    // show() starts the check and leaves the window hidden. It appears once there is a word to ask
    // about.
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(waitForQuestion(QStringLiteral("teh")));

    QCOMPARE(m_log->events, QStringList {"misspelling teh 0"});
    QCOMPARE(child<QLineEdit>("m_replacement")->text(), QStringLiteral("the"));
    auto *suggestions = child<QListView>("m_suggestions");
    // The first suggestion is also what the replacement field starts with, so pressing Replace
    // straight away gives "the".
    QCOMPARE(shownSuggestions(suggestions), (QStringList {"the", "tea"}));
    QVERIFY(child<QLabel>("m_contextLabel")->text().contains(QLatin1String("<b>teh</b>")));

    if (action == QLatin1String("button")) {
        click("m_replaceBtn");
    } else if (action == QLatin1String("return")) {
        auto *field = child<QLineEdit>("m_replacement");
        // The field already holds "the", so it is emptied before the new word is typed.
        field->clear();
        QTest::keyClicks(field, replacement);
        QTest::keyClick(field, Qt::Key_Return);
    } else if (action == QLatin1String("double click")) {
        // As from a mouse: a click, then the double-click event.
        const QPoint point = suggestions->visualRect(suggestions->model()->index(1, 0)).center();
        QTest::mouseClick(suggestions->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(suggestions->viewport(), Qt::LeftButton, {}, point);
    } else {
        click("m_autoCorrect");
    }

    // The status comes last in a completed run, so once it is there the log can be compared as a
    // whole.
    QVERIFY(m_log->waitFor(QStringLiteral("status")));
    const QString corrected = replacement + QStringLiteral(" world");
    // For the Autocorrect row this gives misspelling, autoCorrect, replace, done, spellCheckDone,
    // status: the host hears of the rule before the replacement it causes.
    const QStringList expected = QStringList {"misspelling teh 0"} + extraEvents
        + QStringList {"replace teh 0 " + replacement, "done " + corrected, "spellCheckDone " + corrected,
                       "status Spell check complete."};
    QCOMPARE(m_log->events, expected);
    QCOMPARE(m_dialog->buffer(), corrected);
    // The original text is kept beside the corrected one, so a host can still compare the two.
    QCOMPARE(m_dialog->originalBuffer(), QStringLiteral("teh world"));
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(!m_dialog->isVisible());
    // One Show event in all: the window must not flash before the question or after the answer.
    QCOMPARE(shown.shows, 1);
}

void tst_Dialog::replaceAllDoesNotAskAgain()
{
    m_dialog->setBuffer(QStringLiteral("teh world and teh way"));
    m_dialog->show();
    QVERIFY(waitForQuestion(QStringLiteral("teh")));
    // A shorter word than "teh", so that the positions after it move.
    child<QLineEdit>("m_replacement")->setText(QStringLiteral("a"));
    click("m_replaceAllBtn");

    QVERIFY(m_log->waitFor(QStringLiteral("status")));
    // The second "teh" starts at 14 in the original text. Replacing the first by "a" removes two
    // characters, so it is reported at 12: positions refer to the text as corrected so far.
    QCOMPARE(
        m_log->events,
        (QStringList {"misspelling teh 0", "replace teh 0 a", "misspelling teh 12", "replace teh 12 a",
                      "done a world and a way", "spellCheckDone a world and a way", "status Spell check complete."}));

    // The table outlives the run: the next show() replaces without asking too.
    m_log->events.clear();
    m_dialog->setBuffer(QStringLiteral("teh end"));
    m_dialog->show();
    // "teh" is replaced without a question, which leaves "a end" and puts "end" at 2. The test
    // dictionary does not know "end", so that is where the dialog stops.
    QVERIFY(waitForQuestion(QStringLiteral("end")));
    QCOMPARE(m_log->events, (QStringList {"misspelling teh 0", "replace teh 0 a", "misspelling end 2"}));
}

void tst_Dialog::setBufferInsideDoneRestarts()
{
    // Holds a single text, so the first done() starts another run and the second lets the dialog
    // finish. Without the check for an empty list the dialog would be restarted at every end.
    QStringList next {QStringLiteral("teh text")};
    connect(m_dialog.data(), &Dialog::done, this, [&] {
        if (!next.isEmpty())
            m_dialog->setBuffer(next.takeFirst());
    });
    m_dialog->setBuffer(QStringLiteral("teh first"));
    m_dialog->show();
    QVERIFY(waitForQuestion(QStringLiteral("teh")));
    // Replace All also settles the "teh" of the second text, so that run needs no click.
    click("m_replaceAllBtn");

    QVERIFY(m_log->waitFor(QStringLiteral("status")));
    // No status comes between the runs: it is announced when the last one is over, while done and
    // spellCheckDone come for each text.
    QCOMPARE(m_log->events,
             (QStringList {"misspelling teh 0", "replace teh 0 the", "done the first", "spellCheckDone the first",
                           "misspelling teh 0", "replace teh 0 the", "done the text", "spellCheckDone the text",
                           "status Spell check complete."}));
    QCOMPARE(m_dialog->originalBuffer(), QStringLiteral("teh text"));
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void tst_Dialog::wordListActions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("word");
    // Whether the same word is asked about a second time later in the text.
    QTest::addColumn<bool>("laterReported");
    QTest::addColumn<bool>("inPersonalList");

    // A word of its own for each row: word lists outlive a row.
    QTest::newRow("Ignore: this occurrence only") << "m_skipBtn"
                                                  << "blorp" << true << false;
    QTest::newRow("Ignore All: this process only") << "m_skipAllBtn"
                                                   << "zorbl" << false << false;
    QTest::newRow("Add to Dictionary: for good") << "m_addBtn"
                                                 << "quxle" << false << true;
}

void tst_Dialog::wordListActions()
{
    QFETCH(QString, button);
    QFETCH(QString, word);
    QFETCH(bool, laterReported);
    QFETCH(bool, inPersonalList);

    const QByteArray personalBefore = fileContents(personalListPath());
    // The word stands before and after "teh", so its second occurrence shows whether the choice
    // lasts beyond the first.
    const QString text = word + QStringLiteral(" teh ") + word;
    m_dialog->setBuffer(text);
    m_dialog->show();
    QVERIFY(waitForQuestion(word));
    click(button.toLatin1().constData());
    QVERIFY(waitForQuestion(QStringLiteral("teh")));
    click("m_skipBtn");
    // Only Ignore leaves the word unknown, so just that row meets it again and has to skip it
    // again.
    if (laterReported) {
        QVERIFY(waitForQuestion(word));
        click("m_skipBtn");
    }
    QVERIFY(m_log->waitFor(QStringLiteral("status")));

    // For "blorp teh blorp" the word has five letters: "teh" starts at 5 + 1 = 6, and the second
    // "blorp" at 5 + 5 = 10, after "teh" and two spaces.
    QStringList expected {"misspelling " + word + " 0", "misspelling teh " + QString::number(word.size() + 1)};
    if (laterReported)
        expected.append("misspelling " + word + " " + QString::number(word.size() + 5));
    expected += QStringList {"done " + text, "spellCheckDone " + text, "status Spell check complete."};
    QCOMPARE(m_log->events, expected);

    const QByteArray personalAfter = fileContents(personalListPath());
    // The file outlives a row, so the test looks for this row's word. Where the word must not be
    // added, the whole file has to stay as it was.
    QCOMPARE(personalAfter.contains(word.toUtf8()), inPersonalList);
    if (!inPersonalList)
        QCOMPARE(personalAfter, personalBefore);

    // Another process knows only what reached the personal list.
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // "world" is a control: it must be correct in every row, which shows that the other process
    // really has a working dictionary.
    probe.start(QStringLiteral(SPELLERPROBE), {QStringLiteral("en_US"), word, QStringLiteral("world")});
    QVERIFY(probe.waitForFinished(60000));
    // The probe ends with 2 when it gets no language and with 3 when no dictionary serves it; in
    // neither case would its output mean anything.
    QCOMPARE(probe.exitCode(), 0);
    const QString answer = QString::fromUtf8(probe.readAllStandardOutput());
    QCOMPARE(answer,
             word + (inPersonalList ? QStringLiteral(" correct") : QStringLiteral(" misspelled"))
                 + QStringLiteral("\nworld correct\n"));
}

void tst_Dialog::replacementLeftToHost()
{
    // The host takes over the replacing, so Replace is to send its signal, stop the checker and
    // leave the text alone.
    m_dialog->setSpellCheckContinuedAfterReplacement(false);
    m_dialog->setBuffer(QStringLiteral("teh wrold"));
    m_dialog->show();
    QVERIFY(waitForQuestion(QStringLiteral("teh")));
    click("m_replaceBtn");

    // Compared without waiting, because the signals are sent during the click.
    QCOMPARE(m_log->events, (QStringList {"misspelling teh 0", "replace teh 0 the"}));
    QCOMPARE(m_checker->stops, 1);
    // Nothing is queued: the events that are pending bring no word.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(m_log->events.size(), 2);
    QCOMPARE(m_dialog->buffer(), QStringLiteral("teh wrold"));
    QVERIFY(!child<QWidget>("LexornUi")->isEnabled());

    // The host applies the replacement its own way and goes on.
    m_checker->replace(0, QStringLiteral("teh"), QStringLiteral("the"));
    m_checker->continueChecking();
    QVERIFY(waitForQuestion(QStringLiteral("wrold")));
    QCOMPARE(m_log->events.last(), QStringLiteral("misspelling wrold 4"));
}

void tst_Dialog::okAndCancel_data()
{
    // One int serves for all three kinds; the key code of Escape differs from the button values
    // used here, and 0 is neither.
    QTest::addColumn<int>("button"); // a standard button, a key, or 0 to close the window
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("result");

    QTest::newRow("OK stops with the text so far")
        << int(QDialogButtonBox::Ok)
        << QStringList {"stop", "done the wrold", "spellCheckDone the wrold", "status Spell check stopped."}
        << int(QDialog::Accepted);
    QTest::newRow("Cancel: no done") << int(QDialogButtonBox::Cancel)
                                     << QStringList {"cancel", "status Spell check canceled."}
                                     << int(QDialog::Rejected);
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << QStringList {"cancel", "status Spell check canceled."}
                                    << int(QDialog::Rejected);
    QTest::newRow("closing the window cancels")
        << 0 << QStringList {"cancel", "status Spell check canceled."} << int(QDialog::Rejected);
}

void tst_Dialog::okAndCancel()
{
    QFETCH(int, button);
    QFETCH(QStringList, expected);
    QFETCH(int, result);

    m_dialog->setBuffer(QStringLiteral("teh wrold"));
    m_dialog->show();
    QVERIFY(waitForQuestion(QStringLiteral("teh")));
    // One word is corrected first, so that "the wrold" can be told from the original text in the
    // done events.
    click("m_replaceBtn");
    QVERIFY(waitForQuestion(QStringLiteral("wrold")));
    m_log->events.clear();

    // The key goes to the replacement field, where the focus of a typing user would be; it has to
    // reach the dialog from there.
    if (button == Qt::Key_Escape)
        QTest::keyClick(child<QWidget>("m_replacement"), Qt::Key_Escape);
    else if (button == 0)
        m_dialog->close();
    else
        QTest::mouseClick(m_dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::StandardButton(button)),
                          Qt::LeftButton);
    // Not waited for: everything the host hears about the end comes before the click or close()
    // returns.
    QCOMPARE(m_log->events, expected);
    QCOMPARE(m_dialog->result(), result);
    QVERIFY(!m_dialog->isVisible());
}

void tst_Dialog::textWithoutMisspellingIsAcceptedUnseen_data()
{
    QTest::addColumn<bool>("announce");

    QTest::newRow("silent") << false;
    QTest::newRow("with the completion message") << true;
}

void tst_Dialog::textWithoutMisspellingIsAcceptedUnseen()
{
    QFETCH(bool, announce);

    MessageBoxCloser boxes;
    ShowCounter shown(m_dialog.data());
    m_dialog->showSpellCheckCompletionMessage(announce);
    // Made before show() so that the end of the run cannot be missed.
    QSignalSpy accepted(m_dialog.data(), &QDialog::accepted);
    m_dialog->setBuffer(QStringLiteral("the world"));
    m_dialog->show();
    QVERIFY(accepted.wait());
    QVERIFY(m_log->waitFor(QStringLiteral("status")));
    // The box may come up after the status was logged, so it gets its own wait. In the silent row
    // there is nothing to wait for.
    if (announce)
        QVERIFY(QTest::qWaitFor([&] { return !boxes.seen.isEmpty(); }));

    QCOMPARE(m_log->events,
             (QStringList {"done the world", "spellCheckDone the world", "status Spell check complete."}));
    // The dialog accepts without having been on screen, so a host sees no flicker for a clean
    // text.
    QCOMPARE(shown.shows, 0);
    const QString box = QStringLiteral("Check Spelling|Spell check complete.|") + QString::number(QMessageBox::Ok, 16);
    QCOMPARE(boxes.seen, announce ? QStringList {box} : QStringList());
}

void tst_Dialog::busyIndicator_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("shownWhileFeeding");

    // A negative delay means that this test does not call showProgressDialog() at all, which
    // leaves the dialog's own default in force.
    QTest::newRow("off by default") << -1 << false;
    QTest::newRow("at once") << 0 << true;
}

void tst_Dialog::busyIndicator()
{
    QFETCH(int, delay);
    QFETCH(bool, shownWhileFeeding);

    // Three chunks without a misspelling, then one with "teh", so the check runs through several
    // feeds before the first question.
    createDialog({QStringLiteral("the world. "), QStringLiteral("the word. "), QStringLiteral("a way. "),
                  QStringLiteral("teh day.")});
    if (delay >= 0)
        m_dialog->showProgressDialog(delay);
    QList<bool> onScreen;
    QStringList looks;
    m_checker->onFeedFinished = [&] {
        // Looked up at every feed, since the dialog makes and removes the indicator while it runs
        // and a kept pointer could go stale.
        auto *indicator = m_dialog->findChild<QProgressDialog *>();
        onScreen.append(indicator && indicator->isVisible());
        if (indicator) {
            looks.append(indicator->labelText() + QLatin1Char('|') + indicator->windowTitle() + QLatin1Char('|')
                         + QString::number(indicator->maximum()) + QLatin1Char('|')
                         + QString::number(indicator->isModal()));
        }
    };
    m_dialog->show();
    // Started without setBuffer(), so the text comes from the chunks, and show() must start the
    // checker exactly once.
    QCOMPARE(m_checker->starts, 1);
    QCOMPARE(bool(m_dialog->findChild<QProgressDialog *>()), delay >= 0);
    QVERIFY(waitForQuestion(QStringLiteral("teh")));

    // One entry for each chunk that was finished. The fourth is not finished, as the check stands
    // at "teh".
    QCOMPARE(onScreen.size(), 3);
    // The first feed is checked before the indicator's timer has run.
    QCOMPARE(onScreen.mid(1), (QList<bool> {shownWhileFeeding, shownWhileFeeding}));
    // A maximum of 0 makes Qt show a moving bar with no percentage, since the length of the text
    // is not known; the final 1 stands for modal.
    if (delay >= 0)
        QCOMPARE(looks.first(), QStringLiteral("Spell checking in progress...|Check Spelling|0|1"));
    // It must be gone before the question, because a modal window would keep the user from the
    // form.
    QVERIFY(!m_dialog->findChild<QProgressDialog *>());

    // Every word action asks for it again; the end removes it.
    click("m_skipBtn");
    QCOMPARE(bool(m_dialog->findChild<QProgressDialog *>()), delay >= 0);
    QVERIFY(m_log->waitFor(QStringLiteral("status")));
    QVERIFY(!m_dialog->findChild<QProgressDialog *>());
}

void tst_Dialog::cancelWhileBusyEndsWithoutSuccess()
{
    const QStringList chunks {QStringLiteral("the world. "), QStringLiteral("the word. "), QStringLiteral("a way. ")};
    createDialog(chunks);
    MessageBoxCloser boxes;
    m_dialog->showProgressDialog(0);
    m_dialog->showSpellCheckCompletionMessage(true);
    QSignalSpy accepted(m_dialog.data(), &QDialog::accepted);
    int feeds = 0;
    m_checker->onFeedFinished = [&] {
        auto *indicator = m_dialog->findChild<QProgressDialog *>();
        // The count goes up at every feed because it is evaluated first. The second feed is used
        // because the indicator is not yet on screen at the first.
        if (++feeds == 2 && indicator && indicator->isVisible())
            QTest::mouseClick(indicator->findChild<QPushButton *>(), Qt::LeftButton);
    };
    m_dialog->show();
    // After this Cancel the checker still runs to its end, so spellCheckDone comes last here,
    // behind the cancel events.
    QVERIFY(m_log->waitFor(QStringLiteral("spellCheckDone")));
    // Gives a late message box or accepted() the chance to appear before the test claims that
    // there was none.
    QCoreApplication::processEvents();

    // The text as it stood at Cancel, and no word of success.
    const QString text = chunks.at(1);
    QCOMPARE(m_log->events,
             (QStringList {"cancel", "status Spell check canceled.", "done " + text, "spellCheckDone " + text}));
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(accepted.count(), 0);
    QVERIFY(boxes.seen.isEmpty());

    // A new run announces its end again.
    m_checker->onFeedFinished = nullptr;
    m_dialog->setBuffer(QStringLiteral("the world"));
    m_dialog->show();
    // The completion message was not switched off by Cancel, only held back for that run.
    QVERIFY(QTest::qWaitFor([&] { return !boxes.seen.isEmpty(); }));
}

void tst_Dialog::cancelStopsTheCheck()
{
    ShowCounter shown(m_dialog.data());
    QSignalSpy finished(m_dialog.data(), &QDialog::finished);
    m_dialog->setBuffer(QStringLiteral("teh one teh two teh"));
    m_dialog->show();
    QVERIFY(waitForQuestion(QStringLiteral("teh")));
    // Cancel before the checker has taken its next step.
    click("m_replaceAllBtn");
    // The event loop does not run between the two clicks, so the checker's next step is still
    // pending when Cancel comes.
    QTest::mouseClick(m_dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    const QStringList atCancel {"misspelling teh 0", "replace teh 0 the", "cancel", "status Spell check canceled."};
    QCOMPARE(m_log->events, atCancel);
    // The replacement made before Cancel stays, and the other two "teh" are left alone although
    // Replace All had been chosen for the word.
    QCOMPARE(m_dialog->buffer(), QStringLiteral("the one teh two teh"));

    // The checker meets the next "teh": nothing reaches the host.
    QTest::qWait(50);
    QCOMPARE(m_log->events, atCancel);
    QCOMPARE(m_dialog->buffer(), QStringLiteral("the one teh two teh"));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(shown.shows, 1);

    // A host that runs the checker on to its end gets the text of Cancel.
    m_checker->continueChecking();
    QTest::qWait(50);
    m_checker->continueChecking();
    QVERIFY(m_log->waitFor(QStringLiteral("spellCheckDone")));
    const QStringList atEnd {"done the one teh two teh", "spellCheckDone the one teh two teh"};
    // At the end the host gets the text without a second cancel or status, and no further
    // misspelling or replacement in between.
    QCOMPARE(m_log->events, atCancel + atEnd);
    // The dialog has ended once, as rejected; running the checker on must not end it again.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QCOMPARE(shown.shows, 1);
}

void tst_Dialog::emptyReplacementIsRefused()
{
    m_dialog->activeAutoCorrect(true);
    m_dialog->setBuffer(QStringLiteral("Go xqzvbnw now."));
    m_dialog->show();
    QVERIFY(waitForQuestion(QStringLiteral("xqzvbnw")));
    auto *field = child<QLineEdit>("m_replacement");
    // Nothing to suggest: the field is empty.
    QVERIFY(field->text().isEmpty());
    const char *const replacing[] = {"m_replaceBtn", "m_replaceAllBtn", "m_autoCorrect"};
    // A field with just spaces counts as empty, so neither may delete the word from the text by
    // accident.
    for (const QString &typed : {QString(), QStringLiteral("  ")}) {
        field->setText(typed);
        for (const char *name : replacing)
            QVERIFY2(!child<QPushButton>(name)->isEnabled(), name);
        // Return replaces too, as replacesTheWord() shows, and it does not go through the buttons.
        // It has to be refused on its own.
        QTest::keyClick(field, Qt::Key_Return);
    }
    // A wrong replacement would let the checker go on through the event loop, so it gets time to
    // show up in the log.
    QTest::qWait(20);
    QCOMPARE(m_log->events, QStringList {"misspelling xqzvbnw 3"});
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->buffer(), QStringLiteral("Go xqzvbnw now."));

    // A word typed in replaces.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("now"));
    // Typing brings all three buttons back, so the refusal lasts no longer than the field is
    // empty.
    for (const char *name : replacing)
        QVERIFY2(child<QPushButton>(name)->isEnabled(), name);
    click("m_replaceBtn");
    QVERIFY(m_log->waitFor(QStringLiteral("status")));
    QCOMPARE(m_dialog->buffer(), QStringLiteral("Go now now."));
}

void tst_Dialog::okAfterTheCheckerIsGone()
{
    m_dialog->setBuffer(QStringLiteral("teh wrold"));
    m_dialog->show();
    QVERIFY(waitForQuestion(QStringLiteral("teh")));
    click("m_replaceBtn");
    QVERIFY(waitForQuestion(QStringLiteral("wrold")));
    // The checker is deleted while its dialog is still open, as a host may do. From here on the
    // dialog can use nothing but its own copy of the text.
    m_checker.reset();
    m_log->events.clear();

    QTest::mouseClick(m_dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // A host applying done() must not be handed an empty text.
    QCOMPARE(m_log->events,
             (QStringList {"stop", "done the wrold", "spellCheckDone the wrold", "status Spell check stopped."}));
    QCOMPARE(m_dialog->buffer(), QStringLiteral("the wrold"));
}

// Run with the test backend, and again in processes with no backend and with
// a backend that serves no dictionary.
void tst_Dialog::nothingToCheck()
{
    const Speller probe(QString {});
    QString reason;
    // Without a backend there are no languages either, so this reason is looked for first.
    if (probe.availableBackends().isEmpty()) {
        reason = QStringLiteral("Nothing could be checked: no spell-checking backend is installed.");
    } else if (probe.availableLanguages().isEmpty()) {
        reason = QStringLiteral("Nothing could be checked: no dictionary is installed.");
    } else {
        // A language nobody serves, and no detection to find another.
        m_log.reset();
        m_dialog.reset();
        // Built by hand instead of by createDialog(), because the checker needs its Swedish
        // speller before the dialog is made. Automatic detection is already off in the constructor
        // of FeedingChecker.
        m_checker.reset(new FeedingChecker({}));
        m_checker->setSpeller(Speller(QStringLiteral("sv_SE")));
        m_dialog.reset(new Dialog(m_checker.data(), nullptr));
        m_log.reset(new DialogLog(m_dialog.data()));
        reason = QStringLiteral("Nothing could be checked: there is no dictionary for the chosen language.");
    }
    // All three cases have to end up here, with a speller that cannot check anything.
    QVERIFY(!m_checker->speller().isValid());

    MessageBoxCloser boxes;
    ShowCounter shown(m_dialog.data());
    QSignalSpy finished(m_dialog.data(), &QDialog::finished);
    m_dialog->setBuffer(QStringLiteral("teh wrold"));
    m_dialog->show();
    QVERIFY(finished.wait());

    // The status is the only signal: no done(), so a host does not take the unchecked text for a
    // checked one.
    QCOMPARE(m_log->events, QStringList {"status " + reason});
    QCOMPARE(boxes.seen, QStringList {"Check Spelling|" + reason + "|" + QString::number(QMessageBox::Ok, 16)});
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    // The reason appears in a message box of its own; the form would have no word to ask about.
    QCOMPARE(shown.shows, 0);
}

void tst_Dialog::disabledUpdatesOnlySignal()
{
    ShowCounter shown(m_dialog.data());
    m_dialog->setUpdatesEnabled(false);
    m_dialog->setBuffer(QStringLiteral("teh wrold"));
    m_dialog->show();
    // The signal still comes, so a host can use the dialog as a source of misspellings with an
    // interface of its own.
    QVERIFY(m_log->waitFor(QStringLiteral("misspelling teh 0")));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    QCOMPARE(m_log->events, QStringList {"misspelling teh 0"});
    QCOMPARE(shown.shows, 0);
    // The label still has the placeholder from the form, which shows that the word was not written
    // into it.
    QCOMPARE(child<QLabel>("m_unknownWord")->text(), QStringLiteral("<b>misspelled</b>"));
    QVERIFY(child<QLineEdit>("m_replacement")->text().isEmpty());
}

void tst_Dialog::pickingALanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expectedLanguage");
    QTest::addColumn<QStringList>("expectedEvents");
    QTest::addColumn<QString>("askedAbout");
    QTest::addColumn<QStringList>("expectedSuggestions");

    // "Haus" is unknown in English and known in German, so the pick settles it and the check stops
    // at "wrold", at 5. German has nothing to suggest for that word.
    QTest::newRow("correct in the picked language: the check goes on")
        << "Haus wrold"
        << "de_DE"
        << "de_DE" << QStringList {"languageChanged de_DE", "misspelling wrold 5"} << "wrold" << QStringList();
    // No second misspelling event is expected: the word and its place are the same and just the
    // suggestions are new.
    QTest::newRow("still unknown: suggestions for the word, not the field")
        << "gutt"
        << "de_DE"
        << "de_DE" << QStringList {"languageChanged de_DE"} << "gutt" << QStringList {"gut"};
    // Nothing changes in this row, so no event is expected and the English suggestions stay.
    QTest::newRow("preferred but served by nobody") << "wrold"
                                                    << "sv_SE"
                                                    << "en_US" << QStringList() << "wrold" << QStringList {"world"};
}

void tst_Dialog::pickingALanguage()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, expectedLanguage);
    QFETCH(QStringList, expectedEvents);
    QFETCH(QString, askedAbout);
    QFETCH(QStringList, expectedSuggestions);

    {
        Lexorn::Settings settings;
        // A preferred language is listed in the combo box even with no dictionary for it, which
        // makes the third row possible. The setting comes before createDialog(), which fills the
        // box.
        settings.setPreferredLanguages({QStringLiteral("sv_SE")});
    }
    createDialog();
    auto *language = child<Lexorn::DictionaryComboBox>("m_language");
    QCOMPARE(language->currentDictionary(), QStringLiteral("en_US"));
    m_dialog->setBuffer(text);
    m_dialog->show();
    // The first word of each text is the one unknown in English: "Haus", "gutt" or "wrold".
    QVERIFY(waitForQuestion(text.section(QLatin1Char(' '), 0, 0)));
    m_log->events.clear();
    auto *field = child<QLineEdit>("m_replacement");
    // Suggestions are for the word whatever the field holds.
    field->setText(QStringLiteral("the"));

    // Picked with the mouse in the open list, as a user does: QComboBox sends activated() for
    // that, but not when code sets the current index.
    language->showPopup();
    QAbstractItemView *view = language->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // findData() gives -1 for a code that is not in the box, which leads to an invalid index and
    // fails below.
    const QModelIndex item = view->model()->index(language->findData(code), 0);
    QVERIFY(item.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());

    QVERIFY(waitForQuestion(askedAbout));
    QCOMPARE(m_log->events, expectedEvents);
    QCOMPARE(m_checker->speller().language(), expectedLanguage);
    // A pick that changes nothing does not stay in the box either.
    QCOMPARE(language->currentDictionary(), expectedLanguage);
    if (!expectedEvents.isEmpty()) {
        QCOMPARE(shownSuggestions(child<QListView>("m_suggestions")), expectedSuggestions);
        // The field takes the first suggestion, or becomes empty when there is none, since
        // value(0) of an empty list is an empty string. The row without events is left out because
        // its field keeps the typed "the".
        QCOMPARE(field->text(), expectedSuggestions.value(0));
    }
}

void tst_Dialog::pickedLanguageLastsForTheCheck()
{
    // Each sentence in its own language, until the user picks one.
    m_checker->setAutoDetectLanguageDisabled(false);
    m_dialog->setBuffer(QStringLiteral(
        "Der Hund ist gut und das Haus ist groß. The dog is good and the wrold is new. The day is long."));
    m_dialog->show();
    // The German sentence passes without a question, which shows that detection works before the
    // pick.
    QVERIFY(waitForQuestion(QStringLiteral("wrold")));
    auto *language = child<Lexorn::DictionaryComboBox>("m_language");
    QCOMPARE(language->currentDictionary(), QStringLiteral("en_US"));

    language->showPopup();
    QAbstractItemView *view = language->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex german = view->model()->index(language->findData(QStringLiteral("de_DE")), 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(german).center());

    QStringList asked;
    QStringList languages;
    // Ends when the dialog closes. Each click on Ignore disables the form, and the wait below
    // lasts until there is a next word or the window is gone.
    while (child<QWidget>("LexornUi")->isEnabled() && m_dialog->isVisible()) {
        asked.append(child<QLabel>("m_unknownWord")->text());
        languages.append(language->currentDictionary());
        click("m_skipBtn");
        QVERIFY(QTest::qWaitFor([&] { return !m_dialog->isVisible() || child<QWidget>("LexornUi")->isEnabled(); }));
    }
    // "wrold" is asked about again in German, then the English words after it. "The dog is good
    // and the" is not: the check goes on from the word at which the language was picked.
    QCOMPARE(asked, (QStringList {"wrold", "is", "new", "The", "day", "is", "long"}));
    // Taking out the expected code leaves those questions where the box had gone back to another
    // language, and a failure prints them.
    languages.removeAll(QStringLiteral("de_DE"));
    QCOMPARE(languages, QStringList());
    QVERIFY(m_log->events.contains(QStringLiteral("status Spell check complete.")));
    // The checker detects again once the check is over.
    QVERIFY(!m_checker->autoDetectLanguageDisabled());
}

void tst_Dialog::showSelectsTheCheckersLanguage()
{
    auto *language = child<Lexorn::DictionaryComboBox>("m_language");
    QCOMPARE(language->currentDictionary(), QStringLiteral("en_US"));
    // The host switched the checker after the dialog was made.
    m_checker->changeLanguage(QStringLiteral("de_DE"));
    m_dialog->setBuffer(QStringLiteral("das Haus ist gutt"));
    m_dialog->show();
    QVERIFY(waitForQuestion(QStringLiteral("gutt")));
    QCOMPARE(language->currentDictionary(), QStringLiteral("de_DE"));
}

void tst_Dialog::suggestButtonAsksForTheTypedText()
{
    m_dialog->setBuffer(QStringLiteral("wrold"));
    m_dialog->show();
    QVERIFY(waitForQuestion(QStringLiteral("wrold")));
    auto *field = child<QLineEdit>("m_replacement");
    field->clear();
    QTest::keyClicks(field, QStringLiteral("teh"));
    click("m_suggestBtn");

    auto *view = child<QListView>("m_suggestions");
    // These are the suggestions for the typed "teh", not for "wrold", the word being asked about.
    QCOMPARE(shownSuggestions(view), (QStringList {"the", "tea"}));
    QVERIFY(child<QWidget>("LexornUi")->isEnabled());

    // A click on a suggestion puts it into the field.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    QCOMPARE(field->text(), QStringLiteral("tea"));
    // Neither asking nor clicking replaces anything: the misspelling is still the only event, and
    // the user has yet to decide.
    QCOMPARE(m_log->events, QStringList {"misspelling wrold 0"});
}

void tst_Dialog::withoutCheckerNothingHappens()
{
    // Uses its own dialog rather than m_dialog, which has a checker. Buffer, show() and the
    // signals must all cope with a null one.
    Dialog dialog(nullptr, nullptr);
    QSignalSpy done(&dialog, &Dialog::done);
    dialog.setBuffer(QStringLiteral("teh"));
    dialog.show();
    // With no checker the text is not even kept, so buffer() stays null instead of returning
    // "teh".
    QVERIFY(dialog.buffer().isNull());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(done.count(), 0);
}

LEXORN_WIDGETS_TEST_MAIN(tst_Dialog)

#include "tst_dialog.moc"
