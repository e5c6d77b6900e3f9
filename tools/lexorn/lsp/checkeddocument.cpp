/*
 * Keeps a document's prose cut into paragraphs and works out after each edit which of them need
 * checking. refresh() compares the new prose with the old, has split() cut the changed stretch
 * again and lets replaceParagraphs() swap it in, which counts the users of each result and queues
 * unknown prose in m_pending. takePending() and store() then move one paragraph at a time through
 * the checker. findings() adds a finding's place in its paragraph to the paragraph's start and
 * maps the sum back to the text.
 */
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

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

} // namespace

CheckedDocument::CheckedDocument(const QString &languageId, const QString &text, int version)
    : m_document(text, version)
    , m_mode(languageId)
{
}

// A character of two code units that became one space makes the prose one unit shorter from there
// on. For a text of "a", such a character and "b", the prose is "a b": 2 is recorded, and
// textOffset() turns prose offset 2, the "b", into 3. Equal sizes mean that nothing was narrowed.
void CheckedDocument::markNarrowed(const QString &text)
{
    const QString &prose = m_prose;
    m_narrowed.clear();
    if (prose.size() == text.size())
        return;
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

QVector<CheckedDocument::Paragraph> CheckedDocument::split(int from, const std::function<bool(int)> &stop,
                                                           int *stoppedAt) const
{
    QVector<Paragraph> paragraphs;
    const QChar *chars = m_prose.constData();
    const int size = m_prose.size();
    int start = -1;
    int end = 0;
    for (int line = from; line < size;) {
        int next = line;
        while (next < size && !isLineBreak(chars[next]))
            ++next;
        const int lineEnd = next;
        if (next + 1 < size && chars[next] == QLatin1Char('\r') && chars[next + 1] == QLatin1Char('\n'))
            ++next;
        ++next;
        const bool blank = isBlankLine(chars, line, lineEnd);
        // The cut comes before the line that would pass the limit: a paragraph from 0 with lines
        // ending at 16000 and 17000 ends at 16000. A single longer line stays whole.
        if (start >= 0 && (blank || lineEnd - start > maxParagraph)) {
            paragraphs.append({start, m_prose.mid(start, end - start)});
            start = -1;
        }
        if (!blank) {
            if (start < 0) {
                if (stop(line)) {
                    *stoppedAt = line;
                    return paragraphs;
                }
                start = line;
            }
            end = lineEnd;
        }
        line = next;
    }
    if (start >= 0)
        paragraphs.append({start, m_prose.mid(start, end - start)});
    return paragraphs;
}

// New users are counted before the old ones are dropped, so that prose found on both sides keeps
// its result instead of being erased and queued again.
void CheckedDocument::replaceParagraphs(int first, int last, const QVector<Paragraph> &paragraphs)
{
    for (const Paragraph &paragraph : paragraphs) {
        Result &result = m_results[paragraph.prose];
        if (result.users++ == 0 && result.generation != m_generation) {
            m_pending.append(paragraph.prose);
            ++m_newlyPending;
        }
    }
    for (int i = first; i < last; ++i) {
        const auto result = m_results.find(m_paragraphs.at(i).prose);
        if (--result->users == 0)
            m_results.erase(result);
    }
    m_paragraphs = m_paragraphs.mid(0, first) + paragraphs + m_paragraphs.mid(last);
}

void CheckedDocument::refresh(int generation)
{
    const QString &text = m_document.text();
    const QString previous = m_prose;
    m_prose = m_mode.prose(text);
    markNarrowed(text);
    m_newlyPending = 0;
    const auto never = [](int) { return false; };
    int stoppedAt = -1;

    if (generation != m_generation) {
        // Every paragraph is checked again; the old findings stay until then.
        m_generation = generation;
        replaceParagraphs(0, m_paragraphs.size(), split(0, never, &stoppedAt));
        // replaceParagraphs() queued only prose that gained its first user. The list is built anew
        // so that prose kept from before is checked again too, once each and in text order.
        m_pending.clear();
        m_handedOut = 0;
        QSet<QString> listed;
        for (const Paragraph &paragraph : qAsConst(m_paragraphs)) {
            if (!isSettled(paragraph.prose) && !listed.contains(paragraph.prose)) {
                listed.insert(paragraph.prose);
                m_pending.append(paragraph.prose);
            }
        }
        m_newlyPending = m_pending.size();
        return;
    }

    // Only the paragraphs around the stretch of prose that changed are cut
    // again, from the one that ends just before it to the first that starts
    // in the unchanged rest where an old one started.
    const QChar *before = previous.constData();
    const QChar *after = m_prose.constData();
    const int common = qMin(previous.size(), m_prose.size());
    const int prefix = int(std::mismatch(before, before + common, after).first - before);
    if (prefix == previous.size() && prefix == m_prose.size())
        return;
    int suffix = 0;
    // The bound keeps the suffix out of the prefix: from "aa" to "aaa" the prefix takes both of
    // the 2 common units and leaves 0 for the suffix.
    while (suffix < common - prefix && before[previous.size() - 1 - suffix] == after[m_prose.size() - 1 - suffix])
        ++suffix;
    const int delta = m_prose.size() - previous.size();

    int lineStart = prefix;
    while (lineStart > 0 && !isLineBreak(after[lineStart - 1]))
        --lineStart;
    // A paragraph's end leaves out its line break, which may be two units long. With the changed
    // line starting at 7, a paragraph that ends at 5 before "\r\n" is still found, as the line may
    // now belong to it.
    const auto first = std::lower_bound(m_paragraphs.cbegin(), m_paragraphs.cend(), lineStart - 2,
                                        [](const Paragraph &p, int at) { return p.start + p.prose.size() < at; });
    const int firstIndex = int(first - m_paragraphs.cbegin());
    const int from = first == m_paragraphs.cend() ? lineStart : qMin(first->start, lineStart);

    const int unchangedFrom = m_prose.size() - suffix;
    int lastIndex = m_paragraphs.size();
    const auto stop = [&](int start) {
        if (start < unchangedFrom)
            return false;
        const auto old = std::lower_bound(m_paragraphs.cbegin() + firstIndex, m_paragraphs.cend(), start - delta,
                                          [](const Paragraph &p, int at) { return p.start < at; });
        // If 3 units were inserted, a new start at 53 matches an old one at 50, and from there on
        // the old paragraphs still hold.
        if (old == m_paragraphs.cend() || old->start != start - delta)
            return false;
        lastIndex = int(old - m_paragraphs.cbegin());
        return true;
    };
    const QVector<Paragraph> paragraphs = split(from, stop, &stoppedAt);
    // The kept paragraphs are moved before replaceParagraphs() changes the indexes.
    for (int i = lastIndex; i < m_paragraphs.size(); ++i)
        m_paragraphs[i].start += delta;
    replaceParagraphs(firstIndex, lastIndex, paragraphs);
    skipSettled();
}

bool CheckedDocument::isSettled(const QString &paragraph) const
{
    // Prose without a result has no paragraph left that uses it, so there is nothing to check.
    const auto result = m_results.constFind(paragraph);
    return result == m_results.cend() || result->generation == m_generation;
}

void CheckedDocument::skipSettled()
{
    while (m_handedOut < m_pending.size() && isSettled(m_pending.at(m_handedOut)))
        ++m_handedOut;
}

bool CheckedDocument::takePending(QString *paragraph)
{
    skipSettled();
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
    if (result != m_results.end()) {
        if (generation == m_generation) {
            result->generation = generation;
            result->found = found;
        } else {
            // A result of another generation is not kept, and the prose goes back into the queue.
            m_pending.append(paragraph);
        }
    }
    // The stored result may settle further entries of the queue, and isChecked() counts on those
    // being passed.
    skipSettled();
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
    // The results keep their generation, so nothing becomes pending by this.
    for (Result &result : m_results)
        result.found.erase(std::remove_if(result.found.begin(), result.found.end(), isCorrect), result.found.end());
}
