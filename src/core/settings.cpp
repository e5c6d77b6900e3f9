/*
 * Exposes the settings store as Qt properties: getters read it through SettingsPrivate::store(),
 * and setters write to it and emit their signals when it reports a change or, for the ignore list,
 * when the input differs from the stored one. The boolean options go through changeOption() under
 * their key in the store's table; the lists, the default language and the client have store
 * setters of their own. The store takes the static defaults at the end for options that storage
 * lacks.
 */
#include "settings.h"

#include "dictionarymodel_p.h"
#include "loader.h"
#include "settingsimpl.h"

#include <QtCore/QLocale>

namespace Lexorn {

class SettingsPrivate
{
public:
    SettingsImpl *store() const
    {
        return loader->settings();
    }

    // Sets the option @p key of the store's table and, when that changed
    // it, emits @p changed and modifiedChanged() of @p q.
    void changeOption(Settings *q, const char *key, bool value, void (Settings::*changed)()) const
    {
        // False for an unchanged value, but also for a key the table does not hold: a misspelt key
        // changes nothing and emits nothing.
        if (store()->setOptionValue(QLatin1String(key), value)) {
            Q_EMIT(q->*changed)();
            Q_EMIT q->modifiedChanged();
        }
    }

    Loader *loader = nullptr;
    // Null until dictionaryModel() is first called.
    DictionaryModel *dictionaryModel = nullptr;
};

Settings::Settings(QObject *parent)
    : QObject(parent)
    , d(new SettingsPrivate)
{
    d->loader = Loader::openLoader();
}

Settings::~Settings() = default;

bool Settings::skipUppercase() const
{
    return !d->store()->checkUppercase();
}

void Settings::setSkipUppercase(bool skip)
{
    // The store keeps the opposite sense: skipping set to true is stored as checkUppercase false.
    d->changeOption(this, "checkUppercase", !skip, &Settings::skipUppercaseChanged);
}

bool Settings::autodetectLanguage() const
{
    return d->store()->autodetectLanguage();
}

void Settings::setAutodetectLanguage(bool detect)
{
    d->changeOption(this, "autodetectLanguage", detect, &Settings::autodetectLanguageChanged);
}

bool Settings::backgroundCheckerEnabled() const
{
    return d->store()->backgroundCheckerEnabled();
}

void Settings::setBackgroundCheckerEnabled(bool enable)
{
    d->changeOption(this, "backgroundCheckerEnabled", enable, &Settings::backgroundCheckerEnabledChanged);
}

bool Settings::checkerEnabledByDefault() const
{
    return d->store()->checkerEnabledByDefault();
}

void Settings::setCheckerEnabledByDefault(bool enable)
{
    d->changeOption(this, "checkerEnabledByDefault", enable, &Settings::checkerEnabledByDefaultChanged);
}

bool Settings::skipRunTogether() const
{
    return d->store()->skipRunTogether();
}

void Settings::setSkipRunTogether(bool skip)
{
    d->changeOption(this, "skipRunTogether", skip, &Settings::skipRunTogetherChanged);
}

QStringList Settings::currentIgnoreList() const
{
    return d->store()->currentIgnoreList();
}

void Settings::setCurrentIgnoreList(const QStringList &ignores)
{
    // Compared with the stored list, which is sorted: input in another order
    // is a change, and storing it sorts it.
    if (ignores == d->store()->currentIgnoreList())
        return;
    // The store keeps the words as map keys, which sorts them and drops duplicates. It marks
    // itself modified even when the same words result.
    d->store()->setCurrentIgnoreList(ignores);
    Q_EMIT currentIgnoreListChanged();
    Q_EMIT modifiedChanged();
}

QStringList Settings::preferredLanguages() const
{
    return d->store()->preferredLanguages();
}

void Settings::setPreferredLanguages(const QStringList &lang)
{
    // Order counts: "de", "en" in place of "en", "de" is a change.
    if (d->store()->setPreferredLanguages(lang)) {
        // Every model shows the one store, whichever object changed it.
        DictionaryModel::refreshPreferredEverywhere();
        Q_EMIT modifiedChanged();
        Q_EMIT preferredLanguagesChanged();
    }
}

QString Settings::defaultLanguage() const
{
    return d->store()->defaultLanguage();
}

void Settings::setDefaultLanguage(const QString &lang)
{
    // The ignore list belongs to the default language, so it changes with it.
    const QStringList ignoreList = d->store()->currentIgnoreList();
    // False for a language no backend serves and for the current one. On success the store has
    // already swapped in the new language's list, so the old one is copied before this call.
    if (!d->store()->setDefaultLanguage(lang))
        return;
    Q_EMIT defaultLanguageChanged();
    if (d->store()->currentIgnoreList() != ignoreList)
        Q_EMIT currentIgnoreListChanged();
    Q_EMIT modifiedChanged();
    // A model made later needs no update here, as dictionaryModel() gives it the default language
    // of that moment.
    if (d->dictionaryModel)
        d->dictionaryModel->setDefaultLanguage(lang);
}

QString Settings::defaultClient() const
{
    return d->store()->defaultClient();
}

void Settings::setDefaultClient(const QString &client)
{
    // True for any loaded backend, even the current one, so choosing it again emits both signals
    // again.
    if (d->store()->setDefaultClient(client)) {
        Q_EMIT defaultClientChanged();
        Q_EMIT modifiedChanged();
    }
}

QStringList Settings::clients() const
{
    return d->loader->clients();
}

QAbstractListModel *Settings::dictionaryModel()
{
    if (!d->dictionaryModel) {
        d->dictionaryModel = new DictionaryModel(this);
        d->dictionaryModel->setDefaultLanguage(d->store()->defaultLanguage());
    }
    return d->dictionaryModel;
}

bool Settings::modified() const
{
    return d->store()->modified();
}

void Settings::save()
{
    d->store()->save();
    // Emitted after a failed save too; modified() then still gives its earlier value.
    Q_EMIT modifiedChanged();
}

bool Settings::defaultSkipUppercase()
{
    // Stored inverted, so checkUppercase starts as true.
    return false;
}

bool Settings::defaultAutodetectLanguage()
{
    return true;
}

bool Settings::defaultBackgroundCheckerEnabled()
{
    return true;
}

bool Settings::defaultCheckerEnabledByDefault()
{
    return false;
}

bool Settings::defauktSkipRunTogether()
{
    return true;
}

QString Settings::defaultDefaultLanguage()
{
    // The store takes this name, such as "de_DE", without asking whether a backend serves it; only
    // setDefaultLanguage() checks that.
    return QLocale::system().name();
}

QStringList Settings::defaultPreferredLanguages()
{
    return QStringList();
}

QStringList Settings::defaultIgnoreList()
{
    // Stands in for each language without a stored list, and returns after an emptied list is
    // saved, since that removes its key.
    return {
        QStringLiteral("Lexorn"),  QStringLiteral("Qt"),        QStringLiteral("QML"),     QStringLiteral("Hunspell"),
        QStringLiteral("Nuspell"), QStringLiteral("Aspell"),    QStringLiteral("OpenSSL"), QStringLiteral("SQLite"),
        QStringLiteral("libxml"),  QStringLiteral("Android"),   QStringLiteral("Linux"),   QStringLiteral("Debian"),
        QStringLiteral("GitHub"),  QStringLiteral("Wikipedia"), QStringLiteral("YouTube"),
    };
}

} // namespace Lexorn
