#include "checkeddocument.h"

#include <QtCore/QSet>

#include <algorithm>

namespace {

// Longer paragraphs are cut at a line end, so that no one piece holds the
// checker, and with it every request, for long.
constexpr int maxParagraph = 16 * 1024;

bool isBlankLine(const QChar *chars, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (!chars[i].isSpace())
            return false;
    }
    return true;
}

} // namespace

CheckedDocument::CheckedDocument(const QString &languageId, const QString &text, int version)
    : m_document(text, version)
    , m_mode(languageId)
{
}

void CheckedDocument::refresh(int generation)
{
    m_generation = generation;
    const QString &text = m_document.text();
    const QString prose = m_mode.prose(text);

    m_narrowed.clear();
    if (prose.size() != text.size()) {
        for (int i = 0, j = 0; i < text.size() && j < prose.size(); ++i, ++j) {
            if (!text.at(i).isHighSurrogate() || i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                continue;
            ++i;
            if (prose.at(j).isHighSurrogate())
                ++j;
            else
                m_narrowed.append(j + 1);
        }
    }

    m_paragraphs.clear();
    const QChar *chars = prose.constData();
    const int size = prose.size();
    int start = -1;
    int end = 0;
    for (int line = 0; line < size;) {
        int next = line;
        while (next < size && chars[next] != QLatin1Char('\n') && chars[next] != QLatin1Char('\r'))
            ++next;
        const int lineEnd = next;
        if (next < size && chars[next] == QLatin1Char('\r') && next + 1 < size && chars[next + 1] == QLatin1Char('\n'))
            ++next;
        ++next;
        const bool blank = isBlankLine(chars, line, lineEnd);
        if (start >= 0 && (blank || lineEnd - start > maxParagraph)) {
            m_paragraphs.append({start, prose.mid(start, end - start)});
            start = -1;
        }
        if (!blank) {
            if (start < 0)
                start = line;
            end = lineEnd;
        }
        line = next;
    }
    if (start >= 0)
        m_paragraphs.append({start, prose.mid(start, end - start)});

    // Only the results of paragraphs still there are kept.
    QHash<QString, Result> kept;
    m_pending.clear();
    m_handedOut = 0;
    for (const Paragraph &paragraph : qAsConst(m_paragraphs)) {
        if (kept.contains(paragraph.prose))
            continue;
        const Result result = m_results.value(paragraph.prose);
        kept.insert(paragraph.prose, result);
        if (result.generation != generation)
            m_pending.append(paragraph.prose);
    }
    m_results = kept;
}

bool CheckedDocument::takePending(QString *paragraph)
{
    if (m_inFlight || m_handedOut >= m_pending.size())
        return false;
    *paragraph = m_pending.at(m_handedOut++);
    m_inFlight = true;
    return true;
}

void CheckedDocument::store(const QString &paragraph, const QVector<Misspelling> &found, int generation)
{
    m_inFlight = false;
    const auto result = m_results.find(paragraph);
    if (result == m_results.end())
        return;
    if (generation == m_generation)
        *result = {generation, found};
    else if (!m_pending.mid(m_handedOut).contains(paragraph))
        m_pending.append(paragraph);
}

bool CheckedDocument::isChecked() const
{
    return !m_inFlight && m_handedOut >= m_pending.size();
}

int CheckedDocument::textOffset(int proseOffset) const
{
    const auto narrowed = std::upper_bound(m_narrowed.cbegin(), m_narrowed.cend(), proseOffset);
    return proseOffset + int(narrowed - m_narrowed.cbegin());
}

QVector<CheckedDocument::Finding> CheckedDocument::findings() const
{
    QVector<Finding> all;
    for (const Paragraph &paragraph : m_paragraphs) {
        for (const Misspelling &misspelling : m_results.value(paragraph.prose).found)
            all.append({textOffset(paragraph.start + misspelling.start), misspelling.word, misspelling.language});
    }
    return all;
}

void CheckedDocument::dropFindings(const std::function<bool(const Misspelling &)> &isCorrect)
{
    for (Result &result : m_results) {
        result.found.erase(std::remove_if(result.found.begin(), result.found.end(), isCorrect), result.found.end());
    }
}
