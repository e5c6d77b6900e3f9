#ifndef LEXORN_REPLACEMENTLINES_H
#define LEXORN_REPLACEMENTLINES_H

#include <QtCore/QStringList>

namespace Lexorn {

// The lines of a stored replacement list, one misspelling, a separator and
// its replacement each, as the backends keep them.
class ReplacementLines
{
public:
    // Makes @p good the one replacement of @p bad in @p lines, at the end;
    // false, leaving @p lines as they are, when it already was.
    static bool assign(QStringList &lines, const QString &bad, const QString &good, QChar separator);
};

} // namespace Lexorn

#endif
