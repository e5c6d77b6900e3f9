#ifndef LEXORN_TOOL_TEXTPOSITION_H
#define LEXORN_TOOL_TEXTPOSITION_H

#include <QtCore/QString>

// Turns UTF-16 positions in a stream of chunks into the 1-based line and
// column (in characters) and the character offset users see. Positions must
// be asked for in increasing order within a chunk; each chunk is scanned once.
class TextPosition
{
public:
    struct Location {
        qint64 line;
        qint64 column;
        qint64 offset;
    };

    // Starts the next chunk; positions count from its beginning.
    void beginChunk(const QString &chunk);
    // Where @p position of the current chunk lies in the whole stream.
    Location locate(int position);
    // Moves past the rest of the current chunk.
    void finishChunk();

private:
    void advanceTo(int position);

    QString m_chunk;
    int m_scanned = 0;
    qint64 m_line = 1;
    qint64 m_column = 1;
    qint64 m_offset = 0;
};

#endif
