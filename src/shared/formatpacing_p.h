#ifndef LEXORN_FORMATPACING_P_H
#define LEXORN_FORMATPACING_P_H

#include <QtCore/QElapsedTimer>

#include <array>

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
namespace LEXORN_ASYOUTYPE_NAMESPACE {
#endif

// How much a slice of a pass may do, from what new formats cost the editor.
//
// New formats make the editor lay out and draw again. Part of that grows
// with the document, not with the formats: QTextDocumentLayout (QTextEdit,
// QML) walks every block for each change it is told of, and a QML text item
// draws anew. A slice may work about a third as long as that part takes, so
// that it never holds the editor up much longer than a keystroke does, and
// needs fewer updates where they are slow; where updates are quick and
// blocks are laid out one at a time (QPlainTextEdit), what a turn may take
// with its update, so that the pass needs fewer turns. What is laid out
// again counts as the slice's work.
class FormatPacing
{
public:
    // For a document of blockCount blocks; walking tells whether its layout
    // walks them for each change.
    void reset(int blockCount, bool walking);

    // Milliseconds of work for the next slice.
    double budget() const;
    // Milliseconds it takes to give a changed block its new formats.
    double formatsPerBlock() const
    {
        return m_formatsPerBlock;
    }
    // Whether two runs of changed blocks this many blocks apart cost less
    // announced as one change.
    bool joins(int blocksApart) const
    {
        return blocksApart * m_blockLayout < m_walk;
    }

    // One change told to the layout made it lay blocks out again in ms.
    void announced(int blocks, double ms);
    // Formats for changed blocks, announced as runs changes, took ms.
    void flushed(int changed, int runs, double ms);
    // A slice gave blocks new formats: the editor's update follows.
    void formatted();
    // The next slice starts: the time since formatted() was the update.
    void nextSlice();
    // No slice follows at once; the next pass starts with a short slice.
    void pause();

private:
    bool m_walking = false;
    double m_walk = 0;
    double m_blockLayout = 0;
    double m_formatsPerBlock = 0;
    // The last updates measured.
    std::array<double, 5> m_updates {};
    int m_next = 0;
    // Whether an update was measured since the last pause().
    bool m_measured = false;
    QElapsedTimer m_since;
};

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
} // namespace LEXORN_ASYOUTYPE_NAMESPACE
#endif

#endif
