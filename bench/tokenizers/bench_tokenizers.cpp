// WordTokenizer and SentenceTokenizer walking real text (every licence text
// Debian ships, or the files of $LEXORN_BENCH_TEXT_DIR), against a bare
// QTextBoundaryFinder loop picking the same items from the same text, in one
// run. Each is measured at one, two and four times the text, so the report
// shows both the throughput ratio and the growth with length.
// Build in Release or RelWithDebInfo.

#include <LexornCore/sentencetokenizer.h>
#include <LexornCore/wordtokenizer.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextBoundaryFinder>

#include <benchmark/benchmark.h>

using Lexorn::SentenceTokenizer;
using Lexorn::Token;
using Lexorn::WordTokenizer;

namespace {

QString textDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("LEXORN_BENCH_TEXT_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(LEXORN_BENCH_TEXT_DIR) : fromEnvironment;
}

const QString &baseText()
{
    static const QString text = [] {
        QString all;
        const QDir dir(textDirectory());
        for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name)) {
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
        }
        return all;
    }();
    return text;
}

// The base text repeated; built once per factor, outside the timing.
const QString &text(int factor)
{
    static QString texts[5];
    QString &repeated = texts[factor];
    if (repeated.isEmpty())
        repeated = baseText().repeated(factor);
    return repeated;
}

bool haveText(benchmark::State &state)
{
    if (baseText().isEmpty()) {
        state.SkipWithError("no readable text files; set LEXORN_BENCH_TEXT_DIR");
        return false;
    }
    return true;
}

void report(benchmark::State &state, const QString &walked, qint64 items)
{
    state.SetBytesProcessed(state.iterations() * walked.size() * qint64(sizeof(QChar)));
    state.counters[QByteArrayLiteral("items").constData()] = double(items);
    state.counters[QByteArrayLiteral("codeUnits").constData()] = double(walked.size());
}

// The least a word walk can do: visit every boundary, and take the text of
// each segment that starts a word.
void BM_BoundaryFinderWords(benchmark::State &state)
{
    if (!haveText(state))
        return;
    const QString &walked = text(int(state.range(0)));
    qint64 items = 0;
    for (auto _ : state) {
        items = 0;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, walked);
        int start = 0;
        bool startsWord = finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
        for (int end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
            if (startsWord) {
                const QStringView word = QStringView(walked).mid(start, end - start);
                benchmark::DoNotOptimize(word);
                ++items;
            }
            start = end;
            startsWord = finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
        }
    }
    report(state, walked, items);
}

// What a checker does: a new buffer, then every word and its check test.
void BM_WordTokenizer(benchmark::State &state)
{
    if (!haveText(state))
        return;
    const QString &walked = text(int(state.range(0)));
    WordTokenizer tokenizer;
    qint64 items = 0;
    for (auto _ : state) {
        items = 0;
        tokenizer.setBuffer(walked);
        while (tokenizer.hasNext()) {
            const Token word = tokenizer.next();
            benchmark::DoNotOptimize(word);
            benchmark::DoNotOptimize(tokenizer.isSpellcheckable());
            ++items;
        }
    }
    report(state, walked, items);
}

void BM_BoundaryFinderSentences(benchmark::State &state)
{
    if (!haveText(state))
        return;
    const QString &walked = text(int(state.range(0)));
    qint64 items = 0;
    for (auto _ : state) {
        items = 0;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, walked);
        int start = 0;
        for (int end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
            const QStringView sentence = QStringView(walked).mid(start, end - start);
            benchmark::DoNotOptimize(sentence);
            ++items;
            start = end;
        }
    }
    report(state, walked, items);
}

void BM_SentenceTokenizer(benchmark::State &state)
{
    if (!haveText(state))
        return;
    const QString &walked = text(int(state.range(0)));
    SentenceTokenizer tokenizer;
    qint64 items = 0;
    for (auto _ : state) {
        items = 0;
        tokenizer.setBuffer(walked);
        while (tokenizer.hasNext()) {
            const Token sentence = tokenizer.next();
            benchmark::DoNotOptimize(sentence);
            ++items;
        }
    }
    report(state, walked, items);
}

} // namespace

BENCHMARK(BM_BoundaryFinderWords)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordTokenizer)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoundaryFinderSentences)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SentenceTokenizer)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
