#ifndef LEXORN_SPELLER_H
#define LEXORN_SPELLER_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QMap>
#include <QtCore/QScopedPointer>
#include <QtCore/QStringList>

namespace Lexorn {

class SpellerPrivate;

/**
 * A cheap, copyable handle that checks words of one language through
 * whichever backend serves it. Without a dictionary every word is correct.
 */
class LEXORNCORE_EXPORT Speller
{
public:
    enum Attribute {
        CheckUppercase = 0,
        SkipRunTogether = 1,
        AutodetectLanguage = 2,
    };

    /// An empty @p lang stands for the stored default language.
    explicit Speller(const QString &lang = QString());
    /// A copy of a valid Speller is for the language the other is served;
    /// a copy of an invalid one is invalid too.
    Speller(const Speller &other);
    ~Speller();
    Speller &operator=(const Speller &other);

    void setLanguage(const QString &lang);
    /// The language actually served, which differs from the requested one
    /// after a fallback; empty when there is no dictionary.
    QString language() const;
    bool isValid() const;

    bool isCorrect(const QString &word) const;
    bool isMisspelled(const QString &word) const;
    QStringList suggest(const QString &word) const;
    bool checkAndSuggest(const QString &word, QStringList &suggestions) const;
    bool storeReplacement(const QString &bad, const QString &good);
    bool addToPersonal(const QString &word);
    /// Accepted until the process ends, also by the dictionaries that
    /// replace this one after a settings change.
    bool addToSession(const QString &word);

    void save();
    void restore();

    QString defaultLanguage() const;
    void setDefaultLanguage(const QString &lang);
    QString defaultClient() const;
    void setDefaultClient(const QString &client);

    void setAttribute(Attribute attr, bool b = true);
    bool testAttribute(Attribute attr) const;

    QStringList availableBackends() const;
    QStringList availableLanguages() const;
    QStringList availableLanguageNames() const;
    /// Display name to code, for every served language.
    QMap<QString, QString> availableDictionaries() const;
    /// Display name to code, for the user's preferred languages.
    QMap<QString, QString> preferredDictionaries() const;

private:
    QScopedPointer<SpellerPrivate> d;
};

} // namespace Lexorn

#endif
