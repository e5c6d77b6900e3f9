#ifndef SIGNALRECORDER_H
#define SIGNALRECORDER_H

#include <QtCore/QObject>
#include <QtCore/QStringList>

// Records, in emission order, the names of the signals that the watched
// object's own class declares (not those of its base classes).
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    explicit SignalRecorder(QObject *watched);

    /// The names recorded since the last call.
    QStringList take();

private Q_SLOTS:
    void record();

private:
    QStringList m_names;
};

#endif
