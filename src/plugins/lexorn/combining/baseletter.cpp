#include "baseletter.h"

#include <QtCore/QString>

namespace Lexorn {

QChar baseLetter(QChar c)
{
    if (c.unicode() < 0x80)
        return c;
    const QString decomposed = c.decomposition();
    return decomposed.isEmpty() || c.decompositionTag() != QChar::Canonical ? c : decomposed.at(0);
}

} // namespace Lexorn
