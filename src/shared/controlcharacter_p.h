#ifndef LEXORN_CONTROLCHARACTER_P_H
#define LEXORN_CONTROLCHARACTER_P_H

namespace Lexorn {

// Whether the UTF-16 code unit @p unit is a control character, Unicode's
// category Cc: C0, DEL and C1. No word holds one; the engine libraries take
// NUL for the end of a word, and a word list cannot keep a line break. The
// backends refuse such words everywhere alike by this one rule, and the
// lexorn tool escapes what it takes for control characters by it.
constexpr bool isControlCharacter(unsigned int unit)
{
    return unit < 0x20 || (unit >= 0x7f && unit < 0xa0);
}

} // namespace Lexorn

#endif
