#ifndef LEXORN_LANGUAGEPART_H
#define LEXORN_LANGUAGEPART_H

#include <QtCore/QString>

namespace Lexorn {

// The language of a dictionary code: "de" for "de_AT", "de-neu" and "de".
QString languagePart(const QString &code);

} // namespace Lexorn

#endif
