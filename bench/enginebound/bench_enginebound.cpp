// Whether the time limit on engine calls changes an answer of a real
// dictionary: every distinct Hunspell-format dictionary installed in the
// system's folders is loaded by each engine, and a sample of its own words
// (every n-th entry and the longest ones, two and three of them joined for
// a compounding language) and one-edit misspellings of them are checked, and
// the misspellings and the longest words get suggestions, once by the
// engine alone and once through BoundedEngine with its checks on the worker,
// as for a user's own dictionary. Prints, per dictionary and engine, the
// answers that differ (the target is none) and the slowest call of the
// engine alone against its limit, which shows the margin.
//
// Usage: bench_enginebound [--checks N] [--suggestions N] [--engines nuspell,hunspell]

#include "boundedengine.h"
#include "dictionarylocator.h"
#include "engineworker.h"
#include "hunspellengine.h"
#include "nuspellengine.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QTextCodec>

#include <algorithm>
#include <cstdio>
#include <functional>

using Lexorn::BoundedEngine;
using Lexorn::DictionaryLocator;
using Lexorn::EngineWorker;
using Lexorn::SpellingEngine;

namespace {

// Handed to BoundedEngine for its messages. The filter rule in main turns off the debug level of
// this category and leaves its warnings on.
Q_LOGGING_CATEGORY(benchLog, "tavik.lexorn.bench.enginebound")

struct Sample {
    // Words given to spell(); those in suggested go to suggest(), which costs far more per word,
    // so that list is kept short.
    QStringList checked;
    QStringList suggested;
};

// The words of a word list as its engine reads them: before the flags and
// the morphological fields, in the affix file's character set.
QStringList wordsOf(const DictionaryLocator::Files &files)
{
    QFile aff(files.affPath);
    // Stays in force when the affix file cannot be opened or has no SET line, which is Hunspell's
    // own default.
    QByteArray encoding = "ISO-8859-1";
    if (aff.open(QIODevice::ReadOnly)) {
        while (!aff.atEnd()) {
            // simplified() trims the line end and folds tabs and runs of spaces, so splitting on
            // one space gives clean fields.
            const QList<QByteArray> fields = aff.readLine().simplified().split(' ');
            if (fields.size() > 1 && fields.first() == "SET")
                encoding = fields.at(1) == "microsoft-cp1251" ? QByteArray("windows-1251") : fields.at(1);
        }
    }
    QTextCodec *codec = QTextCodec::codecForName(encoding);
    QFile dic(files.dicPath);
    QStringList words;
    // An unknown character set or an unreadable word list gives no words, and sampleOf then makes
    // an empty sample.
    if (!codec || !dic.open(QIODevice::ReadOnly))
        return words;
    // The first line of a .dic file holds the number of entries, not a word.
    dic.readLine();
    while (!dic.atEnd()) {
        QByteArray line = dic.readLine();
        // Each cut can only shorten the line, so after the four it ends before whichever separator
        // came first: "walk/DG", a tab and "po:verb" leaves "walk/DG".
        for (const char end : {'\t', ' ', '\n', '\r'}) {
            const int at = line.indexOf(end);
            if (at >= 0)
                line.truncate(at);
        }
        int slash = -1;
        // A backslash escapes the character after it, so that one is stepped over. In km\/h/S the
        // slash at index 3 belongs to the word and the flags begin at index 5.
        for (int i = 0; i < line.size(); ++i) {
            if (line.at(i) == '\\')
                ++i;
            else if (line.at(i) == '/') {
                slash = i;
                break;
            }
        }
        const QString word = codec->toUnicode(slash < 0 ? line : line.left(slash));
        if (!word.isEmpty() && word.size() <= 100)
            words.append(word);
    }
    return words;
}

// With 50,000 words, 2000 checks and 30 suggestions, the step is 25, giving 2000 plain words, the
// 10 longest and 500 misspellings to check. A compounding language adds 200 joined words.
// Suggestions are asked for 20 misspellings and the 10 longest.
Sample sampleOf(const QStringList &words, bool compounding, int checks, int suggestions)
{
    Sample sample;
    if (words.isEmpty())
        return sample;
    QStringList longest = words;
    // Stable, so words of equal length keep their order in the list and the sample is the same on
    // each run.
    std::stable_sort(longest.begin(), longest.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    longest = longest.mid(0, qMax(1, suggestions / 3));
    // At least 1: a list shorter than checks would otherwise give a step of 0 and the loop below
    // would not advance. The inner qMax keeps zero checks from dividing by zero.
    const int step = qMax(1, int(words.size()) / qMax(1, checks));
    QStringList plain;
    for (int i = 0; i < words.size() && plain.size() < checks; i += step)
        plain.append(words.at(i));
    QStringList misspelled;
    // Every fourth plain word loses its middle character ("letter" becomes "leter"). Up to three
    // characters is too short for that, so "cat" becomes "catq".
    for (int i = 0; i < plain.size(); i += 4) {
        QString word = plain.at(i);
        if (word.size() > 3)
            word.remove(word.size() / 2, 1);
        else
            word += QLatin1Char('q');
        misspelled.append(word);
    }
    sample.checked = plain + longest + misspelled;
    if (compounding) {
        // At most 100 triples, each giving a compound of two parts and one of three. The later
        // parts are lowered as inside a compound: "Haus" and "Tür" give "Haustür".
        for (int i = 0; i + 2 < plain.size() && i < 300; i += 3) {
            sample.checked.append(plain.at(i) + plain.at(i + 1).toLower());
            sample.checked.append(plain.at(i) + plain.at(i + 1).toLower() + plain.at(i + 2).toLower());
        }
    }
    sample.suggested = misspelled.mid(0, suggestions - longest.size()) + longest;
    return sample;
}

// Looks for the affix keywords that let words join. They are plain ASCII, so the raw bytes are
// compared without the file's character set. An unreadable file counts as not compounding.
bool compounds(const DictionaryLocator::Files &files)
{
    QFile aff(files.affPath);
    if (!aff.open(QIODevice::ReadOnly))
        return false;
    while (!aff.atEnd()) {
        const QByteArray line = aff.readLine();
        if (line.startsWith("COMPOUNDFLAG") || line.startsWith("COMPOUNDBEGIN") || line.startsWith("COMPOUNDRULE"))
            return true;
    }
    return false;
}

// Used both for one engine on one dictionary and for the running total in main, which leaves
// slowestWord empty there.
struct Figures {
    int checks = 0;
    int suggestions = 0;
    // Checks and suggestions together.
    int differing = 0;
    // Times are of the engine alone, not through BoundedEngine, since they are set against its
    // limits.
    double slowestCheckMs = 0;
    double slowestSuggestionMs = 0;
    QString slowestWord;
};

// Wall-clock milliseconds of one call. The call hands its result out through what it captures, as
// alone does in compare.
template<typename Call>
double timed(Call call)
{
    QElapsedTimer timer;
    timer.start();
    call();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Both sides use the same engine object, so a difference comes from the bounding and not from a
// second load. The engine alone goes first, so its time carries the cost of anything it sets up on
// first seeing a word.
Figures compare(const QSharedPointer<SpellingEngine> &engine, const DictionaryLocator::Files &files,
                const Sample &sample)
{
    Figures figures;
    const BoundedEngine bounded(engine, files.affPath, false, benchLog);
    for (const QString &word : sample.checked) {
        bool alone = false;
        figures.slowestCheckMs = qMax(figures.slowestCheckMs, timed([&] { alone = engine->spell(word); }));
        figures.differing += bounded.spell(word) != alone;
        ++figures.checks;
    }
    for (const QString &word : sample.suggested) {
        QStringList alone;
        const double ms = timed([&] { alone = engine->suggest(word); });
        if (ms > figures.slowestSuggestionMs) {
            figures.slowestSuggestionMs = ms;
            figures.slowestWord = word;
        }
        // Compares the whole lists, so the same suggestions in another order count as a difference
        // too.
        figures.differing += bounded.suggest(word) != alone;
        ++figures.suggestions;
    }
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("checks"), QStringLiteral("Words checked per dictionary."), QStringLiteral("N"),
                      QStringLiteral("2000")});
    parser.addOption({QStringLiteral("suggestions"), QStringLiteral("Words given suggestions per dictionary."),
                      QStringLiteral("N"), QStringLiteral("30")});
    parser.addOption({QStringLiteral("engines"), QStringLiteral("Engines to run, of nuspell and hunspell."),
                      QStringLiteral("LIST"), QStringLiteral("nuspell,hunspell")});
    parser.process(app);
    QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.*.debug=false"));
    const int checks = parser.value(QStringLiteral("checks")).toInt();
    const int suggestions = parser.value(QStringLiteral("suggestions")).toInt();
    const QStringList engines = parser.value(QStringLiteral("engines")).split(QLatin1Char(','));

    using Load = std::function<QSharedPointer<SpellingEngine>(const DictionaryLocator::Files &)>;
    // The lambdas bring both load functions to one pointer type. A null pointer means the
    // dictionary did not load, which is reported below but not counted as a difference.
    const QList<QPair<QString, Load>> loaders {
        {QStringLiteral("nuspell"),
         [](const DictionaryLocator::Files &files) {
             return QSharedPointer<SpellingEngine>(Lexorn::NuspellEngine::load(files));
         }},
        {QStringLiteral("hunspell"),
         [](const DictionaryLocator::Files &files) {
             return QSharedPointer<SpellingEngine>(Lexorn::HunspellEngine::load(files));
         }},
    };

    std::printf("limits: check %lld ms, suggestions %lld ms, on this machine %.2f times those\n",
                qlonglong(EngineWorker::checkLimit.count()), qlonglong(EngineWorker::suggestLimit.count()),
                EngineWorker::timeScale());
    QStringList seen;
    int dictionaries = 0;
    Figures total;
    const QMap<QString, DictionaryLocator::Files> installed =
        DictionaryLocator(DictionaryLocator::systemFolders()).dictionaries();
    for (auto it = installed.cbegin(); it != installed.cend(); ++it) {
        // The same dictionary can be installed under several names. It is measured once, under the
        // first name in the map's sorted order.
        if (seen.contains(it->identity()))
            continue;
        seen.append(it->identity());
        ++dictionaries;
        // Made once per dictionary, so both engines are asked about the same words.
        const Sample sample = sampleOf(wordsOf(*it), compounds(*it), checks, suggestions);
        for (const auto &[name, load] : loaders) {
            if (!engines.contains(name))
                continue;
            const QSharedPointer<SpellingEngine> engine = load(*it);
            if (!engine) {
                std::printf("%-8s %-8s not loaded\n", qPrintable(name), qPrintable(it.key()));
                continue;
            }
            const Figures figures = compare(engine, *it, sample);
            std::printf("%-8s %-8s %5d checks, %3d suggestions: %d differ; slowest check %.2f ms, slowest "
                        "suggestions %.0f ms (\"%s\")\n",
                        qPrintable(name), qPrintable(it.key()), figures.checks, figures.suggestions, figures.differing,
                        figures.slowestCheckMs, figures.slowestSuggestionMs, qUtf8Printable(figures.slowestWord));
            std::fflush(stdout);
            total.checks += figures.checks;
            total.suggestions += figures.suggestions;
            total.differing += figures.differing;
            total.slowestCheckMs = qMax(total.slowestCheckMs, figures.slowestCheckMs);
            total.slowestSuggestionMs = qMax(total.slowestSuggestionMs, figures.slowestSuggestionMs);
        }
    }
    std::printf("%d dictionaries, %d checks and %d suggestions: %d answers differ (target 0); the slowest check "
                "took %.2f ms (%.4f of its limit), the slowest suggestions %.0f ms (%.2f of their limit)\n",
                dictionaries, total.checks, total.suggestions, total.differing, total.slowestCheckMs,
                total.slowestCheckMs / double(EngineWorker::checkLimit.count()), total.slowestSuggestionMs,
                total.slowestSuggestionMs / double(EngineWorker::suggestLimit.count()));
    // A non-zero exit tells a calling script that at least one answer changed.
    return total.differing == 0 ? 0 : 1;
}
