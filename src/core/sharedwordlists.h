#ifndef LEXORN_SHAREDWORDLISTS_H
#define LEXORN_SHAREDWORDLISTS_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Lexorn {

/**
 * An optional second interface of a backend's root object: which of the
 * codes it serves check words with the same word list, such as codes whose
 * dictionary files are links to the same files. Language identification
 * asks one dictionary of such codes, not each.
 */
class LEXORNCORE_EXPORT SharedWordLists
{
public:
    virtual ~SharedWordLists();

    /// A name for the word list the dictionary of @p language checks words
    /// with, the same for every code that shares it; empty when unknown.
    virtual QString wordListOf(const QString &language) const = 0;
};

} // namespace Lexorn

#define LexornSharedWordLists_iid "orvel.lexorn.SharedWordLists"
Q_DECLARE_INTERFACE(Lexorn::SharedWordLists, LexornSharedWordLists_iid)

#endif
