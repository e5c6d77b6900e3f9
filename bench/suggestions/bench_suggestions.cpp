// The Lexorn backend against each engine's own backend (Nuspell, Hunspell,
// Aspell), in one run over the same misspellings:
// - suggestion quality: the share where the intended word comes first and
//   among the first five, for each backend;
// - how often the Lexorn backend's ranker asked Aspell and Nuspell, the
//   slow engine, and what each ranking step brings: the same ranker over
//   the engines' lists and the frequency list, one step after another, each
//   step left out, and with every source always asked;
// - the time of one suggestion, Lexorn's against Nuspell's alone, word by
//   word, taken in turns (the least of three rounds each): the medians (the
//   target is at most 5 ms), Lexorn's 99th percentile, and the words where
//   Lexorn takes more than 1.1 times Nuspell's time;
// - with --full, isCorrect throughput on a stream of real words against the
//   Nuspell backend, which the Lexorn backend delegates to (target: at least
//   0.97), and the resident memory of dictionaries for every installed code,
//   today's backends against the Lexorn backend, each in a fresh child
//   process (target: at most 1.2 times).
//
// The misspellings (--pairs) are lines of a misspelling, a tab and the
// intended words, separated by tabs; run.sh makes them from the lists it
// fetches. --half tuning or --half reported keeps one half of them, split by
// a hash of the misspelling; --exclude drops the misspellings of another
// list (the one the weights were tuned on); --limit keeps at most so many,
// the same ones in every run. With --generated instead of --pairs, the
// misspellings are made by one edit of words of manual pages, and with
// --long only of long words the frequency list does not hold (compounds and
// affixed forms), where only the checking engine's suggester knows the word.
//
// --baseline BUILD_DIR adds the Lexorn backend of another build tree (one
// of an earlier commit) to the quality table, asked through that build's
// lexorn tool on the same misspellings.
//
// --tune tries weights on the pairs, with the engines' lists kept in the
// file --cache names; --failures instead lists the pairs the ranking gets
// wrong, --steps what each step brings. Run through run.sh. Build in Release or RelWithDebInfo.

#include "pairedtiming.h"
#include "qtcompat_p.h"
#include "residentmemory.h"
#include "scratchhome.h"
#include "suggestionranker.h"
#include "wordfrequencies.h"
#include "wordstream.h"

#include <LexornCore/loader.h>
#include <LexornCore/spellerplugin.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QTextStream>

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
using Lexorn::WordFrequencies;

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

// FNV-1a, so that splits and samples are the same in every run and build.
quint32 hashOf(const QString &text)
{
    quint32 hash = 2166136261u;
    for (const char byte : text.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

QSet<QString> misspellingsIn(const QString &path)
{
    QSet<QString> misspellings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return misspellings;
    QTextStream stream(&file);
    QtCompat::setUtf8(stream);
    QString line;
    while (stream.readLineInto(&line))
        misspellings.insert(line.section(QLatin1Char('\t'), 0, 0));
    return misspellings;
}

// Only intended words the dictionary knows (each word of those written as
// two), for misspellings of one word that it does not know.
QVector<Pair> readPairs(const QString &path, const SpellerPlugin &dictionary)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream stream(&file);
    QtCompat::setUtf8(stream);
    QVector<Pair> pairs;
    QSet<QString> seen;
    QString line;
    while (stream.readLineInto(&line)) {
        QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (fields.size() < 2)
            continue;
        Pair pair {fields.takeFirst().trimmed(), {}};
        for (const QString &field : qAsConst(fields)) {
            const QString intended = field.trimmed();
            const QStringList parts = intended.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!parts.isEmpty() && std::all_of(parts.cbegin(), parts.cend(), [&dictionary](const QString &part) {
                    return dictionary.isCorrect(part);
                }))
                pair.intended.append(intended);
        }
        if (!pair.intended.isEmpty() && !pair.misspelling.contains(QLatin1Char(' ')) && !seen.contains(pair.misspelling)
            && dictionary.isMisspelled(pair.misspelling)) {
            seen.insert(pair.misspelling);
            pairs.append(pair);
        }
    }
    return pairs;
}

// Misspellings made by one edit (insertion, deletion, substitution, swap;
// fixed seed) of words drawn evenly from the distinct words of Debian's
// manual pages translated into the language, so that common and rare words
// weigh alike. Typing slips are not the errors people make when they do not
// know a spelling; for languages without a list of real misspellings they
// show at least that the ranking does no harm. With @p longOnly, only words
// of at least twelve letters that the language's frequency list does not
// hold: compounds and affixed forms.
QVector<Pair> generatedPairs(const QString &code, const SpellerPlugin &dictionary, int count, bool longOnly)
{
    const QSharedPointer<const WordFrequencies> frequencies = WordFrequencies::forLanguage(code);
    QStringList distinct;
    QSet<QString> seen;
    for (const QString &word : WordStream::manualWords(code.left(2), longOnly ? 400 : 200)) {
        const bool wanted =
            longOnly ? word.size() >= 12 && !(frequencies && frequencies->rank(word) > 0) : word.size() >= 4;
        if (wanted && !seen.contains(word) && dictionary.isCorrect(word)) {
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

// Each word's time is the least of the rounds, Nuspell and Lexorn asked in
// turns, so that load from other processes weighs on both alike and a word
// slowed by it once does not decide. Each round asks a Lexorn dictionary of
// its own, @p lexornRounds, as one remembers the suggestions it gave.
QVector<Observed> observe(const QVector<Pair> &pairs, const QHash<QString, SpellerPlugin *> &dictionaries,
                          const std::vector<std::unique_ptr<SpellerPlugin>> &lexornRounds)
{
    const int rounds = int(lexornRounds.size());
    QVector<Observed> observed(pairs.size());
    for (int i = 0; i < pairs.size(); ++i) {
        const QString &word = pairs.at(i).misspelling;
        Observed &one = observed[i];
        one.suggestions.insert(hunspell, dictionaries.value(hunspell)->suggest(word));
        if (const SpellerPlugin *dictionary = dictionaries.value(aspell))
            one.suggestions.insert(aspell, dictionary->suggest(word));
    }
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < pairs.size(); ++i) {
            const QString &word = pairs.at(i).misspelling;
            Observed &one = observed[i];
            QStringList nuspellList;
            QStringList lexornList;
            double nuspellSeconds = 0;
            double lexornSeconds = 0;
            const SpellerPlugin &combined = *lexornRounds.at(size_t(round));
            if ((i + round) % 2 == 0) {
                nuspellSeconds = timedSuggest(*dictionaries.value(nuspell), word, nuspellList);
                lexornSeconds = timedSuggest(combined, word, lexornList);
            } else {
                lexornSeconds = timedSuggest(combined, word, lexornList);
                nuspellSeconds = timedSuggest(*dictionaries.value(nuspell), word, nuspellList);
            }
            one.nuspellSeconds = round == 0 ? nuspellSeconds : std::min(one.nuspellSeconds, nuspellSeconds);
            one.lexornSeconds = round == 0 ? lexornSeconds : std::min(one.lexornSeconds, lexornSeconds);
            one.suggestions.insert(nuspell, nuspellList);
            one.suggestions.insert(lexorn, lexornList);
        }
    }
    return observed;
}

// Whether the checking engine (Nuspell) knows a word, remembered.
class Acceptance
{
public:
    explicit Acceptance(const SpellerPlugin &dictionary)
        : m_dictionary(dictionary)
    {
    }

    bool accepts(const QString &word)
    {
        auto known = m_answers.constFind(word);
        if (known == m_answers.cend())
            known = m_answers.insert(word, m_dictionary.isCorrect(word));
        return known.value();
    }

    QJsonObject toJson() const
    {
        QJsonObject object;
        for (auto it = m_answers.cbegin(); it != m_answers.cend(); ++it)
            object.insert(it.key(), it.value());
        return object;
    }
    void take(const QJsonObject &object)
    {
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            m_answers.insert(it.key(), it.value().toBool());
    }

private:
    const SpellerPlugin &m_dictionary;
    QHash<QString, bool> m_answers;
};

// What the ranker asked for, over many words.
struct Asked {
    int aspell = 0;
    int nuspell = 0;
};

// The Lexorn backend's ranking, rebuilt from the lists the engines gave.
QStringList ranked(const SuggestionRanker &ranker, const Pair &pair, const Observed &one, Acceptance &acceptance,
                   Asked &asked, bool withCheckingEngine = true)
{
    SuggestionRanker::Sources sources;
    sources.accepts = [&acceptance](const QString &word) { return acceptance.accepts(word); };
    const QStringList aspellList = one.suggestions.value(aspell);
    const QStringList nuspellList = one.suggestions.value(nuspell);
    if (one.suggestions.contains(aspell)) {
        sources.fastEngines = {[&asked, aspellList] {
            ++asked.aspell;
            return aspellList;
        }};
    }
    if (withCheckingEngine) {
        sources.checkingEngine = [&asked, nuspellList] {
            ++asked.nuspell;
            return nuspellList;
        };
    }
    return ranker.suggest(pair.misspelling, sources);
}

struct RankedQuality {
    Quality quality;
    Asked asked;
};

RankedQuality rankedQuality(const QString &code, const QVector<Pair> &pairs, const QVector<Observed> &observed,
                            Acceptance &acceptance, SuggestionRanker::Steps steps,
                            const SuggestionWeights &weights = SuggestionWeights(), bool withCheckingEngine = true)
{
    const SuggestionRanker ranker(code, steps, weights);
    RankedQuality result;
    for (int i = 0; i < pairs.size(); ++i) {
        result.quality.add(ranked(ranker, pairs.at(i), observed.at(i), acceptance, result.asked, withCheckingEngine),
                           pairs.at(i).intended);
    }
    return result;
}

void printQuality(const char *what, const RankedQuality &result)
{
    const double total = std::max(1, result.quality.total);
    std::printf("  %-44s %6.1f %%   %6.1f %%   %6.1f %%   %6.1f %%\n", what, result.quality.firstShare(),
                result.quality.topFiveShare(), 100.0 * result.asked.aspell / total,
                100.0 * result.asked.nuspell / total);
}

void reportSteps(const QString &code, const QVector<Pair> &pairs, const QVector<Observed> &observed,
                 Acceptance &acceptance)
{
    using R = SuggestionRanker;
    std::printf("\nRanking steps, rebuilt from the engines' lists (first, top five, Aspell asked, Nuspell asked):\n");
    printQuality("fused order only", rankedQuality(code, pairs, observed, acceptance, {}));
    printQuality("+ agreement", rankedQuality(code, pairs, observed, acceptance, R::Agreement));
    printQuality("+ agreement + distance",
                 rankedQuality(code, pairs, observed, acceptance, R::Agreement | R::Distance));
    printQuality("+ agreement + distance + frequency",
                 rankedQuality(code, pairs, observed, acceptance, R::Agreement | R::Distance | R::Frequency));
    printQuality("+ nearby frequent words (all)",
                 rankedQuality(code, pairs, observed, acceptance, R::Steps(R::allSteps)));
    printQuality("all but agreement",
                 rankedQuality(code, pairs, observed, acceptance, R::Distance | R::Frequency | R::Nearby));
    printQuality("all but distance",
                 rankedQuality(code, pairs, observed, acceptance, R::Agreement | R::Frequency | R::Nearby));
    printQuality("all but frequency",
                 rankedQuality(code, pairs, observed, acceptance, R::Agreement | R::Distance | R::Nearby));
    // No candidate is ever near enough to stop the search.
    SuggestionWeights always;
    always.nearbyEnough = -1;
    always.enough = -1;
    always.engineEnough = -1;
    printQuality("all, every source always asked",
                 rankedQuality(code, pairs, observed, acceptance, R::Steps(R::allSteps), always));
    printQuality("all, every source but Nuspell always asked",
                 rankedQuality(code, pairs, observed, acceptance, R::Steps(R::allSteps), always, false));
}

// The pairs whose intended word the default ranking does not put first, to
// see what the ranking misses.
void printFailures(const QString &code, const QVector<Pair> &pairs, const QVector<Observed> &observed,
                   Acceptance &acceptance)
{
    const SuggestionRanker ranker(code);
    for (int i = 0; i < pairs.size(); ++i) {
        Asked asked;
        const QStringList result = ranked(ranker, pairs.at(i), observed.at(i), acceptance, asked);
        if (!pairs.at(i).intended.contains(result.value(0))) {
            std::printf("%s -> %s: %s |%s%s Nuspell %s | Aspell %s\n", qPrintable(pairs.at(i).misspelling),
                        qPrintable(pairs.at(i).intended.join(QLatin1Char('/'))),
                        qPrintable(result.mid(0, 5).join(QLatin1Char(','))), asked.aspell ? " A" : "",
                        asked.nuspell ? " N" : "",
                        qPrintable(observed.at(i).suggestions.value(nuspell).mid(0, 5).join(QLatin1Char(','))),
                        qPrintable(observed.at(i).suggestions.value(aspell).mid(0, 5).join(QLatin1Char(','))));
        }
    }
}

// The Nuspell and Aspell lists and Nuspell's answers to the frequent words
// the ranker looks at, kept in @p cachePath, so that trying weights again
// needs no slow engine.
QVector<Observed> cachedLists(const QVector<Pair> &pairs, const QHash<QString, SpellerPlugin *> &dictionaries,
                              const QString &cachePath, Acceptance &acceptance)
{
    QFile cache(cachePath);
    QJsonObject cached;
    if (!cachePath.isEmpty() && cache.open(QIODevice::ReadOnly))
        cached = QJsonDocument::fromJson(cache.readAll()).object();
    cache.close();
    QJsonObject lists = cached.value(QStringLiteral("lists")).toObject();
    acceptance.take(cached.value(QStringLiteral("accepted")).toObject());
    QVector<Observed> observed;
    for (const Pair &pair : pairs) {
        QJsonObject these = lists.value(pair.misspelling).toObject();
        if (these.isEmpty()) {
            for (const QString &engine : {nuspell, aspell})
                these.insert(engine, QJsonArray::fromStringList(dictionaries.value(engine)->suggest(pair.misspelling)));
            lists.insert(pair.misspelling, these);
        }
        Observed one;
        for (const QString &engine : {nuspell, aspell}) {
            QStringList list;
            for (const QJsonValue &value : these.value(engine).toArray())
                list.append(value.toString());
            one.suggestions.insert(engine, list);
        }
        observed.append(one);
    }
    // The words the default ranking asks about, before the cache is written.
    rankedQuality(dictionaries.value(nuspell)->language(), pairs, observed, acceptance,
                  SuggestionRanker::Steps(SuggestionRanker::allSteps));
    if (!cachePath.isEmpty() && cache.open(QIODevice::WriteOnly)) {
        cached.insert(QStringLiteral("lists"), lists);
        cached.insert(QStringLiteral("accepted"), acceptance.toJson());
        cache.write(QJsonDocument(cached).toJson(QJsonDocument::Compact));
    }
    return observed;
}

// Keeps the weights with the most words right (first place counting twice)
// among those that ask Nuspell for at most 1 % of the words and Aspell for
// at most 35 %: first the weights of the ranking, the search's thresholds as
// they are, then the thresholds for the best of those.
void tune(const QString &code, const QVector<Pair> &pairs, const QVector<Observed> &observed, Acceptance &acceptance)
{
    SuggestionWeights best;
    RankedQuality bestResult;
    double bestValue = -1;
    const auto consider = [&](const SuggestionWeights &weights) {
        const RankedQuality result = rankedQuality(code, pairs, observed, acceptance,
                                                   SuggestionRanker::Steps(SuggestionRanker::allSteps), weights);
        const Quality &quality = result.quality;
        std::printf("  offset %.2f distance %.2f frequency %.2f nearby %.2f, nearby enough %.2f margin %.2f, enough "
                    "%.2f margin %.2f: %6.1f %% %6.1f %%, Aspell %d, Nuspell %d\n",
                    weights.placeOffset, weights.distance, weights.frequency, weights.nearby, weights.nearbyEnough,
                    weights.nearbyMargin, weights.enough, weights.enoughMargin, quality.firstShare(),
                    quality.topFiveShare(), result.asked.aspell, result.asked.nuspell);
        const double value = quality.first * 2 + quality.topFive;
        if (result.asked.nuspell * 100 <= quality.total && result.asked.aspell * 100 <= quality.total * 35
            && value > bestValue) {
            best = weights;
            bestResult = result;
            bestValue = value;
        }
    };
    const SuggestionWeights defaults;
    for (const double placeOffset : {2.0, 3.0, 5.0}) {
        for (const double distance : {0.1, 0.15, 0.2}) {
            for (const double frequency : {0.2, 0.3, 0.5}) {
                for (const double nearby : {0.0, 0.1, 0.2, 0.3}) {
                    SuggestionWeights weights = defaults;
                    weights.placeOffset = placeOffset;
                    weights.distance = distance;
                    weights.frequency = frequency;
                    weights.nearby = nearby;
                    consider(weights);
                }
            }
        }
    }
    const SuggestionWeights ranking = best;
    for (const double nearbyEnough : {0.5, 0.75, 1.0, 1.25}) {
        for (const double nearbyMargin : {0.0, 0.05, 0.1, 0.2}) {
            for (const double enough : {1.5, 2.0, 3.0, 100.0}) {
                for (const double enoughMargin : {0.0, 0.05, 0.1}) {
                    SuggestionWeights weights = ranking;
                    weights.nearbyEnough = nearbyEnough;
                    weights.nearbyMargin = nearbyMargin;
                    weights.enough = enough;
                    weights.enoughMargin = enoughMargin;
                    consider(weights);
                }
            }
        }
    }
    std::printf("best: offset %.2f distance %.2f frequency %.2f nearby %.2f, nearby enough %.2f margin %.2f, enough "
                "%.2f margin %.2f: %.1f %% first, %.1f %% top five, Aspell asked %d, Nuspell asked %d times\n",
                best.placeOffset, best.distance, best.frequency, best.nearby, best.nearbyEnough, best.nearbyMargin,
                best.enough, best.enoughMargin, bestResult.quality.firstShare(), bestResult.quality.topFiveShare(),
                bestResult.asked.aspell, bestResult.asked.nuspell);
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

void reportTimes(const QVector<Pair> &pairs, const QVector<Observed> &observed)
{
    std::vector<double> nuspellTimes;
    std::vector<double> lexornTimes;
    std::vector<double> ratios;
    int slower = 0;
    int worst = 0;
    // Of the words where Lexorn takes more than 1.1 times Nuspell's time:
    // the longest Nuspell takes, and the most Lexorn takes beyond 1.1 times.
    double slowerNuspell = 0;
    double slowerExcess = 0;
    for (int i = 0; i < observed.size(); ++i) {
        const Observed &one = observed.at(i);
        nuspellTimes.push_back(one.nuspellSeconds);
        lexornTimes.push_back(one.lexornSeconds);
        ratios.push_back(one.lexornSeconds / one.nuspellSeconds);
        if (ratios.back() > 1.1) {
            ++slower;
            slowerNuspell = std::max(slowerNuspell, one.nuspellSeconds);
            slowerExcess = std::max(slowerExcess, one.lexornSeconds - 1.1 * one.nuspellSeconds);
        }
        if (ratios.back() > ratios.at(size_t(worst)))
            worst = i;
    }
    const double nuspellMedian = PairedTiming::median(nuspellTimes);
    const double lexornMedian = PairedTiming::median(lexornTimes);
    std::printf("\nTime per suggestion (least of three rounds), Nuspell / Lexorn:\n"
                "  median %.2f / %.3f ms (%.3f x Nuspell's; target <= 5 ms)\n"
                "  99th percentile %.2f / %.2f ms\n"
                "  words where Lexorn takes more than 1.1 x Nuspell's time: %d of %d; the most, %.3f x, on \"%s\" "
                "(%.2f / %.2f ms)\n"
                "  of those, Nuspell takes at most %.2f ms, and Lexorn at most %.2f ms more than 1.1 x Nuspell's "
                "time\n",
                nuspellMedian * 1e3, lexornMedian * 1e3, lexornMedian / nuspellMedian,
                percentile(nuspellTimes, 0.99) * 1e3, percentile(lexornTimes, 0.99) * 1e3, slower, int(observed.size()),
                ratios.at(size_t(worst)), qPrintable(pairs.at(worst).misspelling),
                observed.at(worst).nuspellSeconds * 1e3, observed.at(worst).lexornSeconds * 1e3, slowerNuspell * 1e3,
                slowerExcess * 1e3);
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
    std::printf("\nisCorrect over %d words: Nuspell %.1f ms, Lexorn %.1f ms: %.3f x Nuspell's throughput (target "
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

// The suggestions another build's Lexorn backend (one of an earlier commit,
// say) gives for each misspelling, asked through that build's own lexorn
// tool and plug-ins in one child process, as its library may differ from
// this one's; empty when the child fails. @p seconds is the child's whole
// time, loading included.
QVector<QStringList> baselineSuggestions(const QString &buildDir, const QString &code, const QVector<Pair> &pairs,
                                         double &seconds)
{
    QStringList arguments = {QStringLiteral("suggest"), QStringLiteral("--language"), code, QStringLiteral("--")};
    for (const Pair &pair : pairs)
        arguments.append(pair.misspelling);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), buildDir + QStringLiteral("/plugins"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = std::chrono::steady_clock::now();
    child.start(buildDir + QStringLiteral("/tools/lexorn/lexorn"), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVector<QStringList> suggestions;
    for (int i = 0; i < pairs.size(); ++i) {
        const QString prefix = pairs.at(i).misspelling + QStringLiteral(":");
        if (i >= lines.size() || !lines.at(i).startsWith(prefix))
            return {};
        suggestions.append(lines.at(i).mid(prefix.size()).split(QLatin1Char(','), Qt::SkipEmptyParts));
        for (QString &suggestion : suggestions.last())
            suggestion = suggestion.trimmed();
    }
    return suggestions;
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
    const QString half = argumentAfter(argc, argv, "--half");
    const QString excluded = argumentAfter(argc, argv, "--exclude");
    const int limit = argumentAfter(argc, argv, "--limit").toInt();
    const bool tuning = hasOption(argc, argv, "--tune");
    const bool generated = hasOption(argc, argv, "--generated");
    const bool longOnly = hasOption(argc, argv, "--long");
    if ((pairsPath.isEmpty() && !generated) || code.isEmpty()
        || !(half.isEmpty() || half == QLatin1String("tuning") || half == QLatin1String("reported"))) {
        std::fprintf(stderr,
                     "usage: bench_suggestions (--pairs FILE [--half tuning|reported] [--exclude FILE] [--limit N] "
                     "| --generated [--long]) --language CODE [--baseline BUILD_DIR] [--full | --tune [--cache FILE] "
                     "[--failures | --steps]]\n");
        return 2;
    }

    Loader *loader = Loader::openLoader();
    std::vector<std::unique_ptr<SpellerPlugin>> owned;
    QHash<QString, SpellerPlugin *> dictionaries;
    for (const QString &backend : backends) {
        // Aspell has no dictionary for some codes; the Lexorn backend then
        // has no fast engine either.
        if (backend == aspell && !loader->clientsForLanguage(code).contains(aspell))
            continue;
        owned.emplace_back(loader->createSpeller(code, backend));
        if (!owned.back()) {
            std::fprintf(stderr, "bench_suggestions: %s has no dictionary %s\n", qPrintable(backend), qPrintable(code));
            return 1;
        }
        dictionaries.insert(backend, owned.back().get());
    }

    QVector<Pair> pairs;
    if (generated) {
        pairs = generatedPairs(code, *dictionaries.value(nuspell), 1000, longOnly);
    } else {
        const QSet<QString> exclude = excluded.isEmpty() ? QSet<QString>() : misspellingsIn(excluded);
        for (const Pair &pair : readPairs(pairsPath, *dictionaries.value(nuspell))) {
            const bool tuningHalf = hashOf(pair.misspelling) % 2 == 0;
            if ((half.isEmpty() || tuningHalf == (half == QLatin1String("tuning")))
                && !exclude.contains(pair.misspelling))
                pairs.append(pair);
        }
        if (limit > 0 && pairs.size() > limit) {
            std::stable_sort(pairs.begin(), pairs.end(), [](const Pair &a, const Pair &b) {
                return hashOf(a.misspelling) < hashOf(b.misspelling);
            });
            pairs.resize(limit);
        }
    }
    if (pairs.isEmpty()) {
        std::fprintf(stderr, "bench_suggestions: no pairs in %s\n", qPrintable(pairsPath));
        return 1;
    }
    if (generated) {
        std::printf("%s: %d misspellings made by one edit of %s of manual pages\n", qPrintable(code), int(pairs.size()),
                    longOnly ? "long words the frequency list does not hold" : "words");
    } else {
        std::printf("%s: %d misspellings of %s%s%s\n", qPrintable(code), int(pairs.size()), qPrintable(pairsPath),
                    half.isEmpty() ? "" : qPrintable(QStringLiteral(", the %1 half").arg(half)),
                    excluded.isEmpty() ? "" : qPrintable(QStringLiteral(", none of %1").arg(excluded)));
    }

    Acceptance acceptance(*dictionaries.value(nuspell));
    if (tuning) {
        const QVector<Observed> observed =
            cachedLists(pairs, dictionaries, argumentAfter(argc, argv, "--cache"), acceptance);
        if (hasOption(argc, argv, "--failures"))
            printFailures(code, pairs, observed, acceptance);
        else if (hasOption(argc, argv, "--steps"))
            reportSteps(code, pairs, observed, acceptance);
        else
            tune(code, pairs, observed, acceptance);
        return 0;
    }
    std::vector<std::unique_ptr<SpellerPlugin>> lexornRounds;
    for (int round = 0; round < 3; ++round)
        lexornRounds.emplace_back(loader->createSpeller(code, lexorn));
    const QVector<Observed> observed = observe(pairs, dictionaries, lexornRounds);

    std::printf("\nBackend          first    top five\n");
    for (const QString &backend : backends) {
        if (!dictionaries.contains(backend))
            continue;
        Quality quality;
        for (int i = 0; i < pairs.size(); ++i)
            quality.add(observed.at(i).suggestions.value(backend), pairs.at(i).intended);
        std::printf("  %-12s %6.1f %%   %6.1f %%\n", qPrintable(backend), quality.firstShare(), quality.topFiveShare());
    }
    const QString baseline = argumentAfter(argc, argv, "--baseline");
    if (!baseline.isEmpty()) {
        double seconds = 0;
        const QVector<QStringList> suggestions = baselineSuggestions(baseline, code, pairs, seconds);
        if (suggestions.isEmpty()) {
            std::fprintf(stderr, "bench_suggestions: the lexorn tool of %s failed\n", qPrintable(baseline));
            return 1;
        }
        Quality quality;
        for (int i = 0; i < pairs.size(); ++i)
            quality.add(suggestions.at(i), pairs.at(i).intended);
        std::printf("  %-12s %6.1f %%   %6.1f %%   (%s, %.2f ms a word, its loading included)\n", "baseline",
                    quality.firstShare(), quality.topFiveShare(), qPrintable(baseline), seconds * 1e3 / pairs.size());
    }
    reportSteps(code, pairs, observed, acceptance);
    reportTimes(pairs, observed);
    if (hasOption(argc, argv, "--full")) {
        reportChecking(*dictionaries.value(nuspell), *dictionaries.value(lexorn));
        reportMemory();
    }
    return 0;
}
