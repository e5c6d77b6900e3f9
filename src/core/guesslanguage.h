#ifndef LEXORN_GUESSLANGUAGE_H
#define LEXORN_GUESSLANGUAGE_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QScopedPointer>
#include <QtCore/QStringList>

namespace Lexorn {

class GuessLanguagePrivate;

/**
 * Tells in which of the installed dictionaries' languages a text is written,
 * from the scripts of its letters, its trigram profile and, when that is not
 * decisive, a vote of the candidate dictionaries.
 */
class LEXORNCORE_EXPORT GuessLanguage
{
public:
    GuessLanguage();
    ~GuessLanguage();

    /**
     * @p itemLimit caps the languages one script's trigram comparison may
     * return; runners-up are added while their accumulated relative distance
     * gap stays below @p confidenceLimit. The defaults (1, 0.0) switch the
     * trigram stage off.
     */
    void setLimits(int itemLimit, double confidenceLimit);

    /**
     * The dictionary code of the language of @p text, or a null string.
     * @p suggestions (for instance the previous sentence's language) are
     * used when the evidence is not decisive.
     */
    QString identify(const QString &text, const QStringList &suggestions = QStringList()) const;

private:
    Q_DISABLE_COPY(GuessLanguage)
    const QScopedPointer<GuessLanguagePrivate> d;
};

} // namespace Lexorn

#endif
