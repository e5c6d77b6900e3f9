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

    /**
     * The language of @p text as an item of a longer text whose items so far
     * were written in @p textLanguages, the most recent first (for the first
     * item, those the text is expected in, such as the default language).
     * The text's languages and @p suggestions vote first: the one that knows
     * the most words wins while it knows most of them. A language the text
     * has not used takes part only where at least three words are unknown
     * to all of those and its trigrams are clearly closer, so names and
     * commands stay in the text's languages. The territory is the suggested
     * one while its dictionary knows every word another territory knows;
     * over the items of one text the object remembers what the other
     * territories said, and an identification without @p textLanguages
     * starts another text. Without @p textLanguages, the same as
     * identify(text, suggestions).
     */
    QString identify(const QString &text, const QStringList &suggestions, const QStringList &textLanguages) const;

    /**
     * Readies a piece of what identifying texts expected in @p languages
     * needs and returns whether more is left: the trigram models, read on a
     * worker thread, and one per call, the dictionaries of those languages'
     * other territories, which this object keeps loaded while it lives. A
     * caller that must not block its event loop for long calls it once per
     * turn until it returns false; identification waits for nothing then.
     */
    bool prepare(const QStringList &languages);

private:
    Q_DISABLE_COPY(GuessLanguage)
    const QScopedPointer<GuessLanguagePrivate> d;
};

} // namespace Lexorn

#endif
