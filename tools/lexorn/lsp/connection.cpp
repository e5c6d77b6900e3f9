/*
 * Turns the bytes of one descriptor into JSON-RPC messages and writes answers to another.
 * readInput() feeds what it reads to m_reader and hands each complete frame to handleBody(), which
 * emits message() or answers with an error itself. All sending ends in sendMessage(), which adds
 * the header and writes until the frame is out or the write fails.
 */
#include "connection.h"

#include "textsource.h"

#include <QtCore/QBuffer>
#include <QtCore/QJsonDocument>
#include <QtCore/QSocketNotifier>

#include <cerrno>

#include <unistd.h>

namespace {

constexpr int readSize = 256 * 1024;

// The offset of the first byte of @p bytes that is not UTF-8, or -1.
qint64 firstInvalidUtf8(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TextSource source(&buffer);
    // The chunks are thrown away; reading up to the null one takes the source through all the
    // bytes.
    while (!source.next().isNull()) { }
    return source.firstInvalidByte();
}

} // namespace

Connection::Connection(int input, int output, QObject *parent)
    : QObject(parent)
    , m_input(input)
    , m_output(output)
    , m_notifier(new QSocketNotifier(input, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &Connection::readInput);
}

void Connection::readInput()
{
    QByteArray bytes(readSize, Qt::Uninitialized);
    ssize_t count;
    do {
        count = ::read(m_input, bytes.data(), size_t(bytes.size()));
    } while (count < 0 && errno == EINTR);
    // Zero is the end of the input. The notifier is switched off because a descriptor at its end
    // stays readable and would call this again and again.
    if (count <= 0) {
        m_notifier->setEnabled(false);
        Q_EMIT closed();
        return;
    }
    // The buffer was not initialized, so only the bytes read may go on.
    bytes.truncate(int(count));
    m_reader.append(bytes);
    MessageReader::Frame frame;
    // One read may complete several frames, or none while a long message is still arriving.
    while (m_reader.next(frame)) {
        if (frame.error.isEmpty())
            handleBody(frame.body);
        else
            sendError(QJsonValue::Null, ParseError, frame.error);
    }
}

void Connection::handleBody(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        // Bytes that are not UTF-8 can fail as JSON too, so they are looked for first to give the
        // more exact error.
        const qint64 invalid = firstInvalidUtf8(body);
        if (invalid >= 0) {
            // The request's id may still be read, so that the client is not
            // left waiting for an answer.
            const QJsonObject lossy = QJsonDocument::fromJson(QString::fromUtf8(body).toUtf8()).object();
            sendError(lossy.value(QStringLiteral("id")), ParseError,
                      tr("the message is not valid UTF-8 (byte %1)").arg(invalid));
            return;
        }
        m_reader.rewind(body);
        sendError(QJsonValue::Null, ParseError,
                  tr("the message is not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset));
        return;
    }
    if (!document.isObject()) {
        sendError(QJsonValue::Null, InvalidRequest, tr("a message is one JSON object"));
        return;
    }
    Q_EMIT message(document.object());
}

void Connection::sendResult(const QJsonValue &id, const QJsonValue &result)
{
    send({{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
          {QStringLiteral("id"), id},
          {QStringLiteral("result"), result}});
}

void Connection::sendError(const QJsonValue &id, ErrorCode code, const QString &message)
{
    const QJsonObject error {{QStringLiteral("code"), int(code)}, {QStringLiteral("message"), message}};
    send({{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
          {QStringLiteral("id"), id},
          {QStringLiteral("error"), error}});
}

void Connection::sendNotification(const QString &method, const QJsonValue &params)
{
    send({{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
          {QStringLiteral("method"), method},
          {QStringLiteral("params"), params}});
}

void Connection::send(const QJsonObject &message)
{
    sendMessage(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void Connection::sendMessage(const QByteArray &body)
{
    // After a failed write the stream may hold half a frame, so nothing more is written to it.
    if (m_writeFailed)
        return;
    // The length counts bytes, not characters; the body is already encoded.
    const QByteArray frame = "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    qsizetype written = 0;
    while (written < frame.size()) {
        // write() may take only part of the frame; the next round goes on after what was written.
        const ssize_t count = ::write(m_output, frame.constData() + written, size_t(frame.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // The client is gone: nothing more can be said to it.
            m_writeFailed = true;
            // Queued, so that closed() is not emitted in the middle of the caller that is sending.
            QMetaObject::invokeMethod(this, &Connection::closed, Qt::QueuedConnection);
            return;
        }
        written += count;
    }
}
