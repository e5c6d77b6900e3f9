#include "filechecker.h"

#include <LexornCore/speller.h>

#include <QtCore/QEventLoop>

FileChecker::FileChecker(TextSource &source, const Lexorn::Speller &speller, FindingHandler onFinding,
                         ProgressHandler onProgress)
    : BackgroundChecker(speller)
    , m_source(source)
    , m_onFinding(std::move(onFinding))
    , m_onProgress(std::move(onProgress))
{
    connect(this, &BackgroundChecker::misspelling, this, &FileChecker::reportMisspelling);
}

void FileChecker::setSuggestionCount(int count)
{
    m_suggestionCount = count;
}

qint64 FileChecker::run()
{
    QEventLoop loop;
    connect(this, &BackgroundChecker::done, &loop, &QEventLoop::quit);
    start();
    loop.exec();
    return m_findings;
}

QString FileChecker::fetchMoreText()
{
    const QString chunk = m_source.next();
    m_position.beginChunk(chunk);
    m_onProgress(m_source.bytesRead());
    return chunk.isNull() ? chunk : TextSource::joinWrappedLines(chunk);
}

void FileChecker::finishedCurrentFeed()
{
    m_position.finishChunk();
}

void FileChecker::reportMisspelling(const QString &word, int start)
{
    ++m_findings;
    const QStringList suggestions = m_suggestionCount > 0 ? suggest(word).mid(0, m_suggestionCount) : QStringList();
    m_onFinding({word, speller().language(), suggestions, m_position.locate(start)});
    continueChecking();
}
