#ifndef LEXORN_NUSPELLAFFIXCHECK_H
#define LEXORN_NUSPELLAFFIXCHECK_H

#include "dictionarylocator.h"

namespace Lexorn {

// What Nuspell cannot survive in a dictionary, found before it reads one:
// an encoding ICU does not know makes it crash on the next line, and under
// "FLAG UTF-8" a flag that is not valid UTF-8 makes it use memory it never
// set (taking anything from megabytes to gigabytes). One such file among
// the user's dictionaries would crash every application that checks
// spelling.
class NuspellAffixCheck
{
public:
    // False, after a warning naming the file, for such a dictionary; the
    // warning for an unknown encoding is the Hunspell backend's.
    static bool isLoadable(const DictionaryLocator::Files &files, LockedLineFile::Log log);
};

} // namespace Lexorn

#endif
