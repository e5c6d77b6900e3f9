// Big and degenerate input: a single long line of prose, a text without
// spaces, only punctuation, only combining marks, and a script change at
// every character. Each component runs on each input at sizes N, 2N and 4N,
// every run in a child process of its own so that its peak resident memory
// (VmHWM) is its own; each time is the fastest of R runs. The mean growth
// per doubling should stay near 2; above 2.2 the row is marked and the exit
// status is 1.
//
// Usage: bench_biginput [--base UNITS] [--inputs a,...] [--components a,...] [--repeat R]
// The largest size defaults to 50 million UTF-16 code units (a 50 MB line).
// The background checker and identification use the backends built in this
// tree (Hunspell, Nuspell, Aspell) and the installed dictionaries.

#include <LexornCore/backgroundchecker.h>
#include <LexornCore/guesslanguage.h>
#include <LexornCore/sentencetokenizer.h>
#include <LexornCore/speller.h>
#include <LexornCore/wordtokenizer.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QScopedPointer>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

const QStringList inputKinds = {QStringLiteral("line"), QStringLiteral("nospace"), QStringLiteral("punctuation"),
                                QStringLiteral("combining"), QStringLiteral("scripts")};
const QStringList componentNames = {QStringLiteral("words"), QStringLiteral("sentences"), QStringLiteral("identify"),
                                    QStringLiteral("checker")};

// Prose with a misspelling now and then, sentences but no line break.
QString proseLine(int size)
{
    static const char *const words[] = {"the",  "quick",   "brown", "fox",    "jumps", "over",  "lazy",   "dog",
                                        "and",  "runs",    "into",  "forest", "where", "teh",   "trees",  "grow",
                                        "tall", "recieve", "light", "from",   "sun",   "every", "morning"};
    const int count = int(std::size(words));
    QString text;
    text.reserve(size + 16);
    quint32 state = 1;
    int inSentence = 0;
    while (text.size() < size) {
        state = state * 1664525u + 1013904223u;
        text += QLatin1String(words[(state >> 8) % count]);
        text += ++inSentence % 12 == 0 ? QLatin1String(". ") : QLatin1String(" ");
    }
    text.truncate(size);
    return text;
}

// @p units repeated up to @p size code units.
QString cycled(const QString &units, int size)
{
    QString text;
    text.reserve(size);
    while (text.size() < size)
        text += units.left(size - text.size());
    return text;
}

QString inputText(const QString &kind, int size)
{
    if (kind == QLatin1String("line"))
        return proseLine(size);
    if (kind == QLatin1String("nospace"))
        return cycled(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), size);
    if (kind == QLatin1String("punctuation"))
        return cycled(QStringLiteral(".,;:!?-()\"'\u2026\u00ab\u00bb/"), size);
    if (kind == QLatin1String("combining")) {
        QString marks;
        for (ushort mark = 0x300; mark < 0x370; ++mark)
            marks += QChar(mark);
        return cycled(marks, size);
    }
    // Latin, Cyrillic, Greek, Hebrew, Arabic, Han, Devanagari, Thai.
    return cycled(QStringLiteral("a\u0431\u03b1\u05d0\u0628\u4e2d\u0915\u0e01"), size);
}

long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Runs @p component over @p text; returns what it counted, so that nothing
// is optimised away.
qint64 runComponent(const QString &component, const QString &text)
{
    qint64 items = 0;
    if (component == QLatin1String("words")) {
        Lexorn::WordTokenizer tokenizer(text);
        while (tokenizer.hasNext()) {
            tokenizer.next();
            items += tokenizer.isSpellcheckable() ? 1 : 0;
        }
    } else if (component == QLatin1String("sentences")) {
        Lexorn::SentenceTokenizer tokenizer(text);
        while (tokenizer.hasNext())
            items += tokenizer.next().view.size();
    } else if (component == QLatin1String("identify")) {
        Lexorn::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        items = guesser.identify(text, {QStringLiteral("en_US")}).size();
    } else {
        Lexorn::BackgroundChecker checker(Lexorn::Speller(QStringLiteral("en_US")));
        QObject::connect(&checker, &Lexorn::BackgroundChecker::misspelling, [&](const QString &, int) {
            ++items;
            checker.continueChecking();
        });
        QObject::connect(&checker, &Lexorn::BackgroundChecker::done, QCoreApplication::instance(),
                         &QCoreApplication::quit);
        checker.setText(text);
        QCoreApplication::exec();
    }
    return items;
}

// In the child: prints the milliseconds of one run and the peak memory.
int child(const QString &component, const QString &kind, int size)
{
    const QString text = inputText(kind, size);
    // Loads the backends, and the trigram models on first use, before timing.
    Lexorn::GuessLanguage().identify(QStringLiteral("warm up the models"));
    QElapsedTimer timer;
    timer.start();
    const qint64 items = runComponent(component, text);
    const qint64 elapsed = timer.elapsed();
    std::printf("%lld %ld %lld\n", static_cast<long long>(elapsed), peakResidentKilobytes(),
                static_cast<long long>(items));
    return 0;
}

struct Measurement {
    qint64 milliseconds = -1;
    long peakKilobytes = -1;
};

Measurement measureOnce(const QString &component, const QString &kind, int size)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--child"), component, kind, QString::number(size)});
    Measurement result;
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return result;
    const QList<QByteArray> fields = process.readAllStandardOutput().simplified().split(' ');
    result.milliseconds = fields.value(0).toLongLong();
    result.peakKilobytes = fields.value(1).toLong();
    return result;
}

// The fastest of @p repeats runs: other load on the machine only ever adds.
Measurement measure(const QString &component, const QString &kind, int size, int repeats)
{
    Measurement best = measureOnce(component, kind, size);
    for (int i = 1; i < repeats && best.milliseconds >= 0; ++i) {
        const Measurement next = measureOnce(component, kind, size);
        if (next.milliseconds < 0)
            return next;
        if (next.milliseconds < best.milliseconds)
            best.milliseconds = next.milliseconds;
    }
    return best;
}

int parent(const QStringList &components, const QStringList &kinds, int base, int repeats)
{
    std::printf("%-10s %-12s %10s %10s %10s %7s %7s %7s %9s %9s %9s\n", "component", "input", "N ms", "2N ms", "4N ms",
                "x2N", "x4N", "mean", "N MB", "2N MB", "4N MB");
    bool linear = true;
    for (const QString &component : components) {
        for (const QString &kind : kinds) {
            Measurement runs[3];
            for (int i = 0; i < 3; ++i)
                runs[i] = measure(component, kind, base << i, repeats);
            auto growth = [](qint64 from, qint64 to) { return from > 0 ? double(to) / double(from) : 0.0; };
            const double first = growth(runs[0].milliseconds, runs[1].milliseconds);
            const double second = growth(runs[1].milliseconds, runs[2].milliseconds);
            // The mean growth per doubling over the whole range is what tells
            // the algorithm; single steps also show the machine's noise. A
            // run too short to time says nothing.
            const double mean = std::sqrt(growth(runs[0].milliseconds, runs[2].milliseconds));
            const bool flagged = runs[0].milliseconds >= 50 && mean > 2.2;
            linear = linear && !flagged && runs[2].milliseconds >= 0;
            std::printf("%-10s %-12s %10lld %10lld %10lld %7.2f %7.2f %7.2f %9.1f %9.1f %9.1f%s\n",
                        qPrintable(component), qPrintable(kind), static_cast<long long>(runs[0].milliseconds),
                        static_cast<long long>(runs[1].milliseconds), static_cast<long long>(runs[2].milliseconds),
                        first, second, mean, runs[0].peakKilobytes / 1024.0, runs[1].peakKilobytes / 1024.0,
                        runs[2].peakKilobytes / 1024.0, flagged ? "  super-linear" : "");
            std::fflush(stdout);
        }
    }
    return linear ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Settings in a scratch home, which the children inherit; the backends
    // of this build tree only.
    QScopedPointer<QTemporaryDir> home;
    if (qEnvironmentVariableIsEmpty("LEXORN_BIGINPUT_HOME")) {
        home.reset(new QTemporaryDir);
        const QByteArray path = QFile::encodeName(home->path());
        qputenv("LEXORN_BIGINPUT_HOME", path);
        qputenv("HOME", path);
        qputenv("XDG_CONFIG_HOME", path + "/config");
        qputenv("XDG_DATA_HOME", path + "/data");
        qputenv("QT_PLUGIN_PATH", LEXORN_BUILD_PLUGIN_ROOT);
    }
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--child"))
        return child(args.value(2), args.value(3), args.value(4).toInt());

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption baseOption(QStringLiteral("base"), QStringLiteral("Smallest size in code units."),
                                        QStringLiteral("units"), QString::number(50000000 / 4));
    const QCommandLineOption inputsOption(QStringLiteral("inputs"), QStringLiteral("Inputs to use."),
                                          QStringLiteral("list"), inputKinds.join(QLatin1Char(',')));
    const QCommandLineOption componentsOption(QStringLiteral("components"), QStringLiteral("Components to run."),
                                              QStringLiteral("list"), componentNames.join(QLatin1Char(',')));
    const QCommandLineOption repeatOption(QStringLiteral("repeat"),
                                          QStringLiteral("Runs per figure; the fastest counts."),
                                          QStringLiteral("count"), QStringLiteral("3"));
    parser.addOptions({baseOption, inputsOption, componentsOption, repeatOption});
    parser.process(app);
    const int base = parser.value(baseOption).toInt();
    if (base < 1 || base > (1 << 28)) {
        std::fprintf(stderr, "--base must be between 1 and %d\n", 1 << 28);
        return 2;
    }
    const int repeats = qMax(1, parser.value(repeatOption).toInt());
    return parent(parser.value(componentsOption).split(QLatin1Char(',')),
                  parser.value(inputsOption).split(QLatin1Char(',')), base, repeats);
}
