#ifndef LEXORN_BASELETTER_H
#define LEXORN_BASELETTER_H

#include <QtCore/QChar>

namespace Lexorn {

// The letter without its accents: "e" for "é", "E" for "É".
QChar baseLetter(QChar c);

} // namespace Lexorn

#endif
