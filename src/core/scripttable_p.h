#ifndef LEXORN_SCRIPTTABLE_P_H
#define LEXORN_SCRIPTTABLE_P_H

#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace Lexorn {

/**
 * The first stage of identification: the Unicode scripts of a text's
 * letters, and the languages the locale database lists for each script.
 */
class ScriptTable
{
public:
    /// Script values above this are newer than the scripts of the locale database.
    static constexpr int lastHandledScript = 131;

    /// The locale names (QLocale::name() form) of the languages written in
    /// @p script, in the order QLocale lists them.
    static QStringList localeNamesOf(int script);

    /// The scripts of the letters of @p text: the only one, or those with a
    /// large enough share, Latin already from a smaller share.
    static QVector<int> scriptsOf(const QString &text);
};

} // namespace Lexorn

#endif
