// Baseline: Aspell reading and saving ~/.aspell.en.pws itself. Measured:
// the same through AspellPersonalLists, as the Aspell backend does it. Run
// with --benchmark_repetitions to see the spread; the README has the ratios.
#include "aspellpersonallists.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>

#include <aspell.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times two operations on a large personal word list, each once with plain Aspell calls and once
// through AspellPersonalLists: opening it and looking up one word, and adding a word and saving.
// The benchmarks share one temporary home directory, which has to exist before Aspell is
// configured because HOME is what leads Aspell to the list. The open pair creates and frees its
// speller inside the timed loop, while the add pair opens once beforehand and starts from a
// freshly written list.
Q_LOGGING_CATEGORY(BENCH_LOG, "tavik.lexorn.bench", QtWarningMsg)

constexpr int listSize = 100000;

// A home holding an Aspell list of listSize words of letters, as Aspell
// writes it.
class ListHome
{
public:
    ListHome()
    {
        // m_dir is a member, so it is already constructed here and its path is valid. HOME changes
        // for the whole process.
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        reset();
    }

    // Truncates and rewrites the list, so words saved by an earlier run do not carry over. It is
    // const because only the file changes, not the object.
    void reset() const
    {
        QByteArray data = "personal_ws-1.1 en " + QByteArray::number(listSize) + " \n";
        for (int i = 0; i < listSize; ++i) {
            QByteArray word = "zq";
            // Writes i as four base-26 digits, lowest first: 0 gives zqaaaa, 1 gives zqbaaa and 26
            // gives zqabaa. Four digits allow 456976 values, so listSize words stay distinct; a
            // listSize above that would produce duplicates.
            for (int n = i, digit = 0; digit < 4; ++digit, n /= 26)
                word += char('a' + n % 26);
            data += word + '\n';
        }
        QFile file(m_dir.filePath(QStringLiteral(".aspell.en.pws")));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(data);
    }

private:
    QTemporaryDir m_dir;
};

const ListHome &home()
{
    // Built on the first call and kept until the process exits, so the directory outlives every
    // benchmark run.
    static const ListHome home;
    return home;
}

// Returns a speller that the caller must free with delete_aspell_speller, or null if Aspell
// reports an error.
AspellSpeller *aspellItself()
{
    AspellConfig *config = new_aspell_config();
    aspell_config_replace(config, "master", "en");
    aspell_config_replace(config, "encoding", "utf-8");
    AspellCanHaveError *result = new_aspell_speller(config);
    // The speller keeps its own settings, so the config can go on success and failure alike.
    delete_aspell_config(config);
    if (aspell_error_number(result) != 0) {
        delete_aspell_can_have_error(result);
        return nullptr;
    }
    return to_aspell_speller(result);
}

void BM_OpenAspellItself(benchmark::State &state)
{
    home();
    for (auto _ : state) {
        AspellSpeller *speller = aspellItself();
        if (!speller) {
            state.SkipWithError("Aspell cannot open en");
            return;
        }
        // This word is in the generated list, at i = 17576 (26 * 26 * 26); 6 is its length in
        // bytes.
        benchmark::DoNotOptimize(aspell_speller_check(speller, "zqaaab", 6));
        delete_aspell_speller(speller);
    }
}
BENCHMARK(BM_OpenAspellItself)->Unit(benchmark::kMillisecond);

void BM_OpenThroughLexorn(benchmark::State &state)
{
    home();
    for (auto _ : state) {
        QString error;
        // Destroyed at the end of each iteration, so teardown is timed here as it is in the plain
        // Aspell loop.
        std::unique_ptr<Lexorn::AspellPersonalLists> lists =
            Lexorn::AspellPersonalLists::open(QStringLiteral("en"), BENCH_LOG, error);
        if (!lists) {
            state.SkipWithError("Aspell cannot open en");
            return;
        }
        lists->loadIntoSpeller();
        benchmark::DoNotOptimize(aspell_speller_check(lists->speller(), "zqaaab", 6));
    }
}
BENCHMARK(BM_OpenThroughLexorn)->Unit(benchmark::kMillisecond);

void BM_AddWordAspellItself(benchmark::State &state)
{
    home().reset();
    AspellSpeller *speller = aspellItself();
    if (!speller) {
        state.SkipWithError("Aspell cannot open en");
        return;
    }
    // Counts across iterations so that each one uses a different word: zzadded0, then zzadded1.
    int next = 0;
    for (auto _ : state) {
        const QByteArray word = "zzadded" + QByteArray::number(next++);
        aspell_speller_add_to_personal(speller, word.constData(), word.size());
        benchmark::DoNotOptimize(aspell_speller_save_all_word_lists(speller));
    }
    delete_aspell_speller(speller);
}
BENCHMARK(BM_AddWordAspellItself)->Unit(benchmark::kMillisecond);

void BM_AddWordThroughLexorn(benchmark::State &state)
{
    home().reset();
    QString error;
    std::unique_ptr<Lexorn::AspellPersonalLists> lists =
        Lexorn::AspellPersonalLists::open(QStringLiteral("en"), BENCH_LOG, error);
    if (!lists) {
        state.SkipWithError("Aspell cannot open en");
        return;
    }
    int next = 0;
    QStringList words;
    for (auto _ : state) {
        const QString word = QStringLiteral("zzadded") + QString::number(next++);
        benchmark::DoNotOptimize(lists->words().update(
            [&word](QStringList &current) {
                current.append(word);
                return true;
            },
            words));
    }
}
BENCHMARK(BM_AddWordThroughLexorn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
