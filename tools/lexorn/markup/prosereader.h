#ifndef LEXORN_TOOL_PROSEREADER_H
#define LEXORN_TOOL_PROSEREADER_H

#include "prosefilter.h"
#include "textsource.h"

// The prose of a document read chunk by chunk, a few paragraphs at a time,
// so that a file of any size is filtered in memory in proportion to its
// largest paragraph, not to the file. A mode's markup may reach across
// paragraphs (code fences, comments, verbatim environments, macro
// definitions), so the text is cut after a blank line only where the
// filter gives the prose before and after the cut the same alone as
// together; where it does not, more is read and the cut tried again.
class ProseReader
{
public:
    // The largest piece held, in characters: a QString holds at most 2^31
    // code units, and the filter needs the text a few times over.
    static constexpr qint64 maxPiece = qint64(256) << 20;

    ProseReader(TextSource &source, const ProseFilter &filter);

    // The prose of the next piece of the document, or a null string at its
    // end, or when a piece would have grown beyond maxPiece.
    QString next();
    // Whether the document ran beyond maxPiece where it cannot be cut.
    bool tooLarge() const;

private:
    // Whether cutting m_text at @p cut leaves the prose as it is with the
    // text around it, given the prose @p whole of all of m_text; if so,
    // @p head receives the prose before the cut.
    bool cutsCleanly(int cut, const QString &whole, QString &head) const;

    TextSource &m_source;
    const ProseFilter &m_filter;
    QString m_text;
    // How much is read before the next cut is tried.
    qint64 m_window;
    bool m_atEnd = false;
    bool m_tooLarge = false;
};

#endif
