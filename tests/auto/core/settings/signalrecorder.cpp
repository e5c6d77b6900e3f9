/*
 * Connects each signal declared by the watched object's own class to one slot, which asks the
 * meta-object system which signal called it and appends that name.
 */
#include "signalrecorder.h"

#include <QtCore/QMetaMethod>

#include <utility>

SignalRecorder::SignalRecorder(QObject *watched)
{
    const QMetaObject *watchedMeta = watched->metaObject();
    const QMetaMethod recordSlot = metaObject()->method(metaObject()->indexOfSlot("record()"));
    for (int i = watchedMeta->methodOffset(); i < watchedMeta->methodCount(); ++i) {
        const QMetaMethod method = watchedMeta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            connect(watched, method, this, recordSlot);
    }
}

QStringList SignalRecorder::take()
{
    return std::exchange(m_names, QStringList());
}

void SignalRecorder::record()
{
    // Must be called by a signal, since sender() is null otherwise.
    m_names.append(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()));
}
