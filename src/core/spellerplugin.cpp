/*
 * Derives the misspelling test and the default check-and-suggest from the backend's own
 * isCorrect() and suggest().
 */
#include "spellerplugin.h"

namespace Lexorn {

class SpellerPluginPrivate
{
public:
    QString language;
};

SpellerPlugin::SpellerPlugin(const QString &lang)
    : d(new SpellerPluginPrivate {lang})
{
}

// Defaulted here, where SpellerPluginPrivate is complete: QScopedPointer cannot delete a
// forward-declared type.
SpellerPlugin::~SpellerPlugin() = default;

bool SpellerPlugin::checkAndSuggest(const QString &word, QStringList &suggestions) const
{
    const bool correct = isCorrect(word);
    if (!correct)
        suggestions = suggest(word);
    return correct;
}

QString SpellerPlugin::language() const
{
    return d->language;
}

bool SpellerPlugin::isMisspelled(const QString &word) const
{
    return !isCorrect(word);
}

} // namespace Lexorn
