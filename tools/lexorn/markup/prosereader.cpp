#include "prosereader.h"

#include <QtCore/QVector>

#include <algorithm>
#include <utility>

namespace {

// Pieces are at least this many characters, where the text allows.
constexpr qint64 minWindow = 64 * 1024;

// The starts of the paragraphs of @p text after its first, in order: the
// positions after each blank line.
QVector<int> paragraphStarts(const QString &text)
{
    QVector<int> starts;
    const QChar *chars = text.constData();
    const int size = text.size();
    int lineStart = 0;
    bool blank = false;
    for (int i = 0; i < size; ++i) {
        const QChar c = chars[i];
        if (c == QLatin1Char('\n')) {
            if (blank && lineStart > 0 && i + 1 < size)
                starts.append(i + 1);
            lineStart = i + 1;
            blank = true;
        } else if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r')) {
            blank = false;
        }
    }
    return starts;
}

} // namespace

ProseReader::ProseReader(TextSource &source, const ProseFilter &filter)
    : m_source(source)
    , m_filter(filter)
    , m_window(minWindow)
{
}

bool ProseReader::tooLarge() const
{
    return m_tooLarge;
}

bool ProseReader::cutsCleanly(int cut, const QString &whole, QString &head) const
{
    head = m_filter.prose(m_text.left(cut));
    return whole.startsWith(head) && QStringView(whole).mid(head.size()) == m_filter.prose(m_text.mid(cut));
}

QString ProseReader::next()
{
    if (!ProseFilter::markupCrossesLines(m_filter.mode())) {
        const QString chunk = m_source.next();
        return chunk.isNull() ? chunk : m_filter.prose(chunk);
    }
    for (;;) {
        while (!m_atEnd && m_text.size() < m_window) {
            const QString chunk = m_source.next();
            m_atEnd = chunk.isNull();
            if (m_text.size() + qint64(chunk.size()) > maxPiece) {
                m_tooLarge = true;
                m_text.clear();
                return QString();
            }
            m_text += chunk;
        }
        if (m_atEnd)
            return m_text.isEmpty() ? QString() : m_filter.prose(std::exchange(m_text, QString()));

        // Cut as late as possible: the last paragraph, else one about half
        // or a quarter of the way in, where a long construct ends earlier.
        const QVector<int> starts = paragraphStarts(m_text);
        if (!starts.isEmpty()) {
            const QString whole = m_filter.prose(m_text);
            QString head;
            int tried = -1;
            for (const int share : {1, 2, 4}) {
                const int bound = m_text.size() / share;
                const auto candidate = std::upper_bound(starts.cbegin(), starts.cend(), bound);
                if (candidate == starts.cbegin())
                    break;
                const int cut = *(candidate - 1);
                if (cut == tried)
                    continue;
                tried = cut;
                if (cutsCleanly(cut, whole, head)) {
                    m_text.remove(0, cut);
                    m_window = minWindow;
                    return head;
                }
            }
        }
        // Some markup reaches across every cut tried: read as much again.
        m_window = qMax<qint64>(m_window, m_text.size()) * 2;
    }
}
