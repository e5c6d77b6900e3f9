// Lexorn's Hunspell, Nuspell and Aspell backends, each against its engine
// library used directly, in one run over the same en_US words:
// - Speller::isCorrect over a stream of real words, against the library's
//   check on the same words already in UTF-8 (target >= 0.90);
// - Speller::suggest per misspelled word, against the library's suggestions
//   (target >= 0.90 of the library's speed);
// - the time to load the dictionary and its resident memory, through Lexorn
//   and directly, each from fresh child processes;
// - suggestion quality: misspellings made by one edit (insertion, deletion,
//   substitution, transposition; fixed seed) of the words used most in real
//   text, and the share where the intended word comes first and among the
//   first five; for en_US on the licence texts, and for de_DE and fr_FR
//   on Debian's translated manual pages (manpages-de, manpages-fr).
// Build in Release or RelWithDebInfo. Needs hunspell-en-us and aspell-en.

#include "dictionarylocator.h"
#include "pairedtiming.h"
#include "residentmemory.h"
#include "scratchhome.h"
#include "wordstream.h"

#include <LexornCore/loader.h>
#include <LexornCore/speller.h>
#include <LexornCore/spellerplugin.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QHash>

#include <aspell.h>
#include <hunspell.hxx>
#include <nuspell/dictionary.hxx>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

using Lexorn::DictionaryLocator;
using Lexorn::Loader;
using Lexorn::Speller;
using Lexorn::SpellerPlugin;

namespace {

const QString english = QStringLiteral("en_US");
const QStringList backends = {QStringLiteral("Hunspell"), QStringLiteral("Nuspell"), QStringLiteral("Aspell")};

// Most frequent words of the licence texts that make the misspellings.
constexpr int qualityWords = 250;
// Translated manual pages read for the other languages' text.
constexpr int manualPages = 80;
// Misspellings whose suggestions are timed, raw against Lexorn.
constexpr int timedMisspellings = 120;
constexpr unsigned seed = 20240613;

std::string utf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// One engine library used directly, on the same files or dictionary that
// Lexorn's backend reads.
class RawEngine
{
public:
    virtual ~RawEngine() = default;
    virtual bool spell(const std::string &word) = 0;
    virtual std::vector<std::string> suggest(const std::string &word) = 0;
};

class RawHunspell : public RawEngine
{
public:
    explicit RawHunspell(const DictionaryLocator::Files &files)
        : m_hunspell(QFile::encodeName(files.affPath).constData(), QFile::encodeName(files.dicPath).constData())
    {
    }
    bool spell(const std::string &word) override
    {
        return m_hunspell.spell(word);
    }
    std::vector<std::string> suggest(const std::string &word) override
    {
        return m_hunspell.suggest(word);
    }

private:
    Hunspell m_hunspell;
};

class RawNuspell : public RawEngine
{
public:
    explicit RawNuspell(const DictionaryLocator::Files &files)
    {
        std::ifstream aff(QFile::encodeName(files.affPath).toStdString());
        std::ifstream dic(QFile::encodeName(files.dicPath).toStdString());
        m_dictionary.load_aff_dic(aff, dic);
    }
    bool spell(const std::string &word) override
    {
        return m_dictionary.spell(word);
    }
    std::vector<std::string> suggest(const std::string &word) override
    {
        std::vector<std::string> out;
        m_dictionary.suggest(word, out);
        return out;
    }

private:
    nuspell::Dictionary m_dictionary;
};

class RawAspell : public RawEngine
{
public:
    explicit RawAspell(const QString &code)
    {
        AspellConfig *config = new_aspell_config();
        aspell_config_replace(config, "master", code.toUtf8().constData());
        aspell_config_replace(config, "encoding", "utf-8");
        AspellCanHaveError *result = new_aspell_speller(config);
        delete_aspell_config(config);
        if (aspell_error_number(result) != 0) {
            std::fprintf(stderr, "Aspell: %s\n", aspell_error_message(result));
            std::exit(1);
        }
        m_speller = to_aspell_speller(result);
    }
    ~RawAspell() override
    {
        delete_aspell_speller(m_speller);
    }
    bool spell(const std::string &word) override
    {
        return aspell_speller_check(m_speller, word.data(), int(word.size())) == 1;
    }
    std::vector<std::string> suggest(const std::string &word) override
    {
        std::vector<std::string> out;
        const AspellWordList *words = aspell_speller_suggest(m_speller, word.data(), int(word.size()));
        AspellStringEnumeration *elements = aspell_word_list_elements(words);
        while (const char *suggestion = aspell_string_enumeration_next(elements))
            out.emplace_back(suggestion);
        delete_aspell_string_enumeration(elements);
        return out;
    }

private:
    AspellSpeller *m_speller = nullptr;
};

std::unique_ptr<RawEngine> loadRaw(const QString &backend, const QString &code = english)
{
    if (backend == QLatin1String("Aspell"))
        return std::make_unique<RawAspell>(code);
    const DictionaryLocator::Files files = DictionaryLocator().dictionaries().value(code);
    if (backend == QLatin1String("Nuspell"))
        return std::make_unique<RawNuspell>(files);
    return std::make_unique<RawHunspell>(files);
}

struct Misspelling {
    QString bad;
    QString good;
    std::string badUtf8;
    int edit = 0;
};

const char *const editNames[] = {"insertion", "deletion", "substitution", "transposition"};

// A language of the quality figures: its real text, and the letters its
// misspellings are made of.
struct Language {
    QString code;
    QString alphabet;
    QStringList text;
};

// The single-edit misspellings of the most used words of the language's
// text (small letters only, four or more) that every engine knows; only
// misspellings that no engine accepts are kept.
std::vector<Misspelling> makeMisspellings(const Language &language,
                                          const std::vector<std::unique_ptr<RawEngine>> &engines)
{
    QHash<QString, int> counts;
    for (const QString &word : language.text) {
        const bool plain = word.size() >= 4
            && std::all_of(word.cbegin(), word.cend(), [&language](QChar c) { return language.alphabet.contains(c); });
        if (plain)
            ++counts[word];
    }
    QVector<QPair<int, QString>> ranked;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.append({-it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end());

    const auto acceptedByAll = [&engines](const std::string &word) {
        return std::all_of(engines.cbegin(), engines.cend(),
                           [&word](const auto &engine) { return engine->spell(word); });
    };
    const auto acceptedByAny = [&engines](const std::string &word) {
        return std::any_of(engines.cbegin(), engines.cend(),
                           [&word](const auto &engine) { return engine->spell(word); });
    };

    std::mt19937 random(seed);
    const auto below = [&random](int bound) { return int(std::uniform_int_distribution<int>(0, bound - 1)(random)); };
    const auto letter = [&below, &language] { return language.alphabet.at(below(language.alphabet.size())); };
    std::vector<Misspelling> cases;
    int taken = 0;
    for (const auto &entry : qAsConst(ranked)) {
        if (taken == qualityWords)
            break;
        const QString &good = entry.second;
        if (!acceptedByAll(utf8(good)))
            continue;
        ++taken;
        for (int edit = 0; edit < 4; ++edit) {
            for (int attempt = 0; attempt < 20; ++attempt) {
                QString bad = good;
                if (edit == 0) {
                    bad.insert(below(bad.size() + 1), letter());
                } else if (edit == 1) {
                    bad.remove(below(bad.size()), 1);
                } else if (edit == 2) {
                    bad[below(bad.size())] = letter();
                } else {
                    const int at = below(bad.size() - 1);
                    const QChar first = bad.at(at);
                    bad[at] = bad.at(at + 1);
                    bad[at + 1] = first;
                }
                const std::string badUtf8 = utf8(bad);
                if (bad != good && !acceptedByAny(badUtf8)) {
                    cases.push_back({bad, good, badUtf8, edit});
                    break;
                }
            }
        }
    }
    return cases;
}

struct Quality {
    int first[5] = {};
    int topFive[5] = {};
    int cases[5] = {};
    double seconds = 0;
};

// Through the Speller, as applications get them; the last slot is all edits.
Quality measureQuality(const Speller &speller, const std::vector<Misspelling> &misspellings)
{
    Quality quality;
    const auto start = std::chrono::steady_clock::now();
    for (const Misspelling &m : misspellings) {
        const QStringList suggestions = speller.suggest(m.bad);
        for (int slot : {m.edit, 4}) {
            ++quality.cases[slot];
            quality.first[slot] += suggestions.value(0) == m.good;
            quality.topFive[slot] += suggestions.mid(0, 5).contains(m.good);
        }
    }
    quality.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return quality;
}

double percent(int part, int whole)
{
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

// Child process: loads the backend's en_US dictionary, through Lexorn or
// directly, and prints the growth of the resident set in kB and the time the
// load took in microseconds. Both start once the Loader and its backends are
// there, so that both find the same heap; a fresh process also keeps Aspell
// from taking the dictionary from its in-process cache.
int loadChild(const QString &backend, const QString &mode)
{
    Loader::openLoader();
    std::unique_ptr<RawEngine> raw;
    std::unique_ptr<SpellerPlugin> dictionary;
    const long start = ResidentMemory::kilobytes();
    const auto startTime = std::chrono::steady_clock::now();
    if (mode == QLatin1String("lexorn")) {
        dictionary.reset(Loader::openLoader()->createSpeller(english, backend));
        if (!dictionary)
            return 1;
    } else {
        raw = loadRaw(backend);
    }
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - startTime).count();
    std::printf("%ld %ld\n", ResidentMemory::kilobytes() - start, long(micros));
    return 0;
}

struct Load {
    double milliseconds = -1;
    long kilobytes = -1;
};

// Medians of three child processes.
Load measureLoad(const QString &backend, const QString &mode)
{
    std::vector<double> times;
    std::vector<double> sizes;
    for (int run = 0; run < 3; ++run) {
        const QVector<long> figures = ResidentMemory::fromChild({QStringLiteral("--load-child"), backend, mode});
        if (figures.size() != 2)
            return {};
        sizes.push_back(double(figures.at(0)));
        times.push_back(double(figures.at(1)) / 1000.0);
    }
    return {PairedTiming::median(times), long(PairedTiming::median(sizes))};
}

struct Figures {
    PairedTiming::Result check;
    PairedTiming::Result suggest;
    Load rawLoad;
    Load lexornLoad;
    Quality quality;
    int rawCorrect = 0;
    int lexornCorrect = 0;
};

Figures measure(const QString &backend, const std::vector<Misspelling> &misspellings)
{
    Figures figures;
    figures.rawLoad = measureLoad(backend, QStringLiteral("raw"));
    figures.lexornLoad = measureLoad(backend, QStringLiteral("lexorn"));

    Speller selector;
    selector.setDefaultClient(backend);
    const Speller speller(english);
    const std::unique_ptr<RawEngine> raw = loadRaw(backend);

    const QStringList &words = WordStream::words();
    std::vector<std::string> encoded;
    for (const QString &word : words)
        encoded.push_back(utf8(word));
    for (int i = 0; i < words.size(); ++i) {
        figures.rawCorrect += raw->spell(encoded[size_t(i)]);
        figures.lexornCorrect += speller.isCorrect(words.at(i));
    }
    figures.check = PairedTiming::compare(
        9, encoded, [&raw](const std::string &word) { return raw->spell(word); }, words,
        [&speller](const QString &word) { return speller.isCorrect(word); });

    // Every n-th misspelling, so that all kinds of edit are timed.
    std::vector<std::string> timedRaw;
    QStringList timedLexorn;
    const size_t step = std::max<size_t>(1, misspellings.size() / timedMisspellings);
    for (size_t i = 0; i < misspellings.size() && timedLexorn.size() < timedMisspellings; i += step) {
        timedRaw.push_back(misspellings[i].badUtf8);
        timedLexorn.append(misspellings[i].bad);
    }
    figures.suggest = PairedTiming::compare(
        3, timedRaw, [&raw](const std::string &word) { return int(raw->suggest(word).size()); }, timedLexorn,
        [&speller](const QString &word) { return speller.suggest(word).size(); });
    figures.suggest.baselineSeconds /= double(timedLexorn.size());
    figures.suggest.candidateSeconds /= double(timedLexorn.size());

    figures.quality = measureQuality(speller, misspellings);

    return figures;
}

// The quality figures of every backend for one more language.
std::vector<Quality> qualityFor(const Language &language)
{
    std::vector<std::unique_ptr<RawEngine>> engines;
    for (const QString &backend : backends)
        engines.push_back(loadRaw(backend, language.code));
    const std::vector<Misspelling> misspellings = makeMisspellings(language, engines);
    std::vector<Quality> figures;
    for (const QString &backend : backends) {
        Speller().setDefaultClient(backend);
        figures.push_back(measureQuality(Speller(language.code), misspellings));
    }
    return figures;
}

void report(const QString &backend, const Figures &f, int streamSize)
{
    const QByteArray name = backend.toUtf8();
    std::printf("\n== %s (en_US)\n", name.constData());
    std::printf("stream: %d words, correct by the raw engine: %d, through Lexorn: %d\n", streamSize, f.rawCorrect,
                f.lexornCorrect);
    std::printf("isCorrect: raw %.1f ns/word, Lexorn %.1f ns/word, throughput Lexorn / raw %.3f (target >= 0.90)\n",
                1e9 * f.check.baselineSeconds / streamSize, 1e9 * f.check.candidateSeconds / streamSize, f.check.ratio);
    std::printf("suggest: raw %.3f ms/word, Lexorn %.3f ms/word, speed Lexorn / raw %.3f (target >= 0.90)\n",
                1e3 * f.suggest.baselineSeconds, 1e3 * f.suggest.candidateSeconds, f.suggest.ratio);
    std::printf("load (fresh process, median of 3): raw %.1f ms, Lexorn %.1f ms\n", f.rawLoad.milliseconds,
                f.lexornLoad.milliseconds);
    std::printf("resident memory of the dictionary: raw %ld kB, Lexorn %ld kB\n", f.rawLoad.kilobytes,
                f.lexornLoad.kilobytes);
    const Quality &q = f.quality;
    std::printf("quality: %d misspellings, intended word first %.1f %%, in the first five %.1f %% (%.2f ms/word)\n",
                q.cases[4], percent(q.first[4], q.cases[4]), percent(q.topFive[4], q.cases[4]),
                1e3 * q.seconds / std::max(1, q.cases[4]));
    for (int edit = 0; edit < 4; ++edit) {
        std::printf("  %-13s %3d cases: first %5.1f %%, first five %5.1f %%\n", editNames[edit], q.cases[edit],
                    percent(q.first[edit], q.cases[edit]), percent(q.topFive[edit], q.cases[edit]));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--load-child") == 0) {
        // In the parent's scratch home.
        QCoreApplication app(argc, argv);
        return loadChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    const ScratchHome home(QStringLiteral(LEXORN_BACKEND_PLUGINS).split(QLatin1Char(':')));
    QCoreApplication app(argc, argv);

    for (const QString &backend : backends) {
        if (!Loader::openLoader()->clientsForLanguage(english).contains(backend)) {
            std::fprintf(stderr, "%s has no %s dictionary: install hunspell-en-us and aspell-en\n", qPrintable(backend),
                         qPrintable(english));
            return 1;
        }
    }
    if (WordStream::words().isEmpty()) {
        std::fprintf(stderr, "No English text found in /usr/share/common-licenses or /usr/share/dict/words\n");
        return 1;
    }

    const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const Language englishText {english, latin, WordStream::licenceWords()};
    std::vector<Misspelling> misspellings;
    {
        std::vector<std::unique_ptr<RawEngine>> engines;
        for (const QString &backend : backends)
            engines.push_back(loadRaw(backend));
        misspellings = makeMisspellings(englishText, engines);
    }
    std::printf("misspellings: %d, from the %d most used words of the licence texts known to every engine, "
                "seed %u\n",
                int(misspellings.size()), qualityWords, seed);

    std::vector<std::vector<Quality>> quality(backends.size());
    for (int i = 0; i < backends.size(); ++i) {
        const Figures figures = measure(backends.at(i), misspellings);
        report(backends.at(i), figures, WordStream::words().size());
        quality[size_t(i)].push_back(figures.quality);
    }

    // Languages whose dictionaries all three serve, on their translated
    // manual pages.
    const QVector<QPair<Language, QString>> others = {
        {{QStringLiteral("de_DE"), latin + QStringLiteral("äöüß"), {}}, QStringLiteral("de")},
        {{QStringLiteral("fr_FR"), latin + QStringLiteral("àâçéèêëîïôûùüÿœ"), {}}, QStringLiteral("fr")},
    };
    QStringList codes = {english};
    for (auto other : others) {
        other.first.text = WordStream::manualWords(other.second, manualPages);
        const bool served = std::all_of(backends.cbegin(), backends.cend(), [&other](const QString &backend) {
            return Loader::openLoader()->clientsForLanguage(other.first.code).contains(backend);
        });
        if (other.first.text.isEmpty() || !served) {
            std::printf("\n%s: skipped (needs its manual pages and the dictionaries of all three)\n",
                        qPrintable(other.first.code));
            continue;
        }
        codes.append(other.first.code);
        const std::vector<Quality> figures = qualityFor(other.first);
        for (size_t i = 0; i < figures.size(); ++i)
            quality[i].push_back(figures[i]);
    }

    std::printf("\n== Suggestion quality: intended word first / among the first five (ms per suggestion)\n%-8s", "");
    for (const QString &backend : backends)
        std::printf("  %-24s", qPrintable(backend));
    // One row per language, then the mean over them: rows [first, last).
    for (int row = 0; row <= codes.size(); ++row) {
        const bool mean = row == codes.size();
        const int first = mean ? 0 : row;
        const int last = mean ? codes.size() : row + 1;
        std::printf("\n%-8s", mean ? "mean" : qPrintable(codes.at(row)));
        for (const std::vector<Quality> &figures : quality) {
            double top = 0;
            double five = 0;
            double ms = 0;
            for (int i = first; i < last; ++i) {
                const Quality &q = figures[size_t(i)];
                top += percent(q.first[4], q.cases[4]);
                five += percent(q.topFive[4], q.cases[4]);
                ms += 1e3 * q.seconds / std::max(1, q.cases[4]);
            }
            const int count = last - first;
            std::printf("  %5.1f / %5.1f %% (%6.2f) ", top / count, five / count, ms / count);
        }
    }
    std::printf("\n");
    return 0;
}
