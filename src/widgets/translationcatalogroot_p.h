#ifndef LEXORN_TRANSLATIONCATALOGROOT_P_H
#define LEXORN_TRANSLATIONCATALOGROOT_P_H

#include <QtCore/QString>

namespace Lexorn {

// The folder below which the library's catalogs live, as
// "<root>locale/<language>/LC_MESSAGES/lexorn5_qt.qm" (lexorn6_qt.qm for Qt 6); ends with a slash.
QString translationCatalogRoot();

} // namespace Lexorn

#endif
