/*
 * Draws a bar of 30 cells by rewriting a single line after a carriage return. update() limits how
 * often that happens, and m_drawn tells clear() whether there is anything to erase.
 */
#include "progressbar.h"

#include <QtCore/QTextStream>

namespace {

constexpr int barWidth = 30;
constexpr qint64 redrawMilliseconds = 100;

} // namespace

ProgressBar::ProgressBar(QTextStream &stream, const QString &label, qint64 total)
    : m_stream(stream)
    , m_label(label)
    , m_total(qMax<qint64>(total, 1))
{
    m_sinceDraw.start();
}

ProgressBar::~ProgressBar()
{
    clear();
}

void ProgressBar::update(qint64 done)
{
    if (m_drawn && m_sinceDraw.elapsed() < redrawMilliseconds)
        return;
    m_sinceDraw.restart();
    draw(done);
}

void ProgressBar::clear()
{
    if (!m_drawn)
        return;
    // Besides cells and label, a drawn line has 8 characters: "[", "] ", three for the number and
    // "% ". Ten more blanks therefore cover it.
    m_stream << '\r' << QString(barWidth + m_label.size() + 10, QLatin1Char(' ')) << '\r';
    m_stream.flush();
    m_drawn = false;
}

void ProgressBar::draw(qint64 done)
{
    // For 50 of 200 this gives 25 percent, and 25 * 30 / 100 rounds down to 7 cells.
    const qint64 percent = qBound(qint64(0), done * 100 / m_total, qint64(100));
    const int filled = int(percent * barWidth / 100);
    m_stream << '\r' << '[' << QString(filled, QLatin1Char('#')) << QString(barWidth - filled, QLatin1Char(' ')) << "] "
             << QString::number(percent).rightJustified(3) << "% " << m_label;
    m_stream.flush();
    m_drawn = true;
}
