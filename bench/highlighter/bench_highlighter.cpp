// As-you-type checking with Lexorn::Highlighter against a floor: a bare
// QSyntaxHighlighter that splits each paragraph into words with
// QTextBoundaryFinder and asks the Hunspell library directly, in the same
// process and in alternating rounds.
//
// The document is English manual-page text as man renders it at 80 columns,
// one paragraph per line (about 20,000 paragraphs per megabyte). Lexorn
// checks through its Hunspell backend, the floor through Hunspell with the
// same en_US dictionary. Figures:
//   - full re-highlight of 1 MB, detection off and on (cold: new paragraphs,
//     warm: languages cached), against the floor, and the floor's split alone;
//   - one keystroke inside a word in the middle of the document: the block
//     pass Qt runs for it, median and worst, against the floor's;
//   - the full pass at 0.25, 1 and 4 MB;
//   - the longest stall of the event loop while a sentence is typed into
//     the shown editor and Left is pressed, against the floor's, and the
//     floor's own full pass in the shown editor: with the text laid out on
//     screen, Qt's re-layout of every re-formatted paragraph dominates; and
//     the stall in a QPlainTextEdit, whose layout is made for long texts.
//
// Usage: bench_highlighter [ROUNDS]

#include "pairedtiming.h"
#include "scratchhome.h"

#include <LexornCore/speller.h>
#include <LexornWidgets/highlighter.h>

#include <hunspell.hxx>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTextBoundaryFinder>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QSyntaxHighlighter>
#include <QtGui/QTextBlock>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int megabyte = 1024 * 1024;

// Manual pages of sections 1 and 8, rendered, until there are at least
// @p size characters; one line per paragraph.
QString manualText(int size)
{
    QStringList pages;
    for (const QString &section : {QStringLiteral("man1"), QStringLiteral("man8")}) {
        const QDir folder(QStringLiteral("/usr/share/man/") + section);
        for (const QFileInfo &page : folder.entryInfoList({QStringLiteral("*.gz")}, QDir::Files, QDir::Name))
            pages.append(page.filePath());
    }
    QString text;
    constexpr int batch = 20;
    for (int first = 0; first < pages.size() && text.size() < size; first += batch) {
        QProcess man;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        man.setProcessEnvironment(environment);
        man.setStandardErrorFile(QProcess::nullDevice());
        man.start(QStringLiteral("man"), QStringList {QStringLiteral("-l")} + pages.mid(first, batch));
        if (man.waitForFinished(120000))
            text += QString::fromUtf8(man.readAllStandardOutput());
    }
    return text;
}

// The first paragraphs of text that make up at least size characters.
QString leading(const QString &text, int size)
{
    const int end = text.indexOf(QLatin1Char('\n'), qMin(size, text.size() - 1));
    return end < 0 ? text : text.left(end);
}

// The floor: what any as-you-type checker has to do at least.
class FloorHighlighter : public QSyntaxHighlighter
{
public:
    FloorHighlighter(QTextEdit *edit, Hunspell *engine)
        : QSyntaxHighlighter(edit)
        , m_engine(engine)
    {
        m_misspelled.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        m_misspelled.setUnderlineColor(Qt::red);
    }

    double passSeconds = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        QElapsedTimer timer;
        timer.start();
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
        int start = 0;
        while (finder.toNextBoundary() != -1) {
            const int end = finder.position();
            if ((finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem) && text.at(start).isLetter() && m_engine) {
                if (!m_engine->spell(text.mid(start, end - start).toStdString()))
                    setFormat(start, end - start, m_misspelled);
            }
            start = end;
        }
        passSeconds += timer.nsecsElapsed() / 1e9;
    }

private:
    Hunspell *const m_engine;
    QTextCharFormat m_misspelled;
};

// Lexorn's highlighter, with the time of its block passes kept.
class TimedHighlighter : public Lexorn::Highlighter
{
public:
    using Highlighter::Highlighter;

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

// An edit with a highlighter of either kind on the same text.
template<typename HighlighterType, typename Edit = QTextEdit>
struct Checked {
    Edit edit;
    HighlighterType *highlighter = nullptr;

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
        highlighter->setDocument(nullptr);
        edit.setPlainText(text);
        QElapsedTimer timer;
        timer.start();
        highlighter->setDocument(edit.document());
        highlighter->rehighlight();
        return timer.nsecsElapsed() / 1e9;
    }

    double warmPass()
    {
        QElapsedTimer timer;
        timer.start();
        highlighter->rehighlight();
        return timer.nsecsElapsed() / 1e9;
    }
};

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
    for (int i = 0; i < count * 4 && int(positions.size()) < count; ++i) {
        const QTextBlock block = document->findBlockByNumber(blocks / 3 + i * (blocks / 3) / (count * 4));
        const QString text = block.text();
        for (int at = 0; at + 4 <= text.size(); ++at) {
            if ((at == 0 || !text.at(at - 1).isLetter()) && text.at(at).isLetter() && text.at(at + 1).isLetter()
                && text.at(at + 2).isLetter() && text.at(at + 3).isLetter()) {
                positions.push_back(block.position() + at + 2);
                break;
            }
        }
    }
    return positions;
}

struct Keystrokes {
    double median = 0;
    double worst = 0;
};

// Types an "x" inside each word, as the user would, and takes it back;
// returns the block pass time of each typed "x".
template<typename HighlighterType>
Keystrokes typeInsideWords(Checked<HighlighterType> &checked, const std::vector<int> &positions)
{
    std::vector<double> passes;
    for (int position : positions) {
        QTextCursor cursor(checked.edit.document());
        cursor.setPosition(position);
        checked.edit.setTextCursor(cursor);
        checked.highlighter->passSeconds = 0;
        sendKey(&checked.edit, Qt::Key_X, QStringLiteral("x"));
        passes.push_back(checked.highlighter->passSeconds);
        sendKey(&checked.edit, Qt::Key_Backspace);
    }
    Keystrokes result;
    result.median = PairedTiming::median(passes);
    result.worst = *std::max_element(passes.begin(), passes.end());
    return result;
}

// The longest single turn of the event loop while a sentence is typed in
// the middle of the shown editor, one key every 30 ms, then Left is pressed
// and the re-highlight it schedules has run: how long the user waits at
// worst for the editor to respond.
template<typename Edit>
double longestStall(Edit *edit)
{
    edit->show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    QTextCursor cursor(edit->document()->findBlockByNumber(edit->document()->blockCount() / 2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    edit->setTextCursor(cursor);

    const QString sentence = QStringLiteral(" The quick brown fox jumps over the lazy dog.");
    int typed = 0;
    QTimer typist;
    typist.setInterval(30);
    QObject::connect(&typist, &QTimer::timeout, [&] {
        if (typed < sentence.size()) {
            const QChar c = sentence.at(typed++);
            sendKey(edit, c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(c.toUpper().unicode()), QString(c));
        } else {
            sendKey(edit, Qt::Key_Left);
            typist.stop();
        }
    });
    typist.start();
    QElapsedTimer clock;
    clock.start();
    qint64 longest = 0;
    while (typist.isActive() || clock.elapsed() < sentence.size() * 30 + 1500) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents();
        longest = qMax(longest, turn.nsecsElapsed());
    }
    edit->hide();
    return longest / 1e9;
}

// A settings change makes the next word check rebuild the dictionary:
// that is done here, outside the figures.
void setDetection(Lexorn::Highlighter *highlighter, bool on)
{
    Lexorn::Speller().setAttribute(Lexorn::Speller::AutodetectLanguage, on);
    highlighter->isWordMisspelled(QStringLiteral("rebuilt"));
}

double milliseconds(double seconds)
{
    return seconds * 1000;
}

} // namespace

int main(int argc, char *argv[])
{
    const ScratchHome home({QStringLiteral(LEXORN_HUNSPELL_PLUGIN)});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    {
        QSettings settings(QStringLiteral("Orvel"), QStringLiteral("Lexorn"));
        settings.setValue(QStringLiteral("defaultLanguage"), QStringLiteral("en_US"));
        settings.setValue(QStringLiteral("defaultClient"), QStringLiteral("Hunspell"));
        settings.setValue(QStringLiteral("autodetectLanguage"), false);
    }

    Hunspell engine("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
    const QString all = manualText(4 * megabyte + 1);
    if (all.size() < 4 * megabyte) {
        std::fprintf(stderr, "bench_highlighter: too little manual text (%lld characters); is man-db installed?\n",
                     static_cast<long long>(all.size()));
        return 1;
    }
    const QString text = leading(all, megabyte);

    Checked<FloorHighlighter> floor(text, &engine);
    Checked<FloorHighlighter> split(text, nullptr);
    Checked<TimedHighlighter> lexorn(text, QColor());
    if (!lexorn.highlighter->spellCheckerFound() || lexorn.highlighter->currentLanguage() != QLatin1String("en_US")) {
        std::fprintf(stderr, "bench_highlighter: no en_US dictionary through the Hunspell backend\n");
        return 1;
    }
    std::printf("document: %lld characters, %d paragraphs (%d after 4 MB)\n", static_cast<long long>(text.size()),
                floor.edit.document()->blockCount(), int(all.count(QLatin1Char('\n'))));

    // Full passes.
    const auto full = [&](const char *name, bool detection, bool cold) {
        setDetection(lexorn.highlighter, detection);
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
            ratios.push_back(l / f);
        }
        std::printf("full pass, %-22s floor %8.1f ms  lexorn %8.1f ms  lexorn/floor %.2f\n", name,
                    milliseconds(PairedTiming::median(floorTimes)), milliseconds(PairedTiming::median(lexornTimes)),
                    PairedTiming::median(ratios));
    };
    split.warmPass();
    std::vector<double> splitTimes;
    for (int round = 0; round < rounds; ++round)
        splitTimes.push_back(split.warmPass());
    std::printf("full pass, floor's split alone:      %8.1f ms\n", milliseconds(PairedTiming::median(splitTimes)));
    full("detection off, cold:", false, true);
    full("detection off, warm:", false, false);
    full("detection on, cold:", true, true);
    full("detection on, warm:", true, false);
    setDetection(lexorn.highlighter, false);

    // One keystroke inside a word.
    const std::vector<int> positions = keystrokePositions(floor.edit.document(), 200);
    for (bool detection : {false, true}) {
        setDetection(lexorn.highlighter, detection);
        // The first keystrokes with detection load the other dictionaries.
        typeInsideWords(lexorn, positions);
        Keystrokes floorKeys;
        Keystrokes lexornKeys;
        for (int round = 0; round < rounds; ++round) {
            const Keystrokes f = typeInsideWords(floor, positions);
            const Keystrokes l = typeInsideWords(lexorn, positions);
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
    setDetection(lexorn.highlighter, false);

    // Growth.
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
        std::printf("growth %5.2f MB: floor %8.1f ms  lexorn %8.1f ms  lexorn/floor %.2f  lexorn per MB %.1f ms\n",
                    part.size() / double(megabyte), milliseconds(f), milliseconds(l), l / f,
                    milliseconds(l) / (part.size() / double(megabyte)));
    }

    // Event-loop stalls while typing, at 1 MB.
    floor.coldPass(text);
    lexorn.coldPass(text);
    const double floorStall = longestStall(&floor.edit);
    const double lexornStall = longestStall(&lexorn.edit);
    std::printf("longest event-loop stall typing a sentence then Left (1 MB): floor %.1f ms  lexorn %.1f ms\n",
                milliseconds(floorStall), milliseconds(lexornStall));

    // The same in a QPlainTextEdit, whose layout is made for long texts.
    Checked<TimedHighlighter, QPlainTextEdit> plain(text, QColor());
    plain.coldPass(text);
    std::printf("longest event-loop stall, the same in a QPlainTextEdit: lexorn %.1f ms\n",
                milliseconds(longestStall(&plain.edit)));

    // What the shown editor makes of a full pass, whoever runs it.
    floor.edit.show();
    QCoreApplication::processEvents();
    QElapsedTimer shown;
    shown.start();
    floor.highlighter->rehighlight();
    std::printf("full pass of the floor in the shown editor (1 MB): %.1f ms\n", double(shown.elapsed()));
    return 0;
}
