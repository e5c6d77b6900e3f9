#ifndef LEXORN_BASELETTER_H
#define LEXORN_BASELETTER_H

#include <QtCore/QStringView>

namespace Lexorn {

// The letter without its accents: "e" for "é", "E" for "É".
QChar baseLetter(QChar c);

// The two letters a ligature is typed as where the keyboard has no key for
// it ("oeuvre" for "œuvre", "Strasse" for "Straße"); empty for other letters.
QStringView ligatureLetters(QChar c);

} // namespace Lexorn

#endif
