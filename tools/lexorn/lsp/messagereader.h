#ifndef LEXORN_TOOL_MESSAGEREADER_H
#define LEXORN_TOOL_MESSAGEREADER_H

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QString>

// Cuts the byte stream of the Language Server Protocol into messages:
// header lines ("Content-Length: N"), an empty line, then N bytes of body.
// A frame it cannot read is reported, and reading goes on at the next
// header, so one bad message costs only itself.
class MessageReader
{
    Q_DECLARE_TR_FUNCTIONS(MessageReader)
public:
    // A larger body is refused and dropped as it arrives, never held.
    static constexpr qint64 maxBodySize = qint64(64) << 20;

    struct Frame {
        // Empty when the frame could not be read, with the reason in error.
        QByteArray body;
        QString error;
    };

    void append(const QByteArray &bytes);
    // The next complete frame; false when the bytes so far complete none.
    bool next(Frame &frame);
    // The body next() gave last is no message: its Content-Length was wrong.
    // Reading goes on at a header inside it, where there is one, and what is
    // left of it up to the next header is dropped without a word.
    void rewind(const QByteArray &brokenBody);

private:
    QByteArray m_buffer;
    // The length of the body being read, or -1 while a header is read.
    qint64 m_bodyLength = -1;
    // Bytes of a refused body still to drop.
    qint64 m_skipping = 0;
    // Bytes before the next header are the rest of a broken frame.
    bool m_quiet = false;
};

#endif
