#ifndef LEXORN_UTF8ENCODER_H
#define LEXORN_UTF8ENCODER_H

#include <QtCore/QString>

#include <string>

namespace Lexorn {

// Turns words into the UTF-8 the engine libraries take, into a buffer the
// caller reuses for every word so that checking allocates nothing.
class Utf8Encoder
{
public:
    // False, leaving @p out unspecified, for a word holding what no word
    // holds: a control character (C0, DEL, C1; above all NUL, since the
    // libraries read C strings) or an unpaired surrogate. QString::toUtf8()
    // would turn the latter into '?', which a dictionary may well accept.
    // Checking and encoding in one pass keeps the cost per word low.
    static bool encode(const QString &word, std::string &out);
};

} // namespace Lexorn

#endif
