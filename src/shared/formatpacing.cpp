#include "formatpacing_p.h"

#include <QtCore/QtGlobal>

#include <algorithm>

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
namespace LEXORN_ASYOUTYPE_NAMESPACE {
#endif

namespace {

// Milliseconds of work per turn of the event loop, at least and at most.
constexpr double shortestBudget = 4;
constexpr double longestBudget = 100;
// What a turn, a slice and the editor's update after it, may take where
// the update is quick and takes the blocks one at a time.
constexpr double turnAllowance = 25;
// First guesses, in milliseconds, until measured: QTextDocumentLayout's
// walk over one block, and a new layout of a block of ordinary text.
constexpr double walkPerBlock = 0.0005;
constexpr double blockLayoutGuess = 0.05;
constexpr double shortestBlockLayout = 0.002;
// An announcement of this many blocks at most measures the walk.
constexpr int walkMeasure = 4;

} // namespace

void FormatPacing::reset(int blockCount, bool walking)
{
    m_walking = walking;
    m_walk = walking ? blockCount * walkPerBlock : 0;
    m_blockLayout = walking ? blockLayoutGuess : 0;
    m_formatsPerBlock = m_blockLayout;
    m_updates.fill(0);
    m_next = 0;
    m_measured = false;
    m_since.invalidate();
}

double FormatPacing::budget() const
{
    // The median: an update the editor put off to a later turn, or shared
    // with the user's typing, is one of several.
    std::array<double, 5> sorted = m_updates;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double update = m_walk + sorted[sorted.size() / 2];
    // The update is known quick once measured in the pass going on; its
    // first slice, which may run in the user's action, stays short. Where
    // the layout walks the document, what a slice formats costs more than
    // its estimate: the third holds there.
    const double allowance = m_measured && !m_walking ? turnAllowance - update : 0;
    return qBound(shortestBudget, qMax(update / 3, allowance), longestBudget);
}

void FormatPacing::announced(int blocks, double ms)
{
    if (blocks <= walkMeasure)
        m_walk = (m_walk + ms) / 2;
    else
        m_blockLayout = qMax(shortestBlockLayout, (m_blockLayout + (ms - m_walk) / blocks) / 2);
}

void FormatPacing::flushed(int changed, int runs, double ms)
{
    if (m_walk > 0 && changed > 0)
        m_formatsPerBlock = qMax(shortestBlockLayout, (m_formatsPerBlock + (ms - runs * m_walk) / changed) / 2);
}

void FormatPacing::formatted()
{
    m_since.start();
}

void FormatPacing::nextSlice()
{
    if (!m_since.isValid())
        return;
    m_updates[m_next] = m_since.nsecsElapsed() / 1e6;
    m_next = (m_next + 1) % int(m_updates.size());
    m_measured = true;
    m_since.invalidate();
}

void FormatPacing::pause()
{
    m_measured = false;
    m_since.invalidate();
}

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
} // namespace LEXORN_ASYOUTYPE_NAMESPACE
#endif
