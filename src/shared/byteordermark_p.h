#ifndef LEXORN_BYTEORDERMARK_P_H
#define LEXORN_BYTEORDERMARK_P_H

#include <QtCore/QByteArray>

namespace Lexorn {

// UTF-8's byte order mark, which some editors put at the start of a text
// file: it says nothing, and is no part of the text.
class ByteOrderMark
{
public:
    static constexpr int size = 3;

    // The size of the mark @p data starts with: size, or 0 without one.
    static int sizeAt(const QByteArray &data)
    {
        return data.startsWith("\xef\xbb\xbf") ? size : 0;
    }
};

} // namespace Lexorn

#endif
