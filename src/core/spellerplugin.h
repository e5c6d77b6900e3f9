#ifndef LEXORN_SPELLERPLUGIN_H
#define LEXORN_SPELLERPLUGIN_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QScopedPointer>
#include <QtCore/QStringList>

namespace Lexorn {

class SpellerPluginPrivate;

/**
 * One backend dictionary for one language. Backends subclass it; the
 * Loader's cache shares it between all Speller objects of that language.
 */
class LEXORNCORE_EXPORT SpellerPlugin
{
public:
    explicit SpellerPlugin(const QString &lang);
    virtual ~SpellerPlugin();

    virtual bool isCorrect(const QString &word) const = 0;
    /// Replacement candidates in the backend's own order; may be empty.
    virtual QStringList suggest(const QString &word) const = 0;
    /// Checks @p word; only when it is misspelled is @p suggestions replaced.
    virtual bool checkAndSuggest(const QString &word, QStringList &suggestions) const;
    /// Remembers that @p bad was replaced by @p good.
    virtual bool storeReplacement(const QString &bad, const QString &good) = 0;
    /// Adds @p word to the user's persistent word list.
    virtual bool addToPersonal(const QString &word) = 0;
    /// Accepts @p word for the life of this object only.
    virtual bool addToSession(const QString &word) = 0;

    /// The code this dictionary was created for.
    QString language() const;
    bool isMisspelled(const QString &word) const;

private:
    Q_DISABLE_COPY(SpellerPlugin)
    const QScopedPointer<SpellerPluginPrivate> d;
};

} // namespace Lexorn

#endif
