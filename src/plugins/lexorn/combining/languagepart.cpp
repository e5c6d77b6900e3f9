/*
 * Cuts a code at its first underscore or hyphen.
 */
#include "languagepart.h"

namespace Lexorn {

QString languagePart(const QString &code)
{
    return code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
}

} // namespace Lexorn
