// Lexorn's Hunspell backend against the Hunspell library used directly, in
// one run:
// - Speller::isCorrect over a stream of real English words, against
//   Hunspell::spell on the same words already encoded;
// - constructing a Speller for a language the Loader has cached;
// - resident memory of every installed dictionary code opened through
//   Lexorn, against each distinct dictionary loaded once, each measured in a
//   child process of its own.
// Build in Release or RelWithDebInfo. Needs the hunspell-en-us dictionary.

#include "dictionarylocator.h"

#include <LexornCore/loader.h>
#include <LexornCore/speller.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <hunspell.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using Lexorn::DictionaryLocator;
using Lexorn::Speller;

namespace {

const QString english = QStringLiteral("en_US");
constexpr int minimumWords = 100000;

struct Corpus {
    QStringList words;
    std::vector<std::string> encoded;
};

QStringList wordsOf(const QString &path, const QRegularExpression &word)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.append(it.next().captured());
    return words;
}

// Every licence text Debian ships, then the system word list, repeated up to
// the minimum length.
const Corpus &corpus()
{
    static const Corpus corpus = [] {
        const QRegularExpression word(QStringLiteral("\\p{L}+(?:['’]\\p{L}+)*"));
        QStringList words;
        QSet<QString> seen;
        const QDir licences(QStringLiteral("/usr/share/common-licenses"));
        for (const QFileInfo &info : licences.entryInfoList(QDir::Files, QDir::Name)) {
            if (!seen.contains(info.canonicalFilePath())) {
                seen.insert(info.canonicalFilePath());
                words += wordsOf(info.filePath(), word);
            }
        }
        words += wordsOf(QStringLiteral("/usr/share/dict/words"), word);
        Corpus result;
        while (!words.isEmpty() && result.words.size() < minimumWords)
            result.words += words;
        for (const QString &w : qAsConst(result.words))
            result.encoded.push_back(w.toStdString());
        return result;
    }();
    return corpus;
}

Hunspell &rawEnglish()
{
    static Hunspell hunspell = [] {
        const DictionaryLocator::Files files = DictionaryLocator().dictionaries().value(english);
        return Hunspell(QFile::encodeName(files.affPath).constData(), QFile::encodeName(files.dicPath).constData());
    }();
    return hunspell;
}

void BM_RawHunspellSpell(benchmark::State &state)
{
    const Corpus &words = corpus();
    Hunspell &hunspell = rawEnglish();
    for (auto _ : state) {
        int correct = 0;
        for (const std::string &word : words.encoded)
            correct += hunspell.spell(word);
        benchmark::DoNotOptimize(correct);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(words.encoded.size()));
}
BENCHMARK(BM_RawHunspellSpell)->Unit(benchmark::kMillisecond);

void BM_LexornIsCorrect(benchmark::State &state)
{
    const Corpus &words = corpus();
    const Speller speller(english);
    for (auto _ : state) {
        int correct = 0;
        for (const QString &word : words.words)
            correct += speller.isCorrect(word);
        benchmark::DoNotOptimize(correct);
    }
    state.SetItemsProcessed(state.iterations() * words.words.size());
}
BENCHMARK(BM_LexornIsCorrect)->Unit(benchmark::kMillisecond);

void BM_SpellerConstruction(benchmark::State &state)
{
    const Speller cached(english);
    for (auto _ : state) {
        Speller speller(english);
        benchmark::DoNotOptimize(&speller);
    }
}
BENCHMARK(BM_SpellerConstruction);

// Keeps the real time per iteration of every benchmark, for the ratios.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || run.run_type == Run::RT_Iteration)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Child process: opens every code and prints the growth of its resident set.
int memoryChild(const QString &mode)
{
    const long start = residentKb();
    const QMap<QString, DictionaryLocator::Files> dictionaries = DictionaryLocator().dictionaries();
    long dictionariesStart = start;
    int opened = 0;
    std::vector<std::unique_ptr<Speller>> spellers;
    std::vector<std::unique_ptr<Hunspell>> engines;
    if (mode == QLatin1String("lexorn")) {
        // Measure the dictionaries apart from the fixed cost of the Loader
        // and its backend too.
        Lexorn::Loader::openLoader();
        dictionariesStart = residentKb();
        for (auto it = dictionaries.cbegin(); it != dictionaries.cend(); ++it) {
            spellers.emplace_back(new Speller(it.key()));
            opened += spellers.back()->isValid();
        }
    } else {
        QSet<QString> loaded;
        for (const DictionaryLocator::Files &files : dictionaries) {
            const QString identity = files.identity();
            if (loaded.contains(identity))
                continue;
            loaded.insert(identity);
            engines.emplace_back(new Hunspell(QFile::encodeName(files.affPath).constData(),
                                              QFile::encodeName(files.dicPath).constData()));
            ++opened;
        }
    }
    const long end = residentKb();
    std::printf("%ld %ld %d\n", end - start, end - dictionariesStart, opened);
    return 0;
}

template<typename Words, typename Check>
double secondsFor(const Words &words, Check check)
{
    const auto start = std::chrono::steady_clock::now();
    int correct = 0;
    for (const auto &word : words)
        correct += check(word);
    benchmark::DoNotOptimize(correct);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Raw and Lexorn passes over the stream taken in turns, so that load from
// other processes weighs on both alike; the median of the per-round ratios.
double pairedThroughputRatio(const Speller &speller, int rounds)
{
    const Corpus &words = corpus();
    Hunspell &hunspell = rawEnglish();
    const auto raw = [&hunspell](const std::string &word) { return hunspell.spell(word); };
    const auto lexorn = [&speller](const QString &word) { return speller.isCorrect(word); };
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        double rawSeconds = 0;
        double lexornSeconds = 0;
        if (round % 2 == 0) {
            rawSeconds = secondsFor(words.encoded, raw);
            lexornSeconds = secondsFor(words.words, lexorn);
        } else {
            lexornSeconds = secondsFor(words.words, lexorn);
            rawSeconds = secondsFor(words.encoded, raw);
        }
        ratios.push_back(rawSeconds / lexornSeconds);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

struct MemoryFigures {
    long totalKb = -1;
    long dictionariesKb = -1;
    int opened = 0;
};

MemoryFigures measureInChild(const QString &mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory-child"), mode});
    MemoryFigures figures;
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return figures;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    figures.totalKb = fields.value(0).toLong();
    figures.dictionariesKb = fields.value(1).toLong();
    figures.opened = fields.value(2).toInt();
    return figures;
}

void reportMemory()
{
    const MemoryFigures lexorn = measureInChild(QStringLiteral("lexorn"));
    const MemoryFigures raw = measureInChild(QStringLiteral("raw"));
    if (lexorn.totalKb <= 0 || raw.totalKb <= 0) {
        std::printf("memory: a child process failed\n");
        return;
    }
    std::printf("memory: %d codes through Lexorn: %ld kB (%ld kB for the dictionaries, the rest for the Loader)\n",
                lexorn.opened, lexorn.totalKb, lexorn.dictionariesKb);
    std::printf("memory: %d distinct dictionaries with raw Hunspell: %ld kB\n", raw.opened, raw.totalKb);
    std::printf("memory ratio Lexorn / raw: %.3f total, %.3f dictionaries only (target <= 1.1)\n",
                double(lexorn.totalKb) / double(raw.totalKb), double(lexorn.dictionariesKb) / double(raw.totalKb));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--memory-child") == 0) {
        QCoreApplication app(argc, argv);
        return memoryChild(QString::fromLocal8Bit(argv[2]));
    }

    // Settings and personal word lists in a scratch home, and only the
    // Hunspell backend on the plug-in path; the children inherit both.
    QTemporaryDir home;
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qunsetenv("DICPATH");
    QDir().mkpath(home.filePath(QStringLiteral("plugins/tavik5/lexorn")));
    QFile::link(QStringLiteral(LEXORN_HUNSPELL_PLUGIN),
                home.filePath(QStringLiteral("plugins/tavik5/lexorn/lexorn_hunspell.so")));
    qputenv("QT_PLUGIN_PATH", root + "/plugins");

    QCoreApplication app(argc, argv);
    // Both engines are loaded one after the other, before anything else
    // fills the heap, so that neither gets the better memory layout.
    const Speller speller(english);
    if (!speller.isValid()) {
        std::fprintf(stderr, "No %s dictionary: install hunspell-en-us\n", qPrintable(english));
        return 1;
    }
    rawEnglish();
    const Corpus &words = corpus();
    if (words.words.isEmpty()) {
        std::fprintf(stderr, "No English text found in /usr/share/common-licenses or /usr/share/dict/words\n");
        return 1;
    }
    int rawCorrect = 0;
    int lexornCorrect = 0;
    for (size_t i = 0; i < words.encoded.size(); ++i) {
        rawCorrect += rawEnglish().spell(words.encoded[i]);
        lexornCorrect += speller.isCorrect(words.words.at(int(i)));
    }
    std::printf("stream: %d words, correct by raw Hunspell: %d, by Lexorn: %d\n", words.words.size(), rawCorrect,
                lexornCorrect);

    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto &times = reporter.times;
    if (times.count("BM_RawHunspellSpell") && times.count("BM_LexornIsCorrect")) {
        std::printf("isCorrect throughput Lexorn / raw Hunspell: %.3f from the runs above, %.3f paired median of "
                    "15 alternating rounds (target >= 0.90)\n",
                    times.at("BM_RawHunspellSpell") / times.at("BM_LexornIsCorrect"),
                    pairedThroughputRatio(speller, 15));
    }
    if (times.count("BM_SpellerConstruction"))
        std::printf("Speller construction, cached language: %.1f ns (target < 1000 ns)\n",
                    times.at("BM_SpellerConstruction"));
    reportMemory();
    return 0;
}
