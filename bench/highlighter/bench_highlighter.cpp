// As-you-type checking with Lexorn in editors a user sees, against the same
// editors without Lexorn and against a floor: a bare QSyntaxHighlighter that
// splits each paragraph into words with QTextBoundaryFinder and asks the
// Hunspell library directly, in the same process.
//
// The document is English manual-page text as man renders it at 80 columns,
// one paragraph per line (about 20,000 paragraphs per megabyte), repeated
// where the manual pages installed are too few. Lexorn checks through its
// Hunspell backend, the floor through Hunspell with the same en_US
// dictionary. Run it on an X server of its own:
//
//   bash tests/shared/onxvfb.sh build/bench/highlighter/bench_highlighter [options] [section...]
//
// Sections (all of them when none is named):
//   checking   synchronous passes in an unshown QTextEdit, which lays nothing
//              out, against the floor: 1 MB cold (new paragraphs) and warm,
//              detection off and on; the block pass of one keystroke inside a
//              word; growth with the size
//   stalls     the longest stall of the event loop for each event (attaching
//              to the full document, a word typed then Left, a word typed
//              then a click, Return, pasting 100 KB, a language change,
//              Ignore and Add to Dictionary from the menu, checking switched
//              off and on) in a shown QTextEdit, QPlainTextEdit and QML
//              TextArea of 100 KB, 1 MB and 10 MB, detection off and on,
//              against the same editor without Lexorn doing the same
//   underline  time until the whole 1 MB document is underlined after
//              attaching, against the floor in the same shown editor
//   keystroke  one keystroke in a 1 MB paragraph on one line
//
// Options: --rounds N (alternating rounds, default 3 for checking and
// keystroke, 1 for stalls and underline), --sizes 100k,1m,10m,
// --editors textedit,plaintextedit,qml, --detection off,on.

#include "pairedtiming.h"
#include "scratchhome.h"

#include <LexornCore/speller.h>
#include <LexornWidgets/highlighter.h>
#include <LexornWidgets/spellcheckdecorator.h>

#include <hunspell.hxx>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTextBoundaryFinder>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtGui/QSyntaxHighlighter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickTextDocument>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kilobyte = 1024;
// Sizes count QString characters, which are 16-bit units, so a "1 MB" text is 1,048,576 characters
// and takes about twice that in memory.
constexpr int megabyte = 1024 * kilobyte;

// Manual pages of sections 1 and 8, rendered, until there are at least
// size characters; one line per paragraph.
QString manualText(int size)
{
    QStringList pages;
    // Section 1 comes before section 8 and each is in name order, so the same installed pages give
    // the same text on each run.
    for (const QString &section : {QStringLiteral("man1"), QStringLiteral("man8")}) {
        const QDir folder(QStringLiteral("/usr/share/man/") + section);
        for (const QFileInfo &page : folder.entryInfoList({QStringLiteral("*.gz")}, QDir::Files, QDir::Name))
            pages.append(page.filePath());
    }
    QString text;
    constexpr int batch = 20;
    // Pages go to man 20 at a time, which saves starting a process for each. The size is looked at
    // between batches, so the text can overshoot by most of a batch.
    for (int first = 0; first < pages.size() && text.size() < size; first += batch) {
        QProcess man;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A fixed width makes the line breaks, and so the paragraphs, independent of the terminal;
        // the UTF-8 locale matches the decoding below.
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        man.setProcessEnvironment(environment);
        man.setStandardErrorFile(QProcess::nullDevice());
        // -l makes man take the arguments as files to render instead of names to look up.
        man.start(QStringLiteral("man"), QStringList {QStringLiteral("-l")} + pages.mid(first, batch));
        // A batch that does not start or takes over two minutes adds nothing. When man is missing
        // this holds for each batch, the text stays empty and main stops on its size.
        if (man.waitForFinished(120000))
            text += QString::fromUtf8(man.readAllStandardOutput());
    }
    return text;
}

// The first paragraphs of text that make up at least size characters, the
// text repeated as often as needed.
QString leading(const QString &text, int size)
{
    QString repeated = text;
    // Grows past size, not just up to it, so that the search below starts inside the string.
    while (repeated.size() <= size)
        repeated += QLatin1Char('\n') + text;
    // Cuts before the first line break at or after size, so no paragraph is split: "ab\ncd" with
    // size 1 gives "ab". With no break left, indexOf gives -1 and left(-1) keeps the whole string.
    return repeated.left(repeated.indexOf(QLatin1Char('\n'), size));
}

double milliseconds(double seconds)
{
    return seconds * 1000;
}

// Runs the event loop for ms milliseconds.
void spin(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // processEvents returns as soon as nothing is pending, so this polls without sleeping until
    // the time is up, and timers that fall due meanwhile still run.
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms - int(clock.elapsed()));
}

// The floor's work on one paragraph: the ranges of its misspelled words.
template<typename Found>
void findMisspelled(const QString &text, Hunspell *engine, Found found)
{
    // Walks from boundary to boundary, with start at the previous one. In "The cat" the boundaries
    // after 0 are 3, 4 and 7: 3 and 7 end a word, 4 ends just the space and is passed over.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    int start = 0;
    while (finder.toNextBoundary() != -1) {
        const int end = finder.position();
        // Items that begin with a digit or a sign are not words to check. A null engine leaves the
        // splitting alone, which checkingSection times on its own.
        if ((finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem) && text.at(start).isLetter() && engine) {
            // The word goes over as UTF-8, so beyond ASCII the answer is right just for a
            // dictionary in that character set.
            if (!engine->spell(text.mid(start, end - start).toStdString()))
                found(start, end - start);
        }
        start = end;
    }
}

// The floor: what any as-you-type checker has to do at least.
class FloorHighlighter : public QSyntaxHighlighter
{
public:
    // With an edit, the base class takes its document at once and the edit becomes the parent that
    // deletes this. With a null edit there is neither parent nor document.
    FloorHighlighter(QTextEdit *edit, Hunspell *engine)
        : QSyntaxHighlighter(edit)
        , m_engine(engine)
    {
        m_misspelled.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        m_misspelled.setUnderlineColor(Qt::red);
    }

    // Owned by the caller, so that it may outlive the document.
    FloorHighlighter(QTextDocument *document, Hunspell *engine)
        : FloorHighlighter(static_cast<QTextEdit *>(nullptr), engine)
    {
        // A bare nullptr above would fit both constructors; the cast picks the one for an edit,
        // and the document is set here instead.
        setDocument(document);
    }

    // Counts calls, not distinct paragraphs. underlineSection takes the first pass as finished
    // once this reaches the document's block count.
    int blockPasses = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        ++blockPasses;
        // setFormat records the ranges for the current paragraph; QSyntaxHighlighter puts them
        // into the layout after this method returns.
        findMisspelled(text, m_engine, [this](int start, int length) { setFormat(start, length, m_misspelled); });
    }

private:
    // Not owned, and must outlive the highlighter. Null means splitting without checking.
    Hunspell *const m_engine;
    QTextCharFormat m_misspelled;
};

// Lexorn's highlighter, with the time of its block passes kept.
class TimedHighlighter : public Lexorn::Highlighter
{
public:
    using Highlighter::Highlighter;

    // In seconds, added up over passes, since one change may cause several. The reader sets it to
    // zero first, as typeInsideWords does.
    double passSeconds = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        QElapsedTimer timer;
        timer.start();
        Highlighter::highlightBlock(text);
        passSeconds += timer.nsecsElapsed() / 1e9;
    }
};

// An unshown edit with a highlighter of either kind on the same text.
template<typename HighlighterType>
struct Checked {
    // Declared before the pointer and built first, since the highlighter is constructed on it.
    QTextEdit edit;
    HighlighterType *highlighter = nullptr;

    // The further arguments go to the highlighter's constructor after the edit: the engine for the
    // floor, a colour for Lexorn.
    template<typename... Arguments>
    explicit Checked(const QString &text, Arguments... arguments)
    {
        edit.resize(800, 600);
        edit.setPlainText(text);
        highlighter = new HighlighterType(&edit, arguments...);
    }

    // A full pass over paragraphs the highlighter has never seen.
    double coldPass(const QString &text)
    {
        // Detached first, so that replacing the text sets off no checking outside the timer, and
        // the new paragraphs carry nothing from an earlier pass.
        highlighter->setDocument(nullptr);
        edit.setPlainText(text);
        QElapsedTimer timer;
        timer.start();
        highlighter->setDocument(edit.document());
        // setDocument merely queues a pass for the event loop, which does not run here; this does
        // the pass at once, inside the timer.
        highlighter->rehighlight();
        return timer.nsecsElapsed() / 1e9;
    }

    // The same paragraphs again, with whatever the highlighter keeps on them from the pass before.
    double warmPass()
    {
        QElapsedTimer timer;
        timer.start();
        highlighter->rehighlight();
        return timer.nsecsElapsed() / 1e9;
    }
};

// sendEvent delivers directly, so the edit has changed its document, and the highlighter has been
// notified, by the time this returns. Keys that type nothing leave text empty.
void sendKey(QWidget *widget, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Positions after the second letter of a word of four letters or more, in
// paragraphs spread over the middle third of the document.
std::vector<int> keystrokePositions(const QTextDocument *document, int count)
{
    std::vector<int> positions;
    const int blocks = document->blockCount();
    // Tries four paragraphs for each position wanted, since blank ones and those without a long
    // word give none. The result can therefore hold fewer than count.
    for (int i = 0; i < count * 4 && int(positions.size()) < count; ++i) {
        // With 20,000 paragraphs and a count of 200, blocks / 3 is 6666 and there are up to 800
        // tries, about 8 paragraphs apart, from number 6666 to 13323.
        const QTextBlock block = document->findBlockByNumber(blocks / 3 + i * (blocks / 3) / (count * 4));
        const QString text = block.text();
        // The bound keeps at + 3 inside the text.
        for (int at = 0; at + 4 <= text.size(); ++at) {
            // The character before must not be a letter, so the match starts a word and does not
            // begin inside one.
            if ((at == 0 || !text.at(at - 1).isLetter()) && text.at(at).isLetter() && text.at(at + 1).isLetter()
                && text.at(at + 2).isLetter() && text.at(at + 3).isLetter()) {
                // The block's own position turns the offset into one in the document, as
                // QTextCursor wants. The break keeps it to one position per paragraph.
                positions.push_back(block.position() + at + 2);
                break;
            }
        }
    }
    return positions;
}

// In seconds, over the keystrokes of one round or combined over rounds.
struct Keystrokes {
    double median = 0;
    double worst = 0;
};

// Types an "x" inside each word, as the user would, and takes it back;
// returns the block pass time of each typed "x".
template<typename HighlighterType>
Keystrokes typeInsideWords(Checked<HighlighterType> &checked, const std::vector<int> &positions,
                           double HighlighterType::*passSeconds)
{
    std::vector<double> passes;
    // Takes the time through a pointer to member, so that one function serves both highlighters.
    // There must be at least one position, as the worst pass is read from the list without a check
    // for an empty one.
    for (int position : positions) {
        QTextCursor cursor(checked.edit.document());
        cursor.setPosition(position);
        checked.edit.setTextCursor(cursor);
        // Reset after the caret has moved, so that work set off by the move is not counted as the
        // keystroke's.
        checked.highlighter->*passSeconds = 0;
        sendKey(&checked.edit, Qt::Key_X, QStringLiteral("x"));
        passes.push_back(checked.highlighter->*passSeconds);
        // Sent after the time is read, so its pass is left out. It also restores the text, without
        // which the remaining positions would each be off by one more character.
        sendKey(&checked.edit, Qt::Key_Backspace);
    }
    Keystrokes result;
    result.median = PairedTiming::median(passes);
    result.worst = *std::max_element(passes.begin(), passes.end());
    return result;
}

// The floor's block passes, timed like Lexorn's.
class TimedFloor : public FloorHighlighter
{
public:
    using FloorHighlighter::FloorHighlighter;

    // Covers splitting and checking but not QSyntaxHighlighter's applying of the formats, which
    // follows once highlightBlock has returned.
    double passSeconds = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        QElapsedTimer timer;
        timer.start();
        FloorHighlighter::highlightBlock(text);
        passSeconds += timer.nsecsElapsed() / 1e9;
    }
};

// A settings change makes the next word check rebuild the dictionary:
// that is done here, outside the figures.
void setDetection(bool on)
{
    Lexorn::Speller speller;
    speller.setAttribute(Lexorn::Speller::AutodetectLanguage, on);
    // The answer is not needed; the check is made for the rebuild it sets off.
    speller.isMisspelled(QStringLiteral("rebuilt"));
}

void checkingSection(const QString &all, Hunspell *engine, int rounds)
{
    std::printf("\n== checking: synchronous passes in an unshown QTextEdit\n");
    const QString text = leading(all, megabyte);
    Checked<TimedFloor> floor(text, engine);
    // Without an engine, this one shows how much of the floor's time is splitting into words.
    Checked<TimedFloor> split(text, nullptr);
    Checked<TimedHighlighter> lexorn(text, QColor());

    // Prints one line for a pass of each kind. Even rounds run the floor first and odd ones
    // Lexorn.
    const auto full = [&](const char *name, bool detection, bool cold) {
        setDetection(detection);
        std::vector<double> floorTimes;
        std::vector<double> lexornTimes;
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round) {
            // In turns, so that load from elsewhere weighs on both alike.
            const bool floorFirst = round % 2 == 0;
            double f = floorFirst ? (cold ? floor.coldPass(text) : floor.warmPass()) : 0;
            const double l = cold ? lexorn.coldPass(text) : lexorn.warmPass();
            if (!floorFirst)
                f = cold ? floor.coldPass(text) : floor.warmPass();
            floorTimes.push_back(f);
            lexornTimes.push_back(l);
            // The ratio is taken within a round, where both passes ran close together. The median
            // printed is of these ratios, so it need not equal the quotient of the two medians
            // beside it.
            ratios.push_back(l / f);
        }
        std::printf("full pass, %-22s floor %8.1f ms  lexorn %8.1f ms  lexorn/floor %.2f\n", name,
                    milliseconds(PairedTiming::median(floorTimes)), milliseconds(PairedTiming::median(lexornTimes)),
                    PairedTiming::median(ratios));
    };
    // One pass before the timing, so that the rounds below all meet paragraphs already seen.
    split.warmPass();
    std::vector<double> splitTimes;
    for (int round = 0; round < rounds; ++round)
        splitTimes.push_back(split.warmPass());
    std::printf("full pass, floor's split alone:      %8.1f ms\n", milliseconds(PairedTiming::median(splitTimes)));
    // The order matters: each cold run leaves its last document in place, and the warm run after
    // it goes over those same paragraphs.
    full("detection off, cold:", false, true);
    full("detection off, warm:", false, false);
    full("detection on, cold:", true, true);
    full("detection on, warm:", true, false);

    // Positions come from the floor's document and serve Lexorn's too, which works because both
    // hold the same text.
    const std::vector<int> positions = keystrokePositions(floor.edit.document(), 200);
    for (bool detection : {false, true}) {
        setDetection(detection);
        // The first keystrokes with detection load the other dictionaries.
        typeInsideWords(lexorn, positions, &TimedHighlighter::passSeconds);
        Keystrokes floorKeys;
        Keystrokes lexornKeys;
        for (int round = 0; round < rounds; ++round) {
            const Keystrokes f = typeInsideWords(floor, positions, &TimedFloor::passSeconds);
            const Keystrokes l = typeInsideWords(lexorn, positions, &TimedHighlighter::passSeconds);
            // Dividing each round's median by rounds adds up to their mean, while the worst is the
            // largest pass of any round.
            floorKeys.median += f.median / rounds;
            lexornKeys.median += l.median / rounds;
            floorKeys.worst = qMax(floorKeys.worst, f.worst);
            lexornKeys.worst = qMax(lexornKeys.worst, l.worst);
        }
        std::printf("keystroke block pass, detection %-3s  median: floor %6.1f us lexorn %6.1f us (%.2f)  worst: floor "
                    "%6.1f us lexorn %6.1f us (%.2f)  [%zu keystrokes x %d]\n",
                    detection ? "on" : "off", floorKeys.median * 1e6, lexornKeys.median * 1e6,
                    lexornKeys.median / floorKeys.median, floorKeys.worst * 1e6, lexornKeys.worst * 1e6,
                    lexornKeys.worst / floorKeys.worst, positions.size(), rounds);
    }
    // The growth figures below are taken with detection off.
    setDetection(false);

    // Work proportional to the text keeps the last column, Lexorn per MB, about level over the
    // three sizes; a rising one shows faster growth.
    for (int size : {megabyte / 4, megabyte, 4 * megabyte}) {
        const QString part = leading(all, size);
        std::vector<double> floorTimes;
        std::vector<double> lexornTimes;
        for (int round = 0; round < rounds; ++round) {
            floorTimes.push_back(floor.coldPass(part));
            lexornTimes.push_back(lexorn.coldPass(part));
        }
        const double f = PairedTiming::median(floorTimes);
        const double l = PairedTiming::median(lexornTimes);
        // Uses part.size() and not size, because leading runs on to the end of a paragraph.
        std::printf("growth %5.2f MB: floor %8.1f ms  lexorn %8.1f ms  lexorn/floor %.2f  lexorn per MB %.1f ms\n",
                    part.size() / double(megabyte), milliseconds(f), milliseconds(l), l / f,
                    milliseconds(l) / (part.size() / double(megabyte)));
    }
}

// The longest time the event loop went without running a 1 ms timer: how
// long the user waits at worst for the editor to answer. It runs in nested
// loops (a menu's) too.
class StallMeter
{
public:
    StallMeter()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        // Each tick measures the gap since the one before. Ticks at 1, 2, 45 and 46 ms give a
        // longest gap of 43 ms, during which the loop was held up.
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = qMax(m_longest, now - m_last);
            m_last = now;
        });
    }

    void start()
    {
        m_longest = 0;
        m_clock.start();
        // The clock has just started, so the first gap is measured from here and covers an action
        // that blocks before any tick.
        m_last = 0;
        m_tick.start();
    }

    // Milliseconds.
    double stop()
    {
        m_tick.stop();
        // Counts the stretch since the last tick as well, so a stall that is still going on when
        // the meter stops is not lost.
        return qMax(m_longest, m_clock.nsecsElapsed() - m_last) / 1e6;
    }

private:
    QTimer m_tick;
    QElapsedTimer m_clock;
    // Both in nanoseconds: m_last is a time on m_clock, m_longest a length.
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// One editor shown on screen, with or without Lexorn, and the user's actions.
class Editor
{
public:
    virtual ~Editor() = default;

    virtual QTextDocument *document() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual void show() = 0;
    virtual void attachLexorn() = 0;
    // Null until attachLexorn has run, which idle() takes as nothing to wait for.
    virtual QObject *highlighter() const = 0;
    // A key with the text it types.
    virtual void key(int key, Qt::KeyboardModifiers modifiers, const QString &text) = 0;
    virtual void click(int position) = 0;
    // The caret at position, scrolled into view.
    virtual void placeCaret(int position) = 0;
    virtual QPair<int, int> visibleRange() const = 0;
    // The context menu over position; entry chosen, or dismissed when empty.
    virtual void chooseFromMenu(int position, const QString &entry) = 0;
    // This and setActive go straight to the highlighter, so attachLexorn must come first;
    // runEvents calls them just for the Lexorn variants.
    virtual void setLanguage(const QString &language) = 0;
    virtual void setActive(bool active) = 0;
    virtual void paste(const QString &text) = 0;
    // The format a misspelled word gets in this editor.
    virtual QTextCharFormat misspelledFormat() const = 0;

    // Lets wordInView tell a marked word from other formats in the layout. The style differs
    // between the widgets and QML, hence the virtual call.
    QTextCharFormat::UnderlineStyle underlineStyle() const
    {
        return misspelledFormat().underlineStyle();
    }

    // The underlines the floor finds, set in one change and left as they
    // are: what the editor does when it shows them, without a highlighter.
    void showUnderlines(Hunspell *engine)
    {
        const QTextCharFormat misspelled = misspelledFormat();
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            QVector<QTextLayout::FormatRange> ranges;
            findMisspelled(block.text(), engine,
                           [&](int start, int length) { ranges.append({start, length, misspelled}); });
            // These are the layout's additional formats, the place QSyntaxHighlighter uses too, so
            // the document's own text and character formats stay unchanged.
            if (!ranges.isEmpty())
                block.layout()->setFormats(ranges);
        }
        cursor.endEditBlock();
    }

    void attachFloor(Hunspell *engine)
    {
        floor = std::make_unique<FloorHighlighter>(document(), engine);
    }

    // Being a base class member, it is destroyed after the derived class's editor and document. It
    // has no parent, so nothing else deletes it.
    std::unique_ptr<FloorHighlighter> floor;

    void type(const QString &text)
    {
        for (const QChar c : text) {
            // Qt's codes for letters are those of the capitals, so 'w' is sent as Key_W with the
            // text "w".
            key(c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            // A pause as between a typist's keys, in which timers and painting run. Typing "
            // wrold" therefore takes at least 180 ms.
            spin(30);
        }
    }

    // Every timer of the highlighter stopped: nothing left to do.
    bool idle() const
    {
        const QObject *checker = highlighter();
        if (!checker)
            return true;
        // Sees just work driven by timers that are direct children of the highlighter; work
        // waiting in any other way would look idle.
        const auto timers = checker->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        return std::none_of(timers.cbegin(), timers.cend(), [](const QTimer *timer) { return timer->isActive(); });
    }

    // Runs the event loop until the highlighter has been idle for a while
    // and at least minimum milliseconds have passed; returns when it last
    // had work, in milliseconds from now - elapsed.
    double settle(int minimum, const QElapsedTimer &since)
    {
        // Starts with the time the action itself took, which is the result when the highlighter
        // has no work afterwards.
        qint64 lastBusy = since.elapsed();
        QElapsedTimer quiet;
        quiet.start();
        // The 100 ms of quiet bridge short gaps between timers and are not part of the result. If
        // timers run until 320 ms and minimum is 300, the loop ends at about 420 and returns about
        // 320.
        while (since.elapsed() < minimum || quiet.elapsed() < 100) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!idle()) {
                lastBusy = since.elapsed();
                quiet.restart();
            }
        }
        return double(lastBusy);
    }

    // Lets the editor lay out and paint what it shows: until no turn of the
    // event loop takes long for half a second.
    void waitForEditor()
    {
        QElapsedTimer calm;
        calm.start();
        QElapsedTimer limit;
        limit.start();
        // Gives up after a minute and returns as usual, so an editor that does not calm down
        // cannot hang the run.
        while (calm.elapsed() < 500 && limit.elapsed() < 60000) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // A turn over 20 ms means layout or painting was still going on, so the half second
            // starts again.
            if (turn.elapsed() > 20)
                calm.restart();
        }
    }

    // A misspelled word the editor shows, or a word there without Lexorn.
    int wordInView() const
    {
        const QPair<int, int> range = visibleRange();
        // Begins with the paragraph that holds the first visible position, even where its start is
        // scrolled out of view.
        QTextBlock block = document()->findBlock(qMax(0, range.first));
        int anyWord = -1;
        for (; block.isValid() && block.position() <= range.second; block = block.next()) {
            const auto formats = block.layout()->formats();
            for (const QTextLayout::FormatRange &format : formats) {
                // The added 1 puts the position inside the word, past its first character, and not
                // on its edge.
                if (format.format.underlineStyle() == underlineStyle())
                    return block.position() + format.start + 1;
            }
            const int letter = block.text().indexOf(QRegularExpression(QStringLiteral("[a-z]{4}")));
            // Keeps the first ordinary word in case no paragraph in view has a marked one. With
            // neither, the result is -1.
            if (anyWord < 0 && letter >= 0)
                anyWord = block.position() + letter + 1;
        }
        return anyWord;
    }
};

// One implementation for QTextEdit and QPlainTextEdit, which share the functions used here. Keys
// go to the edit itself, mouse and menu events to its viewport, where positions on screen are
// measured.
template<typename Edit>
class WidgetEditor : public Editor
{
public:
    WidgetEditor()
    {
        // The same size as the QML window below, so the editors show areas alike.
        m_edit.resize(800, 600);
    }

    QTextDocument *document() const override
    {
        return m_edit.document();
    }

    void setText(const QString &text) override
    {
        m_edit.setPlainText(text);
    }

    void show() override
    {
        m_edit.show();
        // qFatal ends the program: figures from an editor that is not on screen would leave out
        // layout and painting.
        if (!QTest::qWaitForWindowExposed(&m_edit))
            qFatal("bench_highlighter: the editor is not shown");
        m_edit.activateWindow();
        m_edit.setFocus();
    }

    void attachLexorn() override
    {
        m_highlighter = (new Lexorn::SpellCheckDecorator(&m_edit))->highlighter();
    }

    QObject *highlighter() const override
    {
        return m_highlighter;
    }

    void key(int key, Qt::KeyboardModifiers modifiers, const QString &text) override
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(&m_edit, &press);
        QApplication::sendEvent(&m_edit, &release);
    }

    void click(int position) override
    {
        QTest::mouseClick(m_edit.viewport(), Qt::LeftButton, {}, pointOf(position));
    }

    void placeCaret(int position) override
    {
        QTextCursor cursor(m_edit.document());
        cursor.setPosition(position);
        m_edit.setTextCursor(cursor);
        m_edit.ensureCursorVisible();
    }

    QPair<int, int> visibleRange() const override
    {
        const QRect window = m_edit.viewport()->rect();
        // The text positions nearest to the viewport's top left and bottom right corners.
        return {m_edit.cursorForPosition(window.topLeft()).position(),
                m_edit.cursorForPosition(window.bottomRight()).position()};
    }

    void chooseFromMenu(int position, const QString &entry) override
    {
        // Set up before the event is sent, because a menu may run its own event loop inside
        // sendEvent, and code after that call would not run until the menu had closed.
        QTimer::singleShot(200, [entry] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            const auto actions = menu->actions();
            for (QAction *action : actions) {
                // The text must match exactly. An empty or unknown entry falls through to close()
                // below.
                if (!entry.isEmpty() && action->text() == entry) {
                    menu->setActiveAction(action);
                    // Chosen by keyboard, so the action is triggered through the menu's own
                    // handling and the menu closes as for a user.
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            // An open popup would take the mouse and key input meant for the editor in the events
            // that follow.
            menu->close();
        });
        const QPoint point = pointOf(position);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, m_edit.viewport()->mapToGlobal(point));
        QApplication::sendEvent(m_edit.viewport(), &event);
    }

    void setLanguage(const QString &language) override
    {
        m_highlighter->setCurrentLanguage(language);
    }

    void setActive(bool active) override
    {
        m_highlighter->setActive(active);
    }

    void paste(const QString &text) override
    {
        QApplication::clipboard()->setText(text);
        // Through the key, so the editor's own paste handling is what gets measured.
        key(Qt::Key_V, Qt::ControlModifier, QString());
    }

    QTextCharFormat misspelledFormat() const override
    {
        // Has to keep the underline style Lexorn uses in widgets, since wordInView finds marked
        // words by it.
        QTextCharFormat format;
        format.setFontUnderline(true);
        format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        format.setUnderlineColor(Qt::red);
        return format;
    }

private:
    // In viewport coordinates, so the position should be scrolled into view before it is clicked.
    QPoint pointOf(int position) const
    {
        QTextCursor cursor(m_edit.document());
        cursor.setPosition(position);
        return m_edit.cursorRect(cursor).center();
    }

    Edit m_edit;
    // A QPointer, as the highlighter is not owned here and this turns null if it is deleted.
    QPointer<Lexorn::Highlighter> m_highlighter;
};

// A QML TextArea in a ScrollView, with the SpellcheckHighlighter bound as a
// QML application binds it.
class QuickEditor : public Editor
{
public:
    QuickEditor()
    {
        m_engine.addImportPath(QStringLiteral(LEXORN_BUILD_QML_ROOT));
        QQmlComponent component(&m_engine);
        // The functions and properties of this window are reached by name from the methods below,
        // so renaming one here fails at run time and not when compiling.
        component.setData(R"(
            import QtQuick 2.15
            import QtQuick.Controls 2.15
            import QtQuick.Window 2.15
            import orvel.lexorn 1.0
            Window {
                width: 800
                height: 600
                property alias area: area
                property var highlighter: null
                function attach() { highlighter = checker.createObject(area) }
                function placeCaret(position) {
                    area.cursorPosition = position
                    var rectangle = area.positionToRectangle(position)
                    view.contentItem.contentY = Math.max(0, rectangle.y - view.height / 2)
                }
                function visibleRange() {
                    var top = view.contentItem.contentY
                    return [area.positionAt(0, top), area.positionAt(area.width, top + view.height)]
                }
                function pointOf(position) {
                    var rectangle = area.positionToRectangle(position)
                    return area.mapToItem(null, rectangle.x + 1, rectangle.y + rectangle.height / 2)
                }
                ScrollView {
                    id: view
                    anchors.fill: parent
                    TextArea {
                        id: area
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        focus: true
                    }
                }
                Component {
                    id: checker
                    SpellcheckHighlighter {
                        document: area.textDocument
                        cursorPosition: area.cursorPosition
                        selectionStart: area.selectionStart
                        selectionEnd: area.selectionEnd
                    }
                }
            }
        )",
                          QUrl());
        // create() gives null when the QML does not load, for instance when the module is not
        // found, and the component's error text then says why.
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window)
            qFatal("bench_highlighter: %s", qPrintable(component.errorString()));
        // Belongs to the window; kept as a plain pointer for as long as the window lives.
        m_area = m_window->property("area").value<QQuickItem *>();
    }

    QTextDocument *document() const override
    {
        return m_area->property("textDocument").value<QQuickTextDocument *>()->textDocument();
    }

    void setText(const QString &text) override
    {
        m_area->setProperty("text", text);
    }

    void show() override
    {
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qFatal("bench_highlighter: the editor is not shown");
        m_window->requestActivate();
        // Keys are sent to the window, which passes them to the item with active focus, so the
        // text area has to have it.
        m_area->forceActiveFocus();
    }

    void attachLexorn() override
    {
        // Creates the highlighter inside the text area and stores it in the window's highlighter
        // property, where highlighter() finds it.
        QMetaObject::invokeMethod(m_window.get(), "attach");
    }

    QObject *highlighter() const override
    {
        return m_window->property("highlighter").value<QObject *>();
    }

    void key(int key, Qt::KeyboardModifiers modifiers, const QString &text) override
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(m_window.get(), &press);
        QCoreApplication::sendEvent(m_window.get(), &release);
    }

    void click(int position) override
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, pointOf(position));
    }

    void placeCaret(int position) override
    {
        // Functions written in QML take and return QVariant when called from C++, hence the
        // wrapping here and in the calls below.
        QMetaObject::invokeMethod(m_window.get(), "placeCaret", Q_ARG(QVariant, position));
    }

    QPair<int, int> visibleRange() const override
    {
        QVariant range;
        QMetaObject::invokeMethod(m_window.get(), "visibleRange", Q_RETURN_ARG(QVariant, range));
        const QVariantList ends = range.toList();
        // value() gives an invalid variant for a missing end, which reads as 0.
        return {ends.value(0).toInt(), ends.value(1).toInt()};
    }

    // What a QML context menu does with the highlighter; without Lexorn a
    // TextArea has no menu.
    void chooseFromMenu(int position, const QString &entry) override
    {
        QObject *checker = highlighter();
        if (!checker || entry.isEmpty())
            return;
        // Just a position is known here, so the highlighter is asked about it first and the word
        // is read from its property afterwards.
        QMetaObject::invokeMethod(checker, "suggestions", Q_ARG(int, position), Q_ARG(int, 5));
        const QString word = checker->property("wordUnderMouse").toString();
        // Any entry other than "Ignore" adds the word to the dictionary.
        const char *method = entry == QLatin1String("Ignore") ? "ignoreWord" : "addWordToDictionary";
        QMetaObject::invokeMethod(checker, method, Q_ARG(QString, word));
    }

    void setLanguage(const QString &language) override
    {
        QMetaObject::invokeMethod(highlighter(), "setCurrentLanguage", Q_ARG(QString, language));
    }

    void setActive(bool active) override
    {
        highlighter()->setProperty("active", active);
    }

    void paste(const QString &text) override
    {
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, Qt::ControlModifier, QString());
    }

    QTextCharFormat misspelledFormat() const override
    {
        // In QML a marked word is red with a plain underline, so wordInView looks for
        // SingleUnderline here and not the widgets' spell-check style.
        QTextCharFormat format;
        format.setForeground(QBrush(Qt::red, Qt::SolidPattern));
        format.setUnderlineColor(Qt::red);
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        return format;
    }

private:
    QPoint pointOf(int position) const
    {
        // In window coordinates, one pixel right of the position and halfway down its line.
        QVariant point;
        QMetaObject::invokeMethod(m_window.get(), "pointOf", Q_RETURN_ARG(QVariant, point), Q_ARG(QVariant, position));
        return point.toPointF().toPoint();
    }

    // Declared before the window so that it is destroyed after it; objects made from QML must not
    // outlive their engine.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_area = nullptr;
};

std::unique_ptr<Editor> makeEditor(const QString &kind)
{
    if (kind == QLatin1String("textedit"))
        return std::make_unique<WidgetEditor<QTextEdit>>();
    if (kind == QLatin1String("plaintextedit"))
        return std::make_unique<WidgetEditor<QPlainTextEdit>>();
    // Any other name, a mistyped one included, gives the QML editor.
    return std::make_unique<QuickEditor>();
}

// A shown editor holding text, laid out, the caret in the middle.
std::unique_ptr<Editor> shownEditor(const QString &kind, const QString &text)
{
    std::unique_ptr<Editor> editor = makeEditor(kind);
    // Set before the window is shown, so the first layout already has the whole text and
    // waitForEditor sees it through before anything is timed.
    editor->setText(text);
    editor->show();
    editor->placeCaret(editor->document()->findBlockByNumber(editor->document()->blockCount() / 2).position());
    editor->waitForEditor();
    return editor;
}

struct EventFigures {
    double stall = 0; // ms
    double busy = 0; // ms until the highlighter had nothing left to do
};

// The columns of the table, in order. Each must equal a name that runEvents records, since
// stallsSection looks the figures up by it.
const QStringList eventNames {
    QStringLiteral("attach"),   QStringLiteral("word+Left"), QStringLiteral("word+click"), QStringLiteral("Return"),
    QStringLiteral("paste"),    QStringLiteral("language"),  QStringLiteral("Ignore"),     QStringLiteral("Add"),
    QStringLiteral("off"),      QStringLiteral("on"),
};

// The events in turn, each watched until the highlighter is done with it.
// Without Lexorn the same actions run, and the editor's own menu stands for
// Lexorn's; what only Lexorn does is an idle second of the editor.
QMap<QString, EventFigures> runEvents(Editor &editor, bool lexorn, const QString &pasted)
{
    QMap<QString, EventFigures> figures;
    StallMeter meter;
    // The meter and the clock start before the action, so an action that blocks is counted in
    // full. settle then keeps the loop running for at least minimum, which gives work that starts
    // late time to show.
    const auto watch = [&](const QString &name, int minimum, const std::function<void()> &action) {
        meter.start();
        QElapsedTimer since;
        since.start();
        action();
        const double busy = editor.settle(minimum, since);
        // The meter is stopped after settle has returned, so the stall covers the follow-up work
        // as well as the action.
        figures[name] = {meter.stop(), busy};
    };
    // Looked up anew for each use, because Return and the paste add paragraphs and move the
    // middle. The offsets 0 to 8 keep the events in paragraphs of their own.
    const auto middleBlock = [&](int offset) {
        return editor.document()->findBlockByNumber(editor.document()->blockCount() / 2 + offset);
    };
    const auto lexornOnly = [&](const std::function<void()> &action) {
        return lexorn ? action : std::function<void()>([] { spin(1000); });
    };

    watch(QStringLiteral("attach"), 500, lexornOnly([&] { editor.attachLexorn(); }));

    const QTextBlock first = middleBlock(0);
    // A block's length includes its separator, so one less is the end of its text.
    editor.placeCaret(first.position() + first.length() - 1);
    watch(QStringLiteral("word+Left"), 800, [&] {
        editor.type(QStringLiteral(" wrold"));
        editor.key(Qt::Key_Left, Qt::NoModifier, QString());
    });
    const QTextBlock second = middleBlock(2);
    editor.placeCaret(second.position() + second.length() - 1);
    watch(QStringLiteral("word+click"), 300, [&] {
        editor.type(QStringLiteral(" wrold"));
        // Two characters into another paragraph, so the caret leaves the typed word by mouse.
        editor.click(middleBlock(4).position() + 2);
    });
    const QTextBlock third = middleBlock(6);
    // In the middle, so that Return splits the paragraph into two that both have to be looked at
    // again.
    editor.placeCaret(third.position() + third.length() / 2);
    watch(QStringLiteral("Return"), 800, [&] { editor.key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); });
    const QTextBlock fourth = middleBlock(8);
    editor.placeCaret(fourth.position() + fourth.length() - 1);
    watch(QStringLiteral("paste"), 300, [&] { editor.paste(pasted); });

    watch(QStringLiteral("language"), 300, lexornOnly([&] { editor.setLanguage(QStringLiteral("en_GB")); }));
    // Back to the middle and calm, so that the paragraphs in view have been checked and wordInView
    // can find a marked word.
    editor.placeCaret(middleBlock(0).position());
    editor.waitForEditor();
    for (const auto &entry : {qMakePair(QStringLiteral("Ignore"), QStringLiteral("Ignore")),
                              qMakePair(QStringLiteral("Add"), QStringLiteral("Add to Dictionary"))}) {
        // Found before the watch starts, so the search is not timed, and found again for the
        // second entry because ignoring a word may take its mark away.
        const int position = editor.wordInView();
        watch(entry.first, 500, [&] { editor.chooseFromMenu(position, lexorn ? entry.second : QString()); });
    }
    // Has to come before "on", which would otherwise switch on what is already on.
    watch(QStringLiteral("off"), 300, lexornOnly([&] { editor.setActive(false); }));
    watch(QStringLiteral("on"), 300, lexornOnly([&] { editor.setActive(true); }));
    return figures;
}

QStringList listOption(const QCommandLineParser &parser, const QString &name, const QString &all)
{
    // A given option replaces the default list as a whole. Empty parts are dropped, so a trailing
    // comma does no harm.
    return (parser.isSet(name) ? parser.value(name) : all).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

int sizeOf(const QString &name)
{
    // The last character is taken as the unit, so it must be there: "100k" is 102,400 and "10m" is
    // 10,485,760. Anything but m counts as k.
    const int factor = name.endsWith(QLatin1Char('m')) ? megabyte : kilobyte;
    return name.chopped(1).toInt() * factor;
}

void stallsSection(const QString &all, Hunspell *engine, const QStringList &editors, const QStringList &sizes,
                   const QStringList &detections, int rounds)
{
    std::printf("\n== stalls: longest stall of the event loop in ms, (time until Lexorn was done, ms), for the "
                "editor on its own, the editor showing the floor's underlines, and Lexorn\n");
    const QString pasted = leading(all, 100 * kilobyte);
    std::printf("%-14s %5s %-17s", "editor", "size", "");
    for (const QString &event : eventNames)
        std::printf(" %12s", qPrintable(event));
    std::printf("\n");
    for (const QString &size : sizes) {
        const QString text = leading(all, sizeOf(size));
        for (const QString &kind : editors) {
            QStringList variants {QStringLiteral("own"), QStringLiteral("own, underlined")};
            for (const QString &detection : detections)
                variants.append(QStringLiteral("lexorn, det ") + detection);
            // Variant, then event, then one figure per round.
            QMap<QString, QMap<QString, std::vector<EventFigures>>> figures;
            for (int round = 0; round < rounds; ++round) {
                // In turns, so that load from elsewhere weighs on all alike.
                QStringList order = variants;
                if (round % 2 == 1)
                    std::reverse(order.begin(), order.end());
                for (const QString &variant : qAsConst(order)) {
                    const bool lexorn = variant.startsWith(QLatin1String("lexorn"));
                    // "lexorn, det off" does not end in "on", so the ending alone tells the two
                    // settings apart.
                    if (lexorn)
                        setDetection(variant.endsWith(QLatin1String("on")));
                    // A new editor for each variant and round, so edits made by one run do not
                    // weigh on the next.
                    std::unique_ptr<Editor> editor = shownEditor(kind, text);
                    if (variant == QLatin1String("own, underlined")) {
                        // Shows what the underlines themselves cost the editor, apart from the
                        // work of finding them.
                        editor->showUnderlines(engine);
                        editor->waitForEditor();
                    }
                    const auto events = runEvents(*editor, lexorn, pasted);
                    for (auto it = events.cbegin(); it != events.cend(); ++it)
                        figures[variant][it.key()].push_back(it.value());
                }
            }
            for (const QString &variant : qAsConst(variants)) {
                std::printf("%-14s %5s %-17s", qPrintable(kind), qPrintable(size), qPrintable(variant));
                for (const QString &event : eventNames) {
                    std::vector<double> stalls;
                    std::vector<double> busy;
                    for (const EventFigures &figure : figures[variant][event]) {
                        stalls.push_back(figure.stall);
                        busy.push_back(figure.busy);
                    }
                    QString cell = QString::number(PairedTiming::median(stalls), 'f', 0);
                    // Without a highlighter idle() is true throughout, so the busy time would tell
                    // nothing about checking and is left out.
                    if (variant.startsWith(QLatin1String("lexorn")))
                        cell += QStringLiteral(" (%1)").arg(PairedTiming::median(busy), 0, 'f', 0);
                    std::printf(" %12s", qPrintable(cell));
                }
                std::printf("\n");
            }
            std::fflush(stdout);
        }
    }
    setDetection(false);
}

void underlineSection(const QString &all, Hunspell *engine, const QStringList &editors, int rounds)
{
    std::printf("\n== underline: time until the whole 1 MB document is underlined after attaching, shown\n");
    const QString text = leading(all, megabyte);
    for (const QString &kind : editors) {
        std::vector<double> floorTimes;
        // Timed once per editor and used for both settings below, as the floor has no language
        // detection.
        for (int round = 0; round < rounds; ++round) {
            std::unique_ptr<Editor> editor = shownEditor(kind, text);
            QElapsedTimer clock;
            clock.start();
            editor->attachFloor(engine);
            // QSyntaxHighlighter's pass over a new document is queued.
            while (editor->floor->blockPasses < editor->document()->blockCount())
                QCoreApplication::processEvents();
            floorTimes.push_back(clock.nsecsElapsed() / 1e9);
        }
        const double floor = PairedTiming::median(floorTimes);
        for (const bool detection : {false, true}) {
            setDetection(detection);
            std::vector<double> times;
            for (int round = 0; round < rounds; ++round) {
                std::unique_ptr<Editor> editor = shownEditor(kind, text);
                QElapsedTimer since;
                since.start();
                editor->attachLexorn();
                // settle gives milliseconds and milliseconds() wants seconds, hence the division.
                // A minimum of 0 makes the highlighter's own work decide when it ends.
                times.push_back(editor->settle(0, since) / 1000);
            }
            const double lexorn = PairedTiming::median(times);
            std::printf("%-14s detection %-3s  floor %9.1f ms  lexorn %9.1f ms  lexorn/floor %.2f\n",
                        qPrintable(kind), detection ? "on" : "off", milliseconds(floor), milliseconds(lexorn),
                        lexorn / floor);
            std::fflush(stdout);
        }
    }
    setDetection(false);
}

// Time spent in the document's change notification after the editor's
// own handlers: the highlighter's, and Qt's formatting of what it found.
class NotificationClock
{
public:
    void before(QTextDocument *document)
    {
        // Qt calls handlers in the order they were connected. This has to be connected before the
        // highlighter and after() behind it, so that the highlighter's handler runs between the
        // two.
        QObject::connect(document, &QTextDocument::contentsChange, [this] { m_clock.start(); });
    }

    void after(QTextDocument *document)
    {
        // Overwritten at each notification, so it holds the latest one and not a sum.
        QObject::connect(document, &QTextDocument::contentsChange, [this] { m_seconds = m_clock.nsecsElapsed() / 1e9; });
    }

    // Reading also clears the time, so a keystroke that causes no notification gives 0 and not the
    // figure of an earlier one.
    double take()
    {
        const double seconds = m_seconds;
        m_seconds = 0;
        return seconds;
    }

private:
    QElapsedTimer m_clock;
    double m_seconds = 0;
};

void keystrokeSection(const QString &all, const QStringList &editors, int rounds)
{
    std::printf("\n== keystroke: a letter typed inside a word of a 1 MB paragraph on one line, shown\n");
    QString line = leading(all, megabyte);
    // Each break becomes one space, so the length stays the same and the document is a single
    // paragraph, the unit a highlighter has to go over again after a change.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const QString &kind : editors) {
        if (kind == QLatin1String("qml"))
            continue;
        for (const bool detection : {false, true}) {
            setDetection(detection);
            std::vector<double> notification;
            std::vector<double> own;
            std::vector<double> with;
            for (int round = 0; round < rounds; ++round) {
                // Round 0 runs without Lexorn first, round 1 with it first, and so on in turns.
                for (const bool lexorn : {round % 2 == 1, round % 2 == 0}) {
                    std::unique_ptr<Editor> editor = shownEditor(kind, line);
                    NotificationClock clock;
                    clock.before(editor->document());
                    if (lexorn) {
                        QElapsedTimer since;
                        since.start();
                        editor->attachLexorn();
                        // Waits for the first full check, which would otherwise run into the
                        // keystrokes.
                        editor->settle(0, since);
                    }
                    clock.after(editor->document());
                    // A copy taken before typing. It stays true to the document because each typed
                    // letter is removed again.
                    const QString text = editor->document()->firstBlock().text();
                    // Starting a third of the way in keeps at - 1 valid. Ten keystrokes are made,
                    // each at least 2000 characters after the last.
                    for (int at = text.size() / 3, typed = 0; typed < 10 && at < text.size(); ++at) {
                        // A letter on both sides means the caret stands inside a word.
                        if (!text.at(at - 1).isLetter() || !text.at(at).isLetter())
                            continue;
                        editor->placeCaret(at);
                        QElapsedTimer keystroke;
                        // Covers what happens while the key is being handled. Painting and queued
                        // work follow in spin below, outside the figure.
                        keystroke.start();
                        editor->key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                        (lexorn ? with : own).push_back(keystroke.nsecsElapsed() / 1e9);
                        if (lexorn)
                            notification.push_back(clock.take());
                        editor->key(Qt::Key_Backspace, Qt::NoModifier, QString());
                        spin(20);
                        at += 2000;
                        ++typed;
                    }
                }
            }
            std::printf("%-14s detection %-3s  keystroke without Lexorn %7.1f ms  with %7.1f ms  in Lexorn's "
                        "notification %6.1f ms\n",
                        qPrintable(kind), detection ? "on" : "off", milliseconds(PairedTiming::median(own)),
                        milliseconds(PairedTiming::median(with)), milliseconds(PairedTiming::median(notification)));
            std::fflush(stdout);
        }
    }
    setDetection(false);
}

} // namespace

int main(int argc, char *argv[])
{
    const ScratchHome home({QStringLiteral(LEXORN_HUNSPELL_PLUGIN)});
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOptions({{QStringLiteral("rounds"), QStringLiteral("Alternating rounds."), QStringLiteral("n")},
                       {QStringLiteral("sizes"), QStringLiteral("Document sizes."), QStringLiteral("list")},
                       {QStringLiteral("editors"), QStringLiteral("Editors."), QStringLiteral("list")},
                       {QStringLiteral("detection"), QStringLiteral("Language detection."), QStringLiteral("list")}});
    parser.addPositionalArgument(QStringLiteral("section"), QStringLiteral("checking, stalls, underline, keystroke"));
    parser.addHelpOption();
    parser.process(app);
    QStringList sections = parser.positionalArguments();
    if (sections.isEmpty())
        sections = QStringList {QStringLiteral("checking"), QStringLiteral("stalls"), QStringLiteral("underline"),
                                QStringLiteral("keystroke")};
    const auto rounds = [&](int byDefault) {
        // At least one round, since the medians need a value; text that is not a number reads as 0
        // and so becomes 1 too.
        return parser.isSet(QStringLiteral("rounds")) ? qMax(1, parser.value(QStringLiteral("rounds")).toInt())
                                                      : byDefault;
    };
    const QStringList editors = listOption(parser, QStringLiteral("editors"), QStringLiteral("textedit,plaintextedit,qml"));

    {
        // In its own scope, because QSettings writes its values out when destroyed, and they must
        // be in place before the first Speller below. They go to the scratch home, not the user's
        // settings.
        QSettings settings(QStringLiteral("Orvel"), QStringLiteral("Lexorn"));
        settings.setValue(QStringLiteral("defaultLanguage"), QStringLiteral("en_US"));
        settings.setValue(QStringLiteral("defaultClient"), QStringLiteral("Hunspell"));
        settings.setValue(QStringLiteral("autodetectLanguage"), false);
    }
    Hunspell engine("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
    // Four megabytes is the largest size in the growth figures; leading repeats the text for the
    // 10 MB editors.
    const QString all = manualText(4 * megabyte);
    if (all.size() < megabyte) {
        std::fprintf(stderr, "bench_highlighter: too little manual text (%lld characters); is man-db installed?\n",
                     static_cast<long long>(all.size()));
        return 1;
    }
    // Without a working dictionary Lexorn would have nothing to check and its times would mean
    // nothing.
    if (!Lexorn::Speller(QStringLiteral("en_US")).isValid()) {
        std::fprintf(stderr, "bench_highlighter: no en_US dictionary through the Hunspell backend\n");
        return 1;
    }
    std::printf("platform %s; manual text: %lld characters, %d paragraphs\n", qPrintable(QGuiApplication::platformName()),
                static_cast<long long>(all.size()), int(all.count(QLatin1Char('\n'))));

    // Sections run in this order whatever the order on the command line, and a name that matches
    // none of them is passed over.
    if (sections.contains(QLatin1String("checking")))
        checkingSection(all, &engine, rounds(3));
    if (sections.contains(QLatin1String("stalls"))) {
        stallsSection(all, &engine, editors, listOption(parser, QStringLiteral("sizes"), QStringLiteral("100k,1m,10m")),
                      listOption(parser, QStringLiteral("detection"), QStringLiteral("off,on")), rounds(1));
    }
    if (sections.contains(QLatin1String("underline")))
        underlineSection(all, &engine, editors, rounds(1));
    if (sections.contains(QLatin1String("keystroke")))
        keystrokeSection(all, editors, rounds(3));
    return 0;
}
