/*
 * Turns the bytes of a device into chunks of text that end at a convenient place. next() takes
 * blocks from readBlock(), which also validates them, decodes them, cuts the text with
 * cutPosition() and carries the rest over to the following call. isBinary() may read the first
 * block ahead; m_blockPending then makes next() use that block instead of reading another. A
 * sequence cut off at the end of the input is only noticed once next() has reached that end.
 */
#include "textsource.h"

#include <QtCore/QIODevice>

namespace {

// Chunks are cut after the last line break; without one a chunk grows up to
// this many times the block size, then it is cut after the last space.
constexpr int maxBlocksWithoutBreak = 4;

} // namespace

int TextSource::cutPosition(QStringView text)
{
    // lastIndexOf() gives -1 when nothing is found, so 0 means "no such place": "one\ntwo" is cut
    // at 4, and so is "one two" by the space below.
    int cut = int(text.lastIndexOf(QLatin1Char('\n'))) + 1;
    if (cut > 0)
        return cut;
    cut = int(text.lastIndexOf(QLatin1Char(' '))) + 1;
    if (cut > 0)
        return cut;
    cut = int(text.size());
    // A lone high surrogate gives 0, which next() answers by reading on.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return cut;
}

QString TextSource::joinWrappedLines(QString text)
{
    QChar *chars = text.data();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        if (chars[i] != QLatin1Char('\n'))
            continue;
        // A break may be \r\n; both characters are replaced, so "a\r\nb" becomes "a" and "b" two
        // spaces apart.
        const int lineEnd = i > 0 && chars[i - 1] == QLatin1Char('\r') ? i - 1 : i;
        const bool emptyBefore = lineEnd == 0 || chars[lineEnd - 1] == QLatin1Char('\n');
        int next = i + 1;
        if (next < size && chars[next] == QLatin1Char('\r'))
            ++next;
        const bool emptyAfter = next >= size || chars[next] == QLatin1Char('\n');
        // Breaks next to an empty line separate paragraphs and stay, as does one that ends the
        // text.
        if (emptyBefore || emptyAfter)
            continue;
        for (int j = lineEnd; j <= i; ++j)
            chars[j] = QLatin1Char(' ');
    }
    return text;
}

TextSource::TextSource(QIODevice *device, int chunkBytes)
    : m_device(device)
    , m_chunkBytes(chunkBytes)
{
}

TextSource::~TextSource() = default;

bool TextSource::isBinary()
{
    // Meant to be called before next(), as m_block later holds a newer block.
    if (!m_blockPending && m_bytesRead == 0)
        readBlock();
    return m_block.contains('\0');
}

qint64 TextSource::firstInvalidByte() const
{
    return m_firstInvalidByte;
}

qint64 TextSource::bytesRead() const
{
    return m_bytesRead;
}

void TextSource::readBlock()
{
    m_block = m_device->read(m_chunkBytes);
    m_blockPending = true;

    if (m_firstInvalidByte >= 0)
        return;
    // A small UTF-8 validator that remembers where the first bad byte is;
    // the decoder itself only replaces such bytes.
    const qint64 base = m_bytesRead;
    for (int i = 0; i < m_block.size() && m_firstInvalidByte < 0; ++i) {
        const auto byte = static_cast<unsigned char>(m_block.at(i));
        if (m_pendingContinuations > 0) {
            if (byte < m_nextMin || byte > m_nextMax) {
                // The offset is that of the lead byte: E0 80 at 10 and 11 is reported as 10.
                m_firstInvalidByte = m_sequenceStart;
                break;
            }
            --m_pendingContinuations;
            // Only the second byte has a special range; further ones take any continuation byte.
            m_nextMin = 0x80;
            m_nextMax = 0xBF;
            continue;
        }
        m_sequenceStart = base + i;
        if (byte < 0x80)
            continue;
        // The ranges of the second byte rule out overlong forms, surrogates
        // and code points above U+10FFFF.
        m_nextMin = byte == 0xE0 ? 0xA0 : byte == 0xF0 ? 0x90 : 0x80;
        m_nextMax = byte == 0xED ? 0x9F : byte == 0xF4 ? 0x8F : 0xBF;
        if (byte >= 0xC2 && byte <= 0xDF)
            m_pendingContinuations = 1;
        else if (byte >= 0xE0 && byte <= 0xEF)
            m_pendingContinuations = 2;
        else if (byte >= 0xF0 && byte <= 0xF4)
            m_pendingContinuations = 3;
        else
            m_firstInvalidByte = base + i;
    }
    m_bytesRead += m_block.size();
    // An empty block marks the end of the input, where a sequence still waiting for bytes is
    // incomplete.
    if (m_block.isEmpty() && m_pendingContinuations > 0 && m_firstInvalidByte < 0)
        m_firstInvalidByte = m_sequenceStart;
}

QString TextSource::next()
{
    QString text = std::move(m_carry);
    m_carry = QString();
    for (int blocks = 0;; ++blocks) {
        if (!m_blockPending)
            readBlock();
        m_blockPending = false;
        const bool atEnd = m_block.isEmpty();
        text += m_decoder.decode(m_block);
        if (atEnd && text.isEmpty())
            return QString();
        // The carried text counts too. With the default size, text without a line break is cut
        // after four blocks, 256 KiB.
        if (!atEnd && text.lastIndexOf(QLatin1Char('\n')) < 0 && blocks + 1 < maxBlocksWithoutBreak)
            continue;
        const int cut = atEnd ? text.size() : cutPosition(text);
        if (cut == 0 && !atEnd)
            continue;
        // The tail is copied before truncate() drops it: "one\ntwo" returns "one\n" and the next
        // call starts with "two".
        m_carry = text.mid(cut);
        text.truncate(cut);
        return text;
    }
}
