#ifndef LEXORN_TOOL_CONNECTION_H
#define LEXORN_TOOL_CONNECTION_H

#include "messagereader.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QObject>

class QSocketNotifier;

// JSON-RPC 2.0 over a pair of file descriptors, framed as the Language
// Server Protocol frames it. Frames that are not one JSON object are
// answered with an error here; everything else goes to message().
class Connection : public QObject
{
    Q_OBJECT
public:
    // The error codes of JSON-RPC and the protocol.
    enum ErrorCode {
        ParseError = -32700,
        InvalidRequest = -32600,
        MethodNotFound = -32601,
        InvalidParams = -32602,
        InternalError = -32603,
        ServerNotInitialized = -32002,
        RequestFailed = -32803,
    };

    Connection(int input, int output, QObject *parent = nullptr);

    void sendResult(const QJsonValue &id, const QJsonValue &result);
    void sendError(const QJsonValue &id, ErrorCode code, const QString &message);
    void sendNotification(const QString &method, const QJsonValue &params);
    // A message already written as compact JSON.
    void sendMessage(const QByteArray &body);

Q_SIGNALS:
    void message(const QJsonObject &message);
    // The input ended or failed.
    void closed();

private:
    void readInput();
    void handleBody(const QByteArray &body);
    void send(const QJsonObject &message);

    int m_input;
    int m_output;
    QSocketNotifier *m_notifier;
    MessageReader m_reader;
    bool m_writeFailed = false;
};

#endif
