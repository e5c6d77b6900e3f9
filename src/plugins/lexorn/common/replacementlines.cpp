/*
 * Edits a replacement list in memory and tells the caller whether it changed.
 */
#include "replacementlines.h"

#include <algorithm>

namespace Lexorn {

bool ReplacementLines::assign(QStringList &lines, const QString &bad, const QString &good, QChar separator)
{
    const QString prefix = bad + separator;
    const QString entry = prefix + good;
    const auto isForBad = [&prefix](const QString &line) { return line.startsWith(prefix); };
    // Several lines for the same misspelling force a rewrite even when the wanted one is among
    // them.
    if (std::count_if(lines.cbegin(), lines.cend(), isForBad) == 1 && lines.contains(entry))
        return false;
    lines.erase(std::remove_if(lines.begin(), lines.end(), isForBad), lines.end());
    lines.append(entry);
    return true;
}

} // namespace Lexorn
