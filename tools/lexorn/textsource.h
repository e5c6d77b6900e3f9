#ifndef LEXORN_TOOL_TEXTSOURCE_H
#define LEXORN_TOOL_TEXTSOURCE_H

#include "qtcompat_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QIODevice;

// Reads UTF-8 text from a device in chunks, so that a file of any size is
// checked without being held in memory whole. Chunks end after a line break
// where there is one, so that no sentence or word is cut in two.
class TextSource
{
public:
    explicit TextSource(QIODevice *device, int chunkBytes = 64 * 1024);
    ~TextSource();

    // The next chunk, or a null string at the end of the input.
    QString next();

    // Where a piece of @p text that is not its last ends: after its last
    // line break, else after its last space, else before a surrogate pair
    // it would split.
    static int cutPosition(QStringView text);

    // @p text with every line break inside a paragraph turned into a space,
    // so that a sentence wrapped over several lines stays one sentence.
    // Positions do not change: each character is replaced by one.
    static QString joinWrappedLines(QString text);

    // A NUL byte in the first block: the input is not text.
    bool isBinary();
    // Offset of the first byte that is not valid UTF-8, or -1.
    qint64 firstInvalidByte() const;
    qint64 bytesRead() const;

private:
    void readBlock();

    QIODevice *m_device;
    const int m_chunkBytes;
    QByteArray m_block;
    bool m_blockPending = false;
    QtCompat::Utf8StreamDecoder m_decoder;
    QString m_carry;
    qint64 m_bytesRead = 0;
    qint64 m_firstInvalidByte = -1;
    // Validation state carried from one block to the next.
    int m_pendingContinuations = 0;
    unsigned char m_nextMin = 0x80;
    unsigned char m_nextMax = 0xBF;
    qint64 m_sequenceStart = 0;
};

#endif
