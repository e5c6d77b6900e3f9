#ifndef LEXORN_TEXTREGION_P_H
#define LEXORN_TEXTREGION_P_H

#include <QtCore/QPair>
#include <QtCore/QVector>

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
namespace LEXORN_ASYOUTYPE_NAMESPACE {
#endif

// A set of document positions, as disjoint ranges, that moves with the text
// when the document is edited: the part of a document a pass still has to
// examine.
class TextRegion
{
public:
    bool isEmpty() const
    {
        return m_ranges.isEmpty();
    }

    void clear()
    {
        m_ranges.clear();
    }

    // Adds [from, to).
    void add(int from, int to);
    void add(const TextRegion &other);
    // Takes [from, to) out.
    void remove(int from, int to);
    bool intersects(int from, int to) const;

    // Follows an edit that replaced removed code units at position by added
    // ones. Positions after the edit move with the text; a range the edit
    // removed entirely goes. The edited text itself is not added.
    void followEdit(int position, int removed, int added);

    // The first position of the region at or after from, or else its first
    // position; -1 for an empty region.
    int firstFrom(int from) const;

private:
    QVector<QPair<int, int>> m_ranges;
};

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
} // namespace LEXORN_ASYOUTYPE_NAMESPACE
#endif

#endif
