#ifndef LEXORN_SETTINGS_H
#define LEXORN_SETTINGS_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QAbstractListModel>
#include <QtCore/QObject>
#include <QtCore/QScopedPointer>
#include <QtCore/QStringList>

namespace Lexorn {

class SettingsPrivate;

/**
 * The process-wide spell-checking settings as Qt properties, for
 * configuration widgets and QML. Every Settings object reads and writes the
 * same store; each emits change signals only for changes made through itself.
 * Nothing is written to storage before save().
 */
class LEXORNCORE_EXPORT Settings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool skipUppercase READ skipUppercase WRITE setSkipUppercase NOTIFY skipUppercaseChanged)
    Q_PROPERTY(
        bool autodetectLanguage READ autodetectLanguage WRITE setAutodetectLanguage NOTIFY autodetectLanguageChanged)
    Q_PROPERTY(bool backgroundCheckerEnabled READ backgroundCheckerEnabled WRITE setBackgroundCheckerEnabled NOTIFY
                   backgroundCheckerEnabledChanged)
    Q_PROPERTY(bool checkerEnabledByDefault READ checkerEnabledByDefault WRITE setCheckerEnabledByDefault NOTIFY
                   checkerEnabledByDefaultChanged)
    Q_PROPERTY(bool skipRunTogether READ skipRunTogether WRITE setSkipRunTogether NOTIFY skipRunTogetherChanged)
    Q_PROPERTY(
        QStringList currentIgnoreList READ currentIgnoreList WRITE setCurrentIgnoreList NOTIFY currentIgnoreListChanged)
    Q_PROPERTY(QStringList preferredLanguages READ preferredLanguages WRITE setPreferredLanguages NOTIFY
                   preferredLanguagesChanged)
    Q_PROPERTY(QString defaultLanguage READ defaultLanguage WRITE setDefaultLanguage NOTIFY defaultLanguageChanged)
    Q_PROPERTY(QAbstractListModel *dictionaryModel READ dictionaryModel CONSTANT)
    Q_PROPERTY(bool modified READ modified NOTIFY modifiedChanged)

public:
    explicit Settings(QObject *parent = nullptr);
    ~Settings() override;

    bool skipUppercase() const;
    void setSkipUppercase(bool skip);

    bool autodetectLanguage() const;
    void setAutodetectLanguage(bool detect);

    bool backgroundCheckerEnabled() const;
    void setBackgroundCheckerEnabled(bool enable);

    bool checkerEnabledByDefault() const;
    void setCheckerEnabledByDefault(bool enable);

    bool skipRunTogether() const;
    void setSkipRunTogether(bool skip);

    /// Sorted and without duplicates, whatever order it was set in.
    QStringList currentIgnoreList() const;
    void setCurrentIgnoreList(const QStringList &ignores);

    QStringList preferredLanguages() const;
    void setPreferredLanguages(const QStringList &lang);

    QString defaultLanguage() const;
    /// Only a language some backend serves is taken; anything else changes
    /// nothing and emits nothing. The ignore list becomes the new language's.
    void setDefaultLanguage(const QString &lang);

    QString defaultClient() const;
    void setDefaultClient(const QString &client);

    /// Names of the loaded backends.
    QStringList clients() const;

    /// All available dictionaries with their preferred and default state,
    /// made on first use and owned by this object.
    QAbstractListModel *dictionaryModel();

    bool modified() const;

    /// Writes the settings to storage.
    Q_INVOKABLE void save();

    static bool defaultSkipUppercase();
    static bool defaultAutodetectLanguage();
    static bool defaultBackgroundCheckerEnabled();
    static bool defaultCheckerEnabledByDefault();
    static bool defauktSkipRunTogether();
    static QString defaultDefaultLanguage();
    static QStringList defaultPreferredLanguages();
    static QStringList defaultIgnoreList();

Q_SIGNALS:
    void skipUppercaseChanged();
    void autodetectLanguageChanged();
    void backgroundCheckerEnabledChanged();
    void defaultClientChanged();
    void defaultLanguageChanged();
    void preferredLanguagesChanged();
    void skipRunTogetherChanged();
    void checkerEnabledByDefaultChanged();
    void currentIgnoreListChanged();
    void modifiedChanged();

private:
    const QScopedPointer<SettingsPrivate> d;
};

} // namespace Lexorn

#endif
