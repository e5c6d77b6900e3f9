// Language identification measured as the language filter gives it,
// against libexttextcat restricted to the same languages, in one run:
// - accuracy per language on sentences, each walked as one text by a
//   language filter (each language's own pages; the language changing at
//   every sentence; runs of 5 to 20 sentences per language, as in a
//   document that changes language by paragraph), and on two-word
//   fragments and single words, each on its own; all taken from Debian's
//   translated manual pages (extract-manpages.sh);
// - median time per sentence;
// - regional sentences (American, British, Canadian and Australian English,
//   Brazilian and European Portuguese, German and Swiss German): the
//   dictionary found, on its own and under each other territory as the
//   default language, and whether it accepts the sentence's regional
//   spellings;
// - time of identify() on long texts of growing length;
// - memory of the loaded trigram models, against the same file read without
//   sharing equal models.
// Needs the Hunspell backend, the Hunspell dictionaries and translated manual
// pages of the languages, and QT_PLUGIN_PATH pointing at the built backends.
// The target run_bench_identification renders the pages and runs it:
//   cmake --build BUILD_DIR --target run_bench_identification

#include "labelledset.h"
#include "textcatclassifier.h"
#include "trigrammodels_p.h"

#include <LexornCore/abstracttokenizer.h>
#include <LexornCore/guesslanguage.h>
#include <LexornCore/languagefilter.h>
#include <LexornCore/loader.h>
#include <LexornCore/sentencetokenizer.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornCore/wordtokenizer.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using Lexorn::GuessLanguage;
using Lexorn::TrigramModels;

namespace {

const QStringList evaluated {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
                             QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("nl"),
                             QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("ru")};
constexpr int itemsPerKind = 300;
constexpr int minimumItems = 100;

QString languageOf(const QString &code)
{
    return code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double median(std::vector<qint64> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? double(values[middle]) : (values[middle - 1] + values[middle]) / 2.0;
}

// The whole buffer as one item, so that a language filter walks a text of
// the benchmark's items as it walks sentences.
class WholeBuffer : public Lexorn::AbstractTokenizer
{
public:
    void setBuffer(const QString &text) override
    {
        m_text = text;
        m_taken = false;
    }
    bool hasNext() const override
    {
        return !m_taken;
    }
    Lexorn::Token next() override
    {
        if (m_taken)
            return {};
        m_taken = true;
        return {QStringView(m_text), 0};
    }
    QString buffer() const override
    {
        return m_text;
    }
    void replace(int offset, int length, const QString &replacement) override
    {
        m_text.replace(offset, length, replacement);
    }

private:
    QString m_text;
    bool m_taken = true;
};

void reportModelMemory()
{
    const QString path = TrigramModels::resourcePath();
    size_t before = heapInUse();
    TrigramModels::Table plain;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("Trigram models: %s is missing (link Lexorn::Trigrams)\n\n", qPrintable(path));
            return;
        }
        QDataStream stream(&file);
        stream >> plain;
    }
    const size_t plainBytes = heapInUse() - before;

    before = heapInUse();
    TrigramModels::Table shared;
    TrigramModels::load(path, shared);
    const size_t sharedBytes = heapInUse() - before;

    QVector<TrigramModels::Model> distinct;
    for (const TrigramModels::Model &model : qAsConst(shared)) {
        if (std::none_of(distinct.cbegin(), distinct.cend(),
                         [&](const TrigramModels::Model &known) { return known.isSharedWith(model); }))
            distinct.append(model);
    }
    std::printf("Trigram models: %d locale names, %d distinct profiles\n", int(shared.size()), int(distinct.size()));
    std::printf("  heap in use, read as stored:        %8.1f KiB\n", plainBytes / 1024.0);
    std::printf("  heap in use, equal models shared:   %8.1f KiB (%.2f of the plain read)\n\n", sharedBytes / 1024.0,
                double(sharedBytes) / double(plainBytes));
}

struct Score {
    int lexorn = 0;
    int textcat = 0;
    int total = 0;
};

struct KindResult {
    QMap<QString, Score> byLanguage;
    Score all;
    std::vector<qint64> lexornTimes;
    std::vector<qint64> textcatTimes;
};

enum class Walk {
    // Each item on its own.
    Alone,
    // Each language's items as one text.
    OwnPages,
    // All items as one text.
    OneText,
};

// Items of a text are identified as a language filter walks it, the text's
// languages so far and the stored default language being its context;
// fragments and words stand alone.
KindResult evaluate(const QVector<LabelledSet::Item> &items, Walk walk, const TextCatClassifier &textcat,
                    bool showErrors)
{
    KindResult result;
    GuessLanguage guesser;
    guesser.setLimits(5, 0.1);
    std::unique_ptr<Lexorn::LanguageFilter> filter;
    QString document;
    QString previous;
    QElapsedTimer timer;
    for (const LabelledSet::Item &item : items) {
        if (walk != Walk::Alone && (!filter || (walk == Walk::OwnPages && item.language != document))) {
            document = item.language;
            filter.reset(new Lexorn::LanguageFilter(new WholeBuffer));
            previous.clear();
        }
        timer.start();
        QString identified;
        if (filter) {
            filter->setBuffer(item.text);
            filter->next();
            identified = filter->language();
        } else {
            identified = guesser.identify(item.text);
        }
        result.lexornTimes.push_back(timer.nsecsElapsed());

        timer.start();
        const QString guessed = textcat.classify(item.text);
        result.textcatTimes.push_back(timer.nsecsElapsed());

        Score &score = result.byLanguage[item.language];
        const bool lexornRight = languageOf(identified) == item.language;
        const bool textcatRight = guessed == item.language;
        if (showErrors && !lexornRight)
            std::printf("  wrong: %s -> %s (previous %s, libexttextcat %s): %s\n", qPrintable(item.language),
                        qPrintable(identified), qPrintable(previous), qPrintable(guessed), qPrintable(item.text));
        previous = identified;
        for (Score *target : {&score, &result.all}) {
            target->lexorn += lexornRight;
            target->textcat += textcatRight;
            ++target->total;
        }
    }
    return result;
}

QMap<QString, QVector<LabelledSet::Item>> byLanguage(const QVector<LabelledSet::Item> &items)
{
    QMap<QString, QVector<LabelledSet::Item>> grouped;
    for (const LabelledSet::Item &item : items)
        grouped[item.language].append(item);
    return grouped;
}

// The languages' items taken in turns, as in a text whose language changes
// with every sentence.
QVector<LabelledSet::Item> alternating(const QVector<LabelledSet::Item> &items)
{
    const QMap<QString, QVector<LabelledSet::Item>> grouped = byLanguage(items);
    QVector<LabelledSet::Item> result;
    for (int index = 0; result.size() < items.size(); ++index) {
        for (const QVector<LabelledSet::Item> &own : grouped) {
            if (index < own.size())
                result.append(own.at(index));
        }
    }
    return result;
}

// Runs of 5 to 20 items of one language, each run in another language than
// the one before, as in a document that changes language by paragraph. The
// same every time.
QVector<LabelledSet::Item> inRuns(const QVector<LabelledSet::Item> &items)
{
    QMap<QString, QVector<LabelledSet::Item>> grouped = byLanguage(items);
    std::mt19937 random(20240612);
    QVector<LabelledSet::Item> result;
    QString current;
    while (result.size() < items.size()) {
        QStringList left;
        for (auto it = grouped.cbegin(); it != grouped.cend(); ++it) {
            if (!it.value().isEmpty() && (it.key() != current || grouped.size() == 1))
                left.append(it.key());
        }
        if (left.isEmpty())
            left.append(current);
        current = left.at(int(std::uniform_int_distribution<int>(0, left.size() - 1)(random)));
        QVector<LabelledSet::Item> &own = grouped[current];
        const int run = std::min(int(own.size()), std::uniform_int_distribution<int>(5, 20)(random));
        result += own.mid(0, run);
        own.remove(0, run);
    }
    return result;
}

double percent(int part, int total)
{
    return total ? 100.0 * part / total : 0.0;
}

struct RegionalSample {
    const char *region;
    const char *language;
    // The dictionary written for the region.
    const char *territory;
    const char *sentence;
    // Words spelt the region's way.
    const char *spellings;
};

// Written for this benchmark; each sentence uses its region's spellings.
const RegionalSample regionalSamples[] = {
    {"American English", "en", "en_US", "The color of the theater was gray, and the neighbors analyzed its behavior.",
     "color theater gray neighbors analyzed behavior"},
    {"American English", "en", "en_US", "We traveled to the center of town to see the program at the defense fair.",
     "traveled center program defense"},
    {"British English", "en", "en_GB", "The colour of the theatre was grey, and the neighbours analysed its behaviour.",
     "colour theatre grey neighbours analysed behaviour"},
    {"British English", "en", "en_GB", "We travelled to the centre of town to see the programme at the defence fair.",
     "travelled centre programme defence"},
    {"Canadian English", "en", "en_CA", "The colour of the centre was grey, and the neighbours organized a travelling show.",
     "colour centre grey neighbours organized travelling"},
    {"Australian English", "en", "en_AU", "The colour of the harbour was grey, and the neighbours organised a programme.",
     "colour harbour grey neighbours organised programme"},
    {"Brazilian Portuguese", "pt", "pt_BR", "A equipe econômica registrou um ótimo resultado e o ônibus chegou cedo.",
     "equipe econômica registrou ótimo ônibus"},
    {"European Portuguese", "pt", "pt_PT", "A equipa económica registou um bom resultado e o autocarro chegou cedo.",
     "equipa económica registou autocarro"},
    {"German", "de", "de_DE", "Die Straße war groß, und wir aßen draußen einen süßen Kuchen.", "Straße groß aßen draußen süßen"},
    {"Swiss German", "de", "de_CH", "Die Strasse war gross, und wir assen draussen einen süssen Kuchen.",
     "Strasse gross assen draussen süssen"},
};

// Each sentence alone, as the first sentence a filter meets: the dictionary
// must be of the right language and know the regional spellings.
bool reportRegional()
{
    std::printf("Regional sentences (no hint):\n  %-22s %-12s %-9s %s\n", "region", "found", "spellings", "sentence");
    GuessLanguage guesser;
    guesser.setLimits(5, 0.1);
    bool allRight = true;
    for (const RegionalSample &sample : regionalSamples) {
        const QString sentence = QString::fromUtf8(sample.sentence);
        const QString found = guesser.identify(sentence);
        const QStringList spellings = QString::fromUtf8(sample.spellings).split(QLatin1Char(' '));
        int known = 0;
        if (!found.isEmpty()) {
            const Lexorn::Speller speller(found);
            for (const QString &word : spellings)
                known += speller.isCorrect(word);
        }
        const bool right = languageOf(found) == QLatin1String(sample.language) && known == spellings.size();
        allRight = allRight && right;
        const QString shown = found.isEmpty() ? QStringLiteral("-") : found;
        std::printf("  %-22s %-12s %4d/%-4d %s%s\n", sample.region, qPrintable(shown), known, int(spellings.size()),
                    sample.sentence, right ? "" : "  (WRONG)");
    }
    std::printf("\n");
    return allRight;
}

// Each sentence twice, as a text, under each other territory of its language
// as the stored default language: both must be answered with a dictionary
// of the language that flags none of their words, as `lexorn check --detect`
// checks them.
bool reportRegionalInContext()
{
    std::printf("Regional sentences twice, as a text, under another territory as the default:\n"
                "  %-22s %-8s %-14s %-7s %s\n",
                "region", "default", "found", "flagged", "sentence");
    Lexorn::SettingsImpl *settings = Lexorn::Loader::openLoader()->settings();
    const QString stored = settings->defaultLanguage();
    bool allRight = true;
    for (const RegionalSample &sample : regionalSamples) {
        for (const RegionalSample &other : regionalSamples) {
            const QString territory = QString::fromLatin1(other.territory);
            if (qstrcmp(other.language, sample.language) != 0 || qstrcmp(other.territory, sample.territory) == 0
                || &other != std::find_if(std::begin(regionalSamples), &other, [&](const RegionalSample &earlier) {
                       return qstrcmp(earlier.territory, other.territory) == 0;
                   }))
                continue;
            settings->setDefaultLanguage(territory);
            const QString sentence = QString::fromUtf8(sample.sentence);
            Lexorn::LanguageFilter filter(new Lexorn::SentenceTokenizer);
            filter.setBuffer(sentence + QLatin1Char(' ') + sentence);
            QStringList found;
            int flagged = 0;
            bool right = true;
            while (filter.hasNext()) {
                const Lexorn::Token item = filter.next();
                const QString code = filter.isSpellcheckable() ? filter.language() : QString();
                found.append(code.isEmpty() ? QStringLiteral("-") : code);
                right = right && languageOf(code) == QLatin1String(sample.language);
                const Lexorn::Speller speller(code);
                Lexorn::WordTokenizer words(item.view.toString());
                while (words.hasNext()) {
                    const Lexorn::Token word = words.next();
                    flagged += words.isSpellcheckable() && speller.isMisspelled(word.view.toString());
                }
            }
            right = right && flagged == 0;
            allRight = allRight && right;
            std::printf("  %-22s %-8s %-14s %7d %s%s\n", sample.region, other.territory,
                        qPrintable(found.join(QLatin1Char(' '))), flagged, sample.sentence, right ? "" : "  (WRONG)");
        }
    }
    settings->setDefaultLanguage(stored);
    std::printf("\n");
    return allRight;
}

// German text of doubling length, made of copies of the same 5,000 code
// units: each doubling adds text of the same cost per word (the words of
// real text differ widely in what a dictionary look-up costs), and every
// length is compared with the same languages. Identified as an item of a
// German text, as the checkers walk one; an item on its own is compared with
// every language, whose dictionaries the cache lets go again in between.
void reportGrowth(const QStringList &sentences)
{
    const QString all = sentences.join(QLatin1Char(' '));
    const QString base = all.left(all.lastIndexOf(QLatin1Char(' '), 5000)) + QLatin1Char(' ');
    std::printf("identify() on long German texts, as an item of a German text (best of 7 runs):\n");
    std::printf("  %8s %12s %8s %14s\n", "length", "time (ms)", "x prev", "us per 1000");
    GuessLanguage guesser;
    guesser.setLimits(5, 0.1);
    const QStringList german {QStringLiteral("de_DE")};
    double previous = 0;
    for (int copies = 1; copies <= 32; copies *= 2) {
        const QString text = base.repeated(copies);
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 7; ++run) {
            QElapsedTimer timer;
            timer.start();
            guesser.identify(text, german, german);
            best = std::min(best, timer.nsecsElapsed());
        }
        const double milliseconds = best / 1e6;
        const double perThousand = best / 1e3 / (text.size() / 1000.0);
        if (previous > 0)
            std::printf("  %8d %12.2f %8.2f %14.1f\n", int(text.size()), milliseconds, milliseconds / previous,
                        perThousand);
        else
            std::printf("  %8d %12.2f %8s %14.1f\n", int(text.size()), milliseconds, "", perThousand);
        previous = milliseconds;
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = QCoreApplication::arguments();
    const bool showErrors = arguments.contains(QStringLiteral("--show-errors"));
    if (arguments.size() != 2 + showErrors) {
        std::fprintf(stderr, "usage: %s [--show-errors] MANPAGE_TEXT_FOLDER\n", argv[0]);
        return 2;
    }

    reportModelMemory();

    const QStringList available = Lexorn::Loader::openLoader()->languages();
    QStringList served;
    for (const QString &code : available) {
        if (!served.contains(languageOf(code)))
            served.append(languageOf(code));
    }
    for (const QString &language : evaluated) {
        if (!served.contains(language)) {
            std::fprintf(stderr, "No dictionary for %s: install its Hunspell dictionary\n", qPrintable(language));
            return 1;
        }
    }
    const TextCatClassifier textcat(QStringLiteral("/usr/share/libexttextcat"), served);
    if (!textcat.isValid()) {
        std::fprintf(stderr, "libexttextcat could not load its models\n");
        return 1;
    }
    std::printf("Languages of the installed dictionaries, offered to both: %s\n",
                qPrintable(served.join(QLatin1Char(' '))));
    std::printf("libexttextcat models among them: %s\n\n", qPrintable(textcat.languages().join(QLatin1Char(' '))));

    LabelledSet set;
    QString error;
    if (!set.build(arguments.last(), evaluated, itemsPerKind, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    bool targetsMet = true;
    double sentenceLexornMedian = 0;
    double sentenceTextcatMedian = 0;
    struct Evaluation {
        QString name;
        QVector<LabelledSet::Item> items;
        Walk walk;
        double minimum;
    };
    const QVector<LabelledSet::Item> sentences = set.items(LabelledSet::Sentences);
    const Evaluation evaluations[] = {
        {LabelledSet::kindName(LabelledSet::Sentences), sentences, Walk::OwnPages, 98.5},
        {QStringLiteral("sentences, the language changing with each"), alternating(sentences), Walk::OneText, 98.5},
        {QStringLiteral("sentences in runs of 5 to 20 per language"), inRuns(sentences), Walk::OneText, 98.5},
        {LabelledSet::kindName(LabelledSet::Fragments), set.items(LabelledSet::Fragments), Walk::Alone, 91.0},
        {LabelledSet::kindName(LabelledSet::Words), set.items(LabelledSet::Words), Walk::Alone, 86.0},
    };
    for (const Evaluation &evaluation : evaluations) {
        const KindResult result = evaluate(evaluation.items, evaluation.walk, textcat, showErrors);
        std::printf("%s: accuracy %%\n  %-8s %6s %8s %8s\n", qPrintable(evaluation.name), "language", "items",
                    "Lexorn", "textcat");
        for (auto it = result.byLanguage.cbegin(); it != result.byLanguage.cend(); ++it) {
            const Score &score = it.value();
            std::printf("  %-8s %6d %8.1f %8.1f%s\n", qPrintable(it.key()), score.total,
                        percent(score.lexorn, score.total), percent(score.textcat, score.total),
                        score.total < minimumItems ? "  (too few items)" : "");
        }
        const Score &all = result.all;
        std::printf("  %-8s %6d %8.1f %8.1f\n\n", "all", all.total, percent(all.lexorn, all.total),
                    percent(all.textcat, all.total));
        targetsMet = targetsMet && all.lexorn > all.textcat && percent(all.lexorn, all.total) >= evaluation.minimum;
        if (&evaluation == &evaluations[0]) {
            sentenceLexornMedian = median(result.lexornTimes);
            sentenceTextcatMedian = median(result.textcatTimes);
        }
    }
    std::printf("Median time per sentence: Lexorn %.1f us, libexttextcat %.1f us (%.2fx)\n\n",
                sentenceLexornMedian / 1e3, sentenceTextcatMedian / 1e3, sentenceLexornMedian / sentenceTextcatMedian);
    targetsMet = targetsMet && sentenceLexornMedian <= 0.5 * sentenceTextcatMedian;

    targetsMet = reportRegional() && targetsMet;
    targetsMet = reportRegionalInContext() && targetsMet;
    reportGrowth(set.allSentences(QStringLiteral("de")));

    std::printf("Targets (above libexttextcat on every kind, at least 98.5 %% of sentences in each walk, 91 %% of "
                "fragments, 86 %% of words, half its median time, every regional sentence right): %s\n",
                targetsMet ? "met" : "MISSED");
    return 0;
}
