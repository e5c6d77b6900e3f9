#ifndef LEXORN_MESSAGECAPTURE_H
#define LEXORN_MESSAGECAPTURE_H

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

class QRegularExpression;

// Collects the messages of the core library's logging category from its
// construction until stop(), so that a test can also tell that a message did
// not come. Other messages go on to the handler that was installed before.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();

    void stop();

    QStringList messages(QtMsgType type) const;
    // Whether some message of @p type matches @p pattern.
    bool contains(QtMsgType type, const QRegularExpression &pattern) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    Q_DISABLE_COPY(MessageCapture)
    QtMessageHandler m_previous;
    QList<QPair<QtMsgType, QString>> m_messages;
};

#endif
