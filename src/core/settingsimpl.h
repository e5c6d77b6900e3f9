#ifndef LEXORN_SETTINGSIMPL_H
#define LEXORN_SETTINGSIMPL_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QScopedPointer>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace Lexorn {

class Loader;
class SettingsImplPrivate;

/**
 * The user's spell-checking settings, held in memory for the whole process
 * and kept in QSettings ("Orvel", "Lexorn"). Changes stay in memory until
 * save(). There is one instance, owned by the Loader.
 */
class LEXORNCORE_EXPORT SettingsImpl
{
public:
    explicit SettingsImpl(Loader *loader);
    ~SettingsImpl();

    void restore();
    /// Writes the settings this process changed; false, after a warning
    /// naming the settings file, when they could not be written.
    bool save();

    bool modified() const;
    void setModified(bool modified);

    QString defaultLanguage() const;
    bool setDefaultLanguage(const QString &lang);

    QStringList preferredLanguages() const;
    bool setPreferredLanguages(const QStringList &lang);

    QString defaultClient() const;
    bool setDefaultClient(const QString &client);

    bool checkUppercase() const;
    bool setCheckUppercase(bool check);

    bool skipRunTogether() const;
    bool setSkipRunTogether(bool skip);

    bool backgroundCheckerEnabled() const;
    bool setBackgroundCheckerEnabled(bool enable);

    bool checkerEnabledByDefault() const;
    bool setCheckerEnabledByDefault(bool enable);

    bool autodetectLanguage() const;
    bool setAutodetectLanguage(bool detect);

    QStringList currentIgnoreList() const;
    bool setCurrentIgnoreList(const QStringList &ignores);
    bool addWordToIgnore(const QString &word);
    bool ignore(const QString &word) const;

    int disablePercentageWordError() const;
    /// From 0 to 100; false when out of range or unchanged.
    bool setDisablePercentageWordError(int percentage);
    int disableWordErrorCount() const;
    /// From 0 to optionMaximum("Lexorn_AsYouTypeDisableWordCount"); false
    /// when out of range or unchanged.
    bool setDisableWordErrorCount(int count);

    /// The stored keys of the options (the ignore lists aside), in a fixed
    /// order; with the members below, tools handle every option alike.
    static QStringList optionKeys();
    /// The value an option takes when storage holds none; invalid for a key
    /// that is not one of optionKeys().
    static QVariant defaultOptionValue(const QString &key);
    /// The largest value a whole-number option takes; 0 for other keys.
    static int optionMaximum(const QString &key);
    /// The option's value in memory, of the type it is stored as.
    QVariant optionValue(const QString &key) const;
    /// Changes the option through its setter above, so with the same checks;
    /// false when the key is unknown, the value refused or unchanged.
    bool setOptionValue(const QString &key, const QVariant &value);

private:
    friend class SpellerPrivate;
    friend class StorageWatch;
    /// The file the settings are kept in.
    static QString storageFile();
    /// Whether a change was accepted since the last call; the Speller that
    /// asks first rebuilds the dictionaries.
    bool takeRefreshRequest();
    bool replaceIgnoreList(const QStringList &ignores);

    Q_DISABLE_COPY(SettingsImpl)
    const QScopedPointer<SettingsImplPrivate> d;
};

} // namespace Lexorn

#endif
