/*
 * Runs a spell check over a whole text source and blocks until it ends. The base class asks
 * fetchMoreText() for text, which nextProse() supplies filtered down to its prose, and each
 * misspelling comes back through reportMisspelling(), which counts it, locates it and passes it to
 * the finding handler. m_position ties the two sides together: it is told of a chunk before that
 * chunk is handed over and again when it is finished.
 */
#include "filechecker.h"

#include <LexornCore/speller.h>

#include <QtCore/QEventLoop>

namespace {

// A filtered document is checked in pieces of about this many characters,
// each ending after a line break, as the text read in chunks is.
constexpr int pieceSize = 64 * 1024;
// The largest document read whole, in characters: a QString holds at most
// 2^31 code units, and the filter needs the text a few times over.
constexpr qint64 maxWholeDocument = qint64(256) << 20;

} // namespace

FileChecker::FileChecker(TextSource &source, const ProseFilter &filter, const Lexorn::Speller &speller,
                         FindingHandler onFinding, ProgressHandler onProgress)
    : BackgroundChecker(speller)
    , m_source(source)
    , m_filter(filter)
    , m_onFinding(std::move(onFinding))
    , m_onProgress(std::move(onProgress))
{
    connect(this, &BackgroundChecker::misspelling, this, &FileChecker::reportMisspelling);
}

bool FileChecker::tooLarge() const
{
    return m_tooLarge;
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

QString FileChecker::nextProse()
{
    if (!ProseFilter::readsWholeDocument(m_filter.mode())) {
        const QString chunk = m_source.next();
        return chunk.isNull() ? chunk : m_filter.prose(chunk);
    }
    // A negative position means that the document has not been read yet: the first call reads and
    // filters all of it, later calls only cut pieces.
    if (m_documentPosition < 0) {
        QString document;
        for (QString chunk = m_source.next(); !chunk.isNull(); chunk = m_source.next()) {
            if (document.size() + qint64(chunk.size()) > maxWholeDocument) {
                // The null string ends the text just as the end of the source does; only
                // m_tooLarge tells the two apart.
                m_tooLarge = true;
                return QString();
            }
            document += chunk;
        }
        m_document = m_filter.prose(document);
        m_documentPosition = 0;
    }
    if (m_documentPosition >= m_document.size())
        return QString();
    int end = m_documentPosition + pieceSize;
    if (end >= m_document.size()) {
        end = m_document.size();
    } else {
        // The search starts pieceSize characters on, so a piece other than the last is longer than
        // that: from position 0, with the next line break at 65540, it ends at 65541.
        const int lineBreak = m_document.indexOf(QLatin1Char('\n'), end);
        end = lineBreak < 0 ? m_document.size() : lineBreak + 1;
    }
    const QString piece = m_document.mid(m_documentPosition, end - m_documentPosition);
    m_documentPosition = end;
    return piece;
}

QString FileChecker::fetchMoreText()
{
    const QString chunk = nextProse();
    // The position is given the chunk as it was before its wrapped lines are joined.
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
