#ifndef LEXORN_ASPELLDICTIONARYLIST_H
#define LEXORN_ASPELLDICTIONARYLIST_H

#include <QtCore/QStringList>

namespace Lexorn {

// The dictionaries GNU Aspell reports, under Aspell's own names
// ("en_GB-ize", "en_US-w_accents"), less its add-on word lists
// ("en_US-variant_1"), which are meant to be used with a dictionary.
class AspellDictionaryList
{
public:
    static QStringList installed();
};

} // namespace Lexorn

#endif
