/*
 * Keeps a list of text lines in a file shared between processes. Both read() and update() pass the
 * raw bytes from LockedFile through parse(), which sorts non-blank lines into readable and
 * unreadable ones, and callers see the readable ones. An update edits and rebuilds the content
 * inside LockedFile's callback, so it works on what was just read under the lock.
 */
#include "lockedlinefile.h"

#include "byteordermark_p.h"
#include "controlcharacter_p.h"
#include "qtcompat_p.h"

namespace Lexorn {

LockedLineFile::LockedLineFile(const QString &path, Log log)
    : m_file(path, log)
    , m_log(log)
{
}

QString LockedLineFile::path() const
{
    return m_file.path();
}

QString LockedLineFile::errorString() const
{
    return m_file.errorString();
}

bool LockedLineFile::isStorable(const QString &line)
{
    if (line.isEmpty())
        return false;
    const ushort *unit = line.utf16();
    const ushort *end = unit + line.size();
    for (; unit < end; ++unit) {
        if ((*unit != '\t' && isControlCharacter(*unit)) || QChar::isLowSurrogate(*unit))
            return false;
        if (QChar::isHighSurrogate(*unit)) {
            // A valid pair such as D83D DE00 is stepped over as a whole, so the low-surrogate test
            // above meets only unpaired ones.
            if (unit + 1 == end || !QChar::isLowSurrogate(unit[1]))
                return false;
            ++unit;
        }
    }
    return true;
}

LockedLineFile::Content LockedLineFile::parse(QByteArray data)
{
    Content content;
    data.remove(0, ByteOrderMark::sizeAt(data));

    const QList<QByteArray> rawLines = data.split('\n');
    for (int i = 0; i < rawLines.size(); ++i) {
        const QByteArray &raw = rawLines.at(i);
        // The split leaves one empty piece after the final newline.
        if (i == rawLines.size() - 1 && raw.isEmpty())
            break;
        // "abc\r" is decoded as "abc", and a lone "\r" counts as blank. An unreadable line is kept
        // raw, with its '\r'.
        const int size = raw.endsWith('\r') ? raw.size() - 1 : raw.size();
        if (size == 0)
            continue;
        QString line;
        if (QtCompat::decodeUtf8(raw.constData(), size, &line) && isStorable(line))
            content.lines.append(line);
        else
            content.unreadable.append(raw);
    }
    return content;
}

bool LockedLineFile::read(QStringList &lines) const
{
    QByteArray data;
    if (!m_file.read(data))
        return false;
    const Content content = parse(data);
    if (!content.unreadable.isEmpty()) {
        qCWarning(m_log) << "Skipped unreadable lines in" << path() << "count:" << content.unreadable.size();
    }
    lines = content.lines;
    return true;
}

bool LockedLineFile::update(const std::function<bool(QStringList &lines)> &edit, QStringList &lines)
{
    Content content;
    const bool updated = m_file.update([&edit, &content](QByteArray &data) {
        content = parse(data);
        if (!edit(content.lines))
            return false;
        data.clear();
        // Unreadable lines go first: "a", X, "b" with X unreadable becomes X, "a", "b".
        for (const QByteArray &raw : qAsConst(content.unreadable))
            data += raw + '\n';
        for (const QString &line : qAsConst(content.lines))
            data += line.toUtf8() + '\n';
        return true;
    });
    // On failure the caller's list stays as it was.
    if (updated)
        lines = content.lines;
    return updated;
}

} // namespace Lexorn
