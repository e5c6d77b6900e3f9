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
#include "pairedtiming.h"
#include "residentmemory.h"
#include "scratchhome.h"
#include "wordstream.h"

#include <LexornCore/loader.h>
#include <LexornCore/speller.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSet>

#include <benchmark/benchmark.h>
#include <hunspell.hxx>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using Lexorn::DictionaryLocator;
using Lexorn::Speller;

namespace {

const QString english = QStringLiteral("en_US");

struct Corpus {
    QStringList words;
    std::vector<std::string> encoded;
};

const Corpus &corpus()
{
    static const Corpus corpus = [] {
        Corpus result;
        result.words = WordStream::words();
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

// Child process: opens every code and prints the growth of its resident set.
int memoryChild(const QString &mode)
{
    const long start = ResidentMemory::kilobytes();
    const QMap<QString, DictionaryLocator::Files> dictionaries = DictionaryLocator().dictionaries();
    long dictionariesStart = start;
    int opened = 0;
    std::vector<std::unique_ptr<Speller>> spellers;
    std::vector<std::unique_ptr<Hunspell>> engines;
    if (mode == QLatin1String("lexorn")) {
        // Measure the dictionaries apart from the fixed cost of the Loader
        // and its backend too.
        Lexorn::Loader::openLoader();
        dictionariesStart = ResidentMemory::kilobytes();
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
    const long end = ResidentMemory::kilobytes();
    std::printf("%ld %ld %d\n", end - start, end - dictionariesStart, opened);
    return 0;
}

// Raw and Lexorn passes over the stream taken in turns; the median of the
// per-round ratios.
double pairedThroughputRatio(const Speller &speller, int rounds)
{
    const Corpus &words = corpus();
    Hunspell &hunspell = rawEnglish();
    const auto raw = [&hunspell](const std::string &word) { return hunspell.spell(word); };
    const auto lexorn = [&speller](const QString &word) { return speller.isCorrect(word); };
    return PairedTiming::compare(rounds, words.encoded, raw, words.words, lexorn).ratio;
}

struct MemoryFigures {
    long totalKb = -1;
    long dictionariesKb = -1;
    int opened = 0;
};

MemoryFigures measureInChild(const QString &mode)
{
    const QVector<long> fields = ResidentMemory::fromChild({QStringLiteral("--memory-child"), mode});
    MemoryFigures figures;
    if (fields.size() != 3)
        return figures;
    figures.totalKb = fields.at(0);
    figures.dictionariesKb = fields.at(1);
    figures.opened = int(fields.at(2));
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

    // Only the Hunspell backend; the children inherit the scratch home.
    const ScratchHome home({QStringLiteral(LEXORN_HUNSPELL_PLUGIN)});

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
