/*
 * Encodes a word in a single pass that also rejects what the engines must not get. Printable ASCII
 * is copied first; from the first other character on, a slower loop decides unit by unit.
 */
#include "utf8encoder.h"

#include "controlcharacter_p.h"

namespace Lexorn {

namespace {

// Expects a code point of at least 0x80, as its shortest form is two bytes: U+00E9 gives C3 A9.
char *appendUtf8(char *out, uint codePoint)
{
    if (codePoint < 0x800) {
        *out++ = char(0xc0 | (codePoint >> 6));
    } else {
        if (codePoint < 0x10000) {
            *out++ = char(0xe0 | (codePoint >> 12));
        } else {
            *out++ = char(0xf0 | (codePoint >> 18));
            *out++ = char(0x80 | ((codePoint >> 12) & 0x3f));
        }
        *out++ = char(0x80 | ((codePoint >> 6) & 0x3f));
    }
    *out++ = char(0x80 | (codePoint & 0x3f));
    return out;
}

} // namespace

bool Utf8Encoder::encode(const QString &word, std::string &out)
{
    const ushort *const begin = reinterpret_cast<const ushort *>(word.constData());
    const ushort *const end = begin + word.size();
    // Most words are printable ASCII: copy them without the other branches.
    out.resize(size_t(word.size()));
    char *next = &out[0];
    const ushort *in = begin;
    // The unsigned subtraction tests both bounds at once: units below 0x20 wrap to huge values, so
    // only 0x20 to 0x7e pass.
    while (in < end && uint(*in) - 0x20u < 0x5fu)
        *next++ = char(*in++);
    if (in == end)
        return true;

    const size_t asciiPrefix = size_t(in - begin);
    // Three bytes per unit suffice, since a surrogate pair needs four for its two units.
    out.resize(asciiPrefix + size_t(end - in) * 3);
    next = &out[asciiPrefix];
    while (in < end) {
        const uint unit = *in++;
        if (isControlCharacter(unit)) {
            return false;
        } else if (unit < 0x80) {
            *next++ = char(unit);
        } else if (!QChar::isSurrogate(unit)) {
            next = appendUtf8(next, unit);
        } else if (QChar::isHighSurrogate(unit) && in < end && QChar::isLowSurrogate(*in)) {
            next = appendUtf8(next, QChar::surrogateToUcs4(ushort(unit), *in++));
        } else {
            return false;
        }
    }
    out.resize(size_t(next - out.data()));
    return true;
}

} // namespace Lexorn
