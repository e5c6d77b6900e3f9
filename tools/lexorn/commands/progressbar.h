#ifndef LEXORN_TOOL_PROGRESSBAR_H
#define LEXORN_TOOL_PROGRESSBAR_H

#include <QtCore/QElapsedTimer>
#include <QtCore/QString>

class QTextStream;

// A one-line progress bar on a terminal, redrawn at most ten times a second.
class ProgressBar
{
public:
    ProgressBar(QTextStream &stream, const QString &label, qint64 total);
    ~ProgressBar();

    void update(qint64 done);
    // Erases the bar, so that what follows starts on an empty line; the next
    // update draws it again.
    void clear();

private:
    void draw(qint64 done);

    QTextStream &m_stream;
    QString m_label;
    qint64 m_total;
    QElapsedTimer m_sinceDraw;
    bool m_drawn = false;
};

#endif
