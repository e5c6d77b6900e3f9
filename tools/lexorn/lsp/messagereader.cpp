#include "messagereader.h"

namespace {

const QByteArray contentLength = QByteArrayLiteral("content-length:");
// A header block larger than this is no header block.
constexpr int maxHeaderSize = 4096;

bool startsWithIgnoringCase(const QByteArray &bytes, int at, const QByteArray &lowerPrefix)
{
    return bytes.size() - at >= lowerPrefix.size() && bytes.mid(at, lowerPrefix.size()).toLower() == lowerPrefix;
}

// Where a "Content-Length: N" line starts in @p bytes, or -1. Its line break
// is a raw CR LF, which JSON text never holds inside a string, so such a
// line in a broken body is the next frame's header.
int headerAt(const QByteArray &bytes)
{
    const QByteArray lower = bytes.toLower();
    for (int at = lower.indexOf(contentLength); at >= 0; at = lower.indexOf(contentLength, at + 1)) {
        int i = at + contentLength.size();
        while (i < bytes.size() && bytes.at(i) == ' ')
            ++i;
        const int digits = i;
        while (i < bytes.size() && bytes.at(i) >= '0' && bytes.at(i) <= '9')
            ++i;
        if (i > digits && bytes.mid(i, 2) == "\r\n")
            return at;
    }
    return -1;
}

const QByteArray contentType = QByteArrayLiteral("content-type:");

bool startsHeader(const QByteArray &bytes)
{
    return startsWithIgnoringCase(bytes, 0, contentLength) || startsWithIgnoringCase(bytes, 0, contentType);
}

// Where a header may have begun, at the end of @p bytes, that has not
// arrived whole; the size when none may have.
int partialHeaderAt(const QByteArray &bytes)
{
    const QByteArray lower = bytes.toLower();
    const int named = lower.lastIndexOf(contentLength);
    if (named >= 0 && bytes.size() - named <= maxHeaderSize) {
        int i = named + contentLength.size();
        while (i < bytes.size() && bytes.at(i) == ' ')
            ++i;
        while (i < bytes.size() && bytes.at(i) >= '0' && bytes.at(i) <= '9')
            ++i;
        if (i == bytes.size() || bytes.mid(i) == "\r")
            return named;
    }
    for (int at = qMax(0, bytes.size() - contentLength.size()); at < bytes.size(); ++at) {
        const QByteArray rest = lower.mid(at);
        if (contentLength.startsWith(rest) || contentType.startsWith(rest))
            return at;
    }
    return bytes.size();
}

} // namespace

void MessageReader::append(const QByteArray &bytes)
{
    int from = 0;
    if (m_skipping > 0) {
        const int skipped = int(qMin<qint64>(m_skipping, bytes.size()));
        m_skipping -= skipped;
        from = skipped;
    }
    m_buffer.append(bytes.constData() + from, bytes.size() - from);
}

void MessageReader::rewind(const QByteArray &brokenBody)
{
    const int at = headerAt(brokenBody);
    if (at >= 0)
        m_buffer.prepend(brokenBody.mid(at));
    m_quiet = true;
}

bool MessageReader::next(Frame &frame)
{
    frame = Frame();
    if (m_bodyLength >= 0) {
        if (m_buffer.size() < m_bodyLength)
            return false;
        frame.body = m_buffer.left(int(m_bodyLength));
        m_buffer.remove(0, int(m_bodyLength));
        m_bodyLength = -1;
        return true;
    }
    if (m_skipping > 0)
        return false;

    // Line breaks between frames are let pass.
    int start = 0;
    while (start < m_buffer.size() && (m_buffer.at(start) == '\r' || m_buffer.at(start) == '\n'))
        ++start;
    m_buffer.remove(0, start);
    if (m_buffer.isEmpty())
        return false;

    // Within a stretch of bytes that are no message, only a well-formed
    // "Content-Length: N" line starts the next frame.
    const int at = m_quiet || !startsHeader(m_buffer) ? headerAt(m_buffer) : 0;
    if (at != 0) {
        // What comes before the next header is dropped, all but a header
        // that may be arriving: the same bytes read in other pieces give
        // the same frames.
        const int dropped = at > 0 ? at : partialHeaderAt(m_buffer);
        if (dropped == 0)
            return false;
        m_buffer.remove(0, dropped);
        if (m_quiet)
            return next(frame);
        // One error for the whole stretch, however many reads it takes.
        m_quiet = true;
        frame.error = tr("bytes that are not a message");
        return true;
    }

    const int end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_buffer.size() <= maxHeaderSize)
            return false;
        // Taken for bytes that are not a message, from its first on.
        m_buffer.remove(0, 1);
        m_quiet = true;
        frame.error = tr("a header without an end");
        return true;
    }

    const QList<QByteArray> lines = m_buffer.left(end).split('\n');
    m_buffer.remove(0, end + 4);
    m_quiet = false;
    qint64 length = -1;
    for (QByteArray line : lines) {
        line = line.trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0) {
            frame.error = tr("a header line that is not \"Name: value\"");
            break;
        }
        if (line.left(colon + 1).toLower() != contentLength)
            continue;
        const QByteArray value = line.mid(colon + 1).trimmed();
        bool ok = !value.isEmpty() && value.at(0) >= '0' && value.at(0) <= '9';
        length = ok ? value.toLongLong(&ok) : -1;
        if (!ok) {
            frame.error = tr("Content-Length is not a number of bytes: \"%1\"").arg(QString::fromLatin1(value));
            length = -1;
            break;
        }
    }
    if (frame.error.isEmpty() && length < 0)
        frame.error = tr("no Content-Length header");
    if (!frame.error.isEmpty()) {
        // Whatever body follows a header that could not be read is dropped.
        m_quiet = true;
        return true;
    }
    if (length > maxBodySize) {
        frame.error = tr("a message of %1 bytes; at most %2 are taken").arg(length).arg(maxBodySize);
        const int held = int(qMin<qint64>(length, m_buffer.size()));
        m_buffer.remove(0, held);
        m_skipping = length - held;
        return true;
    }
    m_bodyLength = length;
    return next(frame);
}
