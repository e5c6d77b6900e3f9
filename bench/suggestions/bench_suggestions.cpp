// The Lexorn backend against each engine's own backend (Nuspell, Hunspell,
// Aspell), in one run over the same real misspellings:
// - suggestion quality: the share where the intended word comes first and
//   among the first five, for each backend, on the pairs kept for reporting;
// - what each ranking step brings: the suggestions of the engines the
//   backend uses, merged by SuggestionRanker with one step after another
//   and with each step left out;
// - the median time of one suggestion against Nuspell's alone (target: at
//   most 1.1 times), taken in turns word by word;
// - isCorrect throughput on a stream of real words against the Nuspell
//   backend, which the Lexorn backend delegates to (target: at least 0.97);
// - the resident memory of dictionaries for every installed code, today's
//   backends against the Lexorn backend, each in a fresh child process
//   (target: at most 1.2 times).
// With --generated instead of --pairs, the quality and time figures on
// misspellings made by one edit, for languages without real ones.
// Pairs whose misspelling hashes to an even number are for tuning the
// ranking weights (--tune, with the engines' lists kept in the file --cache
// names; --failures lists the pairs the ranking gets wrong), the others for
// reporting; neither set sees the other. Run through run.sh, which fetches the misspellings.
// Build in Release or RelWithDebInfo.

#include "pairedtiming.h"
#include "residentmemory.h"
#include "scratchhome.h"
#include "suggestionranker.h"
#include "wordstream.h"

#include <LexornCore/loader.h>
#include <LexornCore/spellerplugin.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

using Lexorn::Loader;
using Lexorn::SpellerPlugin;
using Lexorn::SuggestionRanker;
using Lexorn::SuggestionWeights;

namespace {

const QString lexorn = QStringLiteral("Lexorn");
const QString nuspell = QStringLiteral("Nuspell");
const QString hunspell = QStringLiteral("Hunspell");
const QString aspell = QStringLiteral("Aspell");
const QStringList backends = {nuspell, hunspell, aspell, lexorn};

struct Pair {
    QString misspelling;
    // Any of them is right.
    QStringList intended;
};

struct Quality {
    int first = 0;
    int topFive = 0;
    int total = 0;

    void add(const QStringList &suggestions, const QStringList &intended)
    {
        ++total;
        for (int place = 0; place < 5 && place < suggestions.size(); ++place) {
            if (intended.contains(suggestions.at(place))) {
                first += place == 0 ? 1 : 0;
                ++topFive;
                break;
            }
        }
    }
    double firstShare() const
    {
        return total ? 100.0 * first / total : 0;
    }
    double topFiveShare() const
    {
        return total ? 100.0 * topFive / total : 0;
    }
};

// FNV-1a, so that the split is the same in every run and every build.
bool isForTuning(const QString &misspelling)
{
    quint32 hash = 2166136261u;
    for (const char byte : misspelling.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash % 2 == 0;
}

// Wikipedia's list as a JSON object of misspelling to intended words,
// several separated by commas. Only intended words the dictionary knows
// (each word of those written as two), for misspellings it does not.
QVector<Pair> readPairs(const QString &path, const SpellerPlugin &dictionary)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    QVector<Pair> pairs;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        Pair pair {it.key(), {}};
        for (const QString &word : it.value().toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString intended = word.trimmed();
            const QStringList parts = intended.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!parts.isEmpty() && std::all_of(parts.cbegin(), parts.cend(), [&dictionary](const QString &part) {
                    return dictionary.isCorrect(part);
                }))
                pair.intended.append(intended);
        }
        if (!pair.intended.isEmpty() && !pair.misspelling.contains(QLatin1Char(' '))
            && dictionary.isMisspelled(pair.misspelling))
            pairs.append(pair);
    }
    return pairs;
}

// Without a licensed list of real misspellings for a language: misspellings
// made by one edit (insertion, deletion, substitution, swap; fixed seed) of
// words drawn evenly from the distinct words of Debian's manual pages
// translated into the language, so that common and rare words weigh alike.
// Only a check that the ranking does not hurt there: typing slips are not the
// errors people make when they do not know a spelling.
QVector<Pair> generatedPairs(const QString &code, const SpellerPlugin &dictionary, int count)
{
    QStringList distinct;
    QSet<QString> seen;
    for (const QString &word : WordStream::manualWords(code.left(2), 200)) {
        if (word.size() >= 4 && !seen.contains(word) && dictionary.isCorrect(word)) {
            seen.insert(word);
            distinct.append(word);
        }
    }
    std::mt19937 random(20261222);
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QVector<Pair> pairs;
    QSet<QString> used;
    for (int attempt = 0; pairs.size() < count && attempt < count * 20 && !distinct.isEmpty(); ++attempt) {
        const QString good = distinct.at(int(random() % unsigned(distinct.size())));
        QString bad = good;
        const int at = int(random() % unsigned(good.size() - 1));
        const QChar letter = letters.at(int(random() % unsigned(letters.size())));
        switch (random() % 4) {
        case 0:
            bad.insert(at, letter);
            break;
        case 1:
            bad.remove(at, 1);
            break;
        case 2:
            bad[at] = letter;
            break;
        default:
            bad[at] = good.at(at + 1);
            bad[at + 1] = good.at(at);
            break;
        }
        if (bad != good && !used.contains(bad) && dictionary.isMisspelled(bad)) {
            used.insert(bad);
            pairs.append({bad, {good}});
        }
    }
    return pairs;
}

// The suggestions of every backend for one pair, and the times of Nuspell's
// and Lexorn's.
struct Observed {
    QHash<QString, QStringList> suggestions;
    double nuspellSeconds = 0;
    double lexornSeconds = 0;
};

double timedSuggest(const SpellerPlugin &dictionary, const QString &word, QStringList &suggestions)
{
    const auto start = std::chrono::steady_clock::now();
    suggestions = dictionary.suggest(word);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QVector<Observed> observe(const QVector<Pair> &pairs, const QHash<QString, SpellerPlugin *> &dictionaries)
{
    QVector<Observed> observed;
    observed.reserve(pairs.size());
    for (int i = 0; i < pairs.size(); ++i) {
        const QString &word = pairs.at(i).misspelling;
        Observed one;
        QStringList nuspellList;
        QStringList lexornList;
        // In turns, so that load from other processes weighs on both alike.
        if (i % 2 == 0) {
            one.nuspellSeconds = timedSuggest(*dictionaries.value(nuspell), word, nuspellList);
            one.lexornSeconds = timedSuggest(*dictionaries.value(lexorn), word, lexornList);
        } else {
            one.lexornSeconds = timedSuggest(*dictionaries.value(lexorn), word, lexornList);
            one.nuspellSeconds = timedSuggest(*dictionaries.value(nuspell), word, nuspellList);
        }
        one.suggestions.insert(nuspell, nuspellList);
        one.suggestions.insert(lexorn, lexornList);
        one.suggestions.insert(hunspell, dictionaries.value(hunspell)->suggest(word));
        one.suggestions.insert(aspell, dictionaries.value(aspell)->suggest(word));
        observed.append(one);
    }
    return observed;
}

// The lists of the engines the Lexorn backend merges, for tuning: kept in
// @p cachePath, so that trying weights again needs no engine.
QVector<Observed> engineLists(const QVector<Pair> &pairs, const QHash<QString, SpellerPlugin *> &dictionaries,
                              const QString &cachePath)
{
    QFile cache(cachePath);
    QJsonObject cached;
    if (cache.open(QIODevice::ReadOnly))
        cached = QJsonDocument::fromJson(cache.readAll()).object();
    cache.close();
    QVector<Observed> observed;
    for (const Pair &pair : pairs) {
        QJsonObject lists = cached.value(pair.misspelling).toObject();
        if (lists.isEmpty()) {
            for (const QString &engine : {nuspell, aspell})
                lists.insert(engine, QJsonArray::fromStringList(dictionaries.value(engine)->suggest(pair.misspelling)));
            cached.insert(pair.misspelling, lists);
        }
        Observed one;
        for (const QString &engine : {nuspell, aspell}) {
            QStringList list;
            for (const QJsonValue &value : lists.value(engine).toArray())
                list.append(value.toString());
            one.suggestions.insert(engine, list);
        }
        observed.append(one);
    }
    if (!cachePath.isEmpty() && cache.open(QIODevice::WriteOnly))
        cache.write(QJsonDocument(cached).toJson(QJsonDocument::Compact));
    return observed;
}

Quality rankedQuality(const QString &code, const QVector<Pair> &pairs, const QVector<Observed> &observed,
                      SuggestionRanker::Steps steps, const SuggestionWeights &weights = SuggestionWeights())
{
    const SuggestionRanker ranker(code, steps, weights);
    Quality quality;
    for (int i = 0; i < pairs.size(); ++i) {
        const Observed &one = observed.at(i);
        quality.add(
            ranker.rank(pairs.at(i).misspelling, {one.suggestions.value(nuspell), one.suggestions.value(aspell)}),
            pairs.at(i).intended);
    }
    return quality;
}

void printQuality(const char *what, const Quality &quality)
{
    std::printf("  %-44s %6.1f %%   %6.1f %%\n", what, quality.firstShare(), quality.topFiveShare());
}

void reportSteps(const QString &code, const QVector<Pair> &pairs, const QVector<Observed> &observed)
{
    using R = SuggestionRanker;
    std::printf("\nRanking steps, on the Nuspell and Aspell lists (first, top five):\n");
    printQuality("fused order only", rankedQuality(code, pairs, observed, {}));
    printQuality("+ agreement", rankedQuality(code, pairs, observed, R::Agreement));
    printQuality("+ agreement + distance", rankedQuality(code, pairs, observed, R::Agreement | R::Distance));
    printQuality("+ agreement + distance + frequency (all)",
                 rankedQuality(code, pairs, observed, R::Steps(R::allSteps)));
    printQuality("all but agreement", rankedQuality(code, pairs, observed, R::Distance | R::Frequency));
    printQuality("all but distance", rankedQuality(code, pairs, observed, R::Agreement | R::Frequency));
    printQuality("all but frequency", rankedQuality(code, pairs, observed, R::Agreement | R::Distance));
}

// The tuning pairs whose intended word the default ranking does not put
// first, to see what the ranking misses.
void printFailures(const QString &code, const QVector<Pair> &pairs, const QVector<Observed> &observed)
{
    const SuggestionRanker ranker(code);
    for (int i = 0; i < pairs.size(); ++i) {
        const QStringList &first = observed.at(i).suggestions.value(nuspell);
        const QStringList &second = observed.at(i).suggestions.value(aspell);
        const QStringList ranked = ranker.rank(pairs.at(i).misspelling, {first, second});
        if (!pairs.at(i).intended.contains(ranked.value(0))) {
            std::printf("%s -> %s: %s | Nuspell %s | Aspell %s\n", qPrintable(pairs.at(i).misspelling),
                        qPrintable(pairs.at(i).intended.join(QLatin1Char('/'))),
                        qPrintable(ranked.mid(0, 5).join(QLatin1Char(','))),
                        qPrintable(first.mid(0, 5).join(QLatin1Char(','))),
                        qPrintable(second.mid(0, 5).join(QLatin1Char(','))));
        }
    }
}

void tune(const QString &code, const QVector<Pair> &pairs, const QVector<Observed> &observed)
{
    SuggestionWeights best;
    Quality bestQuality;
    for (const double placeOffset : {1.0, 2.0, 3.0, 5.0, 8.0}) {
        for (const double distance : {0.0, 0.05, 0.1, 0.15, 0.2, 0.3, 0.5, 0.75}) {
            for (const double frequency : {0.0, 0.1, 0.2, 0.3, 0.5, 0.75, 1.0, 1.5}) {
                const SuggestionWeights weights {placeOffset, distance, frequency};
                const Quality quality =
                    rankedQuality(code, pairs, observed, SuggestionRanker::Steps(SuggestionRanker::allSteps), weights);
                std::printf("  offset %.2f distance %.2f frequency %.2f: %6.1f %% %6.1f %%\n", placeOffset, distance,
                            frequency, quality.firstShare(), quality.topFiveShare());
                if (quality.first * 2 + quality.topFive > bestQuality.first * 2 + bestQuality.topFive) {
                    best = weights;
                    bestQuality = quality;
                }
            }
        }
    }
    std::printf("best: offset %.2f distance %.2f frequency %.2f: %.1f %% first, %.1f %% top five\n", best.placeOffset,
                best.distance, best.frequency, bestQuality.firstShare(), bestQuality.topFiveShare());
}

double medianOf(std::vector<double> values)
{
    return PairedTiming::median(std::move(values));
}

void reportTimes(const QVector<Observed> &observed)
{
    std::vector<double> nuspellTimes;
    std::vector<double> lexornTimes;
    for (const Observed &one : observed) {
        nuspellTimes.push_back(one.nuspellSeconds);
        lexornTimes.push_back(one.lexornSeconds);
    }
    const double nuspellMedian = medianOf(nuspellTimes);
    const double lexornMedian = medianOf(lexornTimes);
    std::printf("\nMedian time per suggestion: Nuspell %.2f ms, Lexorn %.2f ms: %.3f x Nuspell's (target <= 1.1)\n",
                nuspellMedian * 1e3, lexornMedian * 1e3, lexornMedian / nuspellMedian);
}

void reportChecking(const SpellerPlugin &delegate, const SpellerPlugin &combined)
{
    const QStringList &words = WordStream::words();
    if (words.isEmpty()) {
        std::printf("\nisCorrect: no real words installed (wamerican), skipped\n");
        return;
    }
    const auto check = [](const SpellerPlugin &dictionary) {
        return [&dictionary](const QString &word) { return dictionary.isCorrect(word) ? 1 : 0; };
    };
    const PairedTiming::Result result = PairedTiming::compare(15, words, check(delegate), words, check(combined));
    std::printf("isCorrect over %d words: Nuspell %.1f ms, Lexorn %.1f ms: %.3f x Nuspell's throughput (target "
                ">= 0.97)\n",
                int(words.size()), result.baselineSeconds * 1e3, result.candidateSeconds * 1e3, result.ratio);
}

// In a child process: a dictionary for every code through the backend the
// Loader picks, one word checked and one suggested with each; prints the
// resident memory before and after.
int memoryChild()
{
    const long before = ResidentMemory::kilobytes();
    Loader *loader = Loader::openLoader();
    std::vector<std::unique_ptr<SpellerPlugin>> dictionaries;
    for (const QString &code : loader->languages()) {
        std::unique_ptr<SpellerPlugin> dictionary(loader->createSpeller(code));
        if (!dictionary)
            continue;
        dictionary->isCorrect(QStringLiteral("house"));
        dictionary->suggest(QStringLiteral("hosue"));
        dictionaries.push_back(std::move(dictionary));
    }
    std::printf("%ld %ld %d\n", before, ResidentMemory::kilobytes(), int(dictionaries.size()));
    return 0;
}

void reportMemory()
{
    const QVector<long> today = ResidentMemory::fromChild({QStringLiteral("--memory-child"), QStringLiteral("today")});
    const QVector<long> combined =
        ResidentMemory::fromChild({QStringLiteral("--memory-child"), QStringLiteral("lexorn")});
    if (today.size() != 3 || combined.size() != 3) {
        std::printf("\nMemory: a child process failed\n");
        return;
    }
    const double todayKb = today.at(1) - today.at(0);
    const double combinedKb = combined.at(1) - combined.at(0);
    std::printf("\nMemory of dictionaries for every installed code: today %.1f MB (%ld codes), Lexorn %.1f MB (%ld "
                "codes): %.3f x today's (target <= 1.2)\n",
                todayKb / 1024, today.at(2), combinedKb / 1024, combined.at(2), combinedKb / todayKb);
}

QStringList pluginFiles(bool withLexorn)
{
    QStringList files = QStringLiteral(LEXORN_BACKEND_PLUGINS).split(QLatin1Char(':'));
    if (!withLexorn)
        files.removeLast();
    return files;
}

QString argumentAfter(int argc, char *argv[], const char *option)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], option) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return QString();
}

bool hasOption(int argc, char *argv[], const char *option)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString memoryMode = argumentAfter(argc, argv, "--memory-child");
    ScratchHome home(pluginFiles(memoryMode != QLatin1String("today")));
    QCoreApplication app(argc, argv);
    if (!memoryMode.isEmpty())
        return memoryChild();

    const QString pairsPath = argumentAfter(argc, argv, "--pairs");
    const QString code = argumentAfter(argc, argv, "--language");
    const bool tuning = hasOption(argc, argv, "--tune");
    const bool generated = hasOption(argc, argv, "--generated");
    if ((pairsPath.isEmpty() && !generated) || code.isEmpty()) {
        std::fprintf(stderr,
                     "usage: bench_suggestions (--pairs FILE [--tune [--cache FILE] [--failures]] | --generated) "
                     "--language CODE\n");
        return 2;
    }

    Loader *loader = Loader::openLoader();
    std::vector<std::unique_ptr<SpellerPlugin>> owned;
    QHash<QString, SpellerPlugin *> dictionaries;
    for (const QString &backend : backends) {
        owned.emplace_back(loader->createSpeller(code, backend));
        if (!owned.back()) {
            std::fprintf(stderr, "bench_suggestions: %s has no dictionary %s\n", qPrintable(backend), qPrintable(code));
            return 1;
        }
        dictionaries.insert(backend, owned.back().get());
    }

    QVector<Pair> pairs;
    if (generated) {
        pairs = generatedPairs(code, *dictionaries.value(nuspell), 1000);
    } else {
        for (const Pair &pair : readPairs(pairsPath, *dictionaries.value(nuspell))) {
            if (isForTuning(pair.misspelling) == tuning)
                pairs.append(pair);
        }
    }
    if (pairs.isEmpty()) {
        std::fprintf(stderr, "bench_suggestions: no pairs in %s\n", qPrintable(pairsPath));
        return 1;
    }
    std::printf("%s: %d %s\n", qPrintable(code), int(pairs.size()),
                generated    ? "misspellings made by one edit of words of manual pages"
                    : tuning ? "real misspellings for tuning"
                             : "real misspellings for reporting (none of them used for tuning)");

    if (tuning) {
        const QVector<Observed> observed = engineLists(pairs, dictionaries, argumentAfter(argc, argv, "--cache"));
        if (hasOption(argc, argv, "--failures"))
            printFailures(code, pairs, observed);
        else
            tune(code, pairs, observed);
        return 0;
    }
    const QVector<Observed> observed = observe(pairs, dictionaries);

    std::printf("\nBackend          first    top five\n");
    for (const QString &backend : backends) {
        Quality quality;
        for (int i = 0; i < pairs.size(); ++i)
            quality.add(observed.at(i).suggestions.value(backend), pairs.at(i).intended);
        std::printf("  %-12s %6.1f %%   %6.1f %%\n", qPrintable(backend), quality.firstShare(), quality.topFiveShare());
    }
    reportSteps(code, pairs, observed);
    reportTimes(observed);
    if (generated)
        return 0;
    reportChecking(*dictionaries.value(nuspell), *dictionaries.value(lexorn));
    reportMemory();
    return 0;
}
