#ifndef LEXORN_AFFIXFILECHECK_H
#define LEXORN_AFFIXFILECHECK_H

#include "dictionarylocator.h"

#include <functional>

namespace Lexorn {

// What the engine libraries cannot survive in a dictionary, found before
// they read one. Under "SET UTF-8", a TRY or KEY line that is not valid
// UTF-8 crashes Hunspell; under "FLAG UTF-8", a flag that is not valid UTF-8
// makes Nuspell use memory it never set (megabytes to gigabytes from run to
// run); an encoding ICU does not know crashes Nuspell on the next line. One
// such file among the user's dictionaries would crash every application
// that checks spelling. Hunspell also crashes on a PHONE table with fewer
// entries than its header counts and on a morphological alias ("AM") that
// is not there, and a word count far beyond the word list's lines makes the
// engines allocate gigabytes. Every alias index (of "AF" and "AM") a word or
// a rule gives must name an entry of its table.
class AffixFileCheck
{
public:
    // Whether the engine can convert from the named encoding.
    using EncodingTest = std::function<bool(const QByteArray &name)>;

    // False, after a warning naming the file, for such a dictionary. With
    // @p knowsEncoding, an unknown "SET" is refused with the warning the
    // Hunspell backend gives for it.
    static bool isLoadable(const DictionaryLocator::Files &files, LockedLineFile::Log log,
                           const EncodingTest &knowsEncoding = {});

    // The number the word list @p dic starts with (after a byte-order mark
    // and blanks), or -1.
    static qint64 wordCount(const QByteArray &dic);
};

} // namespace Lexorn

#endif
