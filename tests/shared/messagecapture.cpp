/*
 * Puts its own message handler in front of the installed one and keeps the messages of one logging
 * category. Qt calls the handler as a plain function with no object attached, so a file-wide
 * pointer leads it to the active capture, and two captures must not overlap. What was collected
 * stays readable after stop().
 */
#include "messagecapture.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace {

MessageCapture *s_active = nullptr;

} // namespace

MessageCapture::MessageCapture()
{
    Q_ASSERT(!s_active);
    s_active = this;
    m_previous = qInstallMessageHandler(handle);
}

MessageCapture::~MessageCapture()
{
    stop();
}

void MessageCapture::stop()
{
    // The destructor calls this again after an explicit stop(); the previous handler must not be
    // installed a second time then.
    if (s_active != this)
        return;
    qInstallMessageHandler(m_previous);
    s_active = nullptr;
}

QStringList MessageCapture::messages(QtMsgType type) const
{
    QStringList texts;
    for (const auto &message : m_messages) {
        if (message.first == type)
            texts.append(message.second);
    }
    return texts;
}

bool MessageCapture::contains(QtMsgType type, const QRegularExpression &pattern) const
{
    const QStringList texts = messages(type);
    return std::any_of(texts.cbegin(), texts.cend(),
                       [&](const QString &text) { return pattern.match(text).hasMatch(); });
}

void MessageCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "tavik.lexorn.core") == 0)
        s_active->m_messages.append({type, message});
    else
        s_active->m_previous(type, context, message);
}
