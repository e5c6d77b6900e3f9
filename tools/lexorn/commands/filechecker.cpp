/*
 * Runs a spelling check over one input and blocks until it is finished: run() sits in a local
 * event loop while the base class pulls text through fetchMoreText() and signals each misspelling.
 * Every chunk is given to m_position before it is checked, so that the word starts reported for it
 * can be turned into places in the input. reportMisspelling() hands over the finding first and
 * only then asks for the check to continue.
 */
#include "filechecker.h"

#include <LexornCore/speller.h>

#include <QtCore/QEventLoop>

namespace {

// A piece of prose larger than this many characters, a single long
// paragraph, is checked in parts of at most this size, cut as text read in
// chunks is.
constexpr int partSize = 256 * 1024;

} // namespace

FileChecker::FileChecker(TextSource &source, const ProseFilter &filter, const Lexorn::Speller &speller,
                         FindingHandler onFinding, ProgressHandler onProgress)
    : BackgroundChecker(speller)
    , m_source(source)
    , m_reader(source, filter)
    , m_onFinding(std::move(onFinding))
    , m_onProgress(std::move(onProgress))
{
    connect(this, &BackgroundChecker::misspelling, this, &FileChecker::reportMisspelling);
}

bool FileChecker::tooLarge() const
{
    return m_reader.tooLarge();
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
    // Reads on only when the held prose is used up. A piece of at most 262144 characters is moved
    // out whole and leaves m_prose empty, so the next call reads again; the null string at the end
    // of the input passes through the same way.
    if (m_prosePosition >= m_prose.size()) {
        m_prose = m_reader.next();
        m_prosePosition = 0;
        if (m_prose.size() <= partSize)
            return std::exchange(m_prose, QString());
    }
    const QStringView rest = QStringView(m_prose).mid(m_prosePosition);
    const int length = rest.size() <= partSize ? int(rest.size()) : TextSource::cutPosition(rest.left(partSize));
    m_prosePosition += length;
    return rest.left(length).toString();
}

QString FileChecker::fetchMoreText()
{
    const QString chunk = nextProse();
    m_position.beginChunk(chunk);
    m_onProgress(m_source.bytesRead());
    // Word starts in the joined text are looked up in the unjoined chunk held by m_position, so
    // joining has to keep every character at its index.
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
