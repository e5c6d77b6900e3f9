#include "settingsimpl.h"

#include "lexorncore_debug_p.h"
#include "loader.h"
#include "settings.h"

#include <QtCore/QMap>
#include <QtCore/QSettings>

#include <utility>

namespace Lexorn {

namespace {

QSettings openStorage()
{
    return QSettings(QStringLiteral("Orvel"), QStringLiteral("Lexorn"));
}

QString ignoreKey(const QString &language)
{
    return QStringLiteral("ignore_%1").arg(language);
}

QStringList readIgnoreList(const QSettings &storage, const QString &language)
{
    return storage.value(ignoreKey(language), Settings::defaultIgnoreList()).toStringList();
}

// An empty list is stored as no key, so that the built-in list comes back.
void writeIgnoreList(QSettings &storage, const QString &language, const QStringList &words)
{
    const QString key = ignoreKey(language);
    if (words.isEmpty()) {
        if (storage.contains(key))
            storage.remove(key);
    } else {
        storage.setValue(key, words);
    }
}

} // namespace

class SettingsImplPrivate
{
public:
    Loader *loader = nullptr;
    bool modified = false;
    // Set with modified, but only a Speller's refresh clears it: save() must
    // not make the dictionaries miss a change, and a refresh must not make
    // unsaved changes look saved.
    bool refreshPending = false;
    QString defaultLanguage;
    QStringList preferredLanguages;
    QString defaultClient;
    bool checkUppercase = false;
    bool skipRunTogether = false;
    bool backgroundCheckerEnabled = false;
    bool checkerEnabledByDefault = false;
    bool autodetectLanguage = false;
    int disablePercentageWordError = 0;
    int disableWordErrorCount = 0;
    QMap<QString, bool> ignoreWords;
    // Whether ignoreWords was edited since it was read or saved.
    bool ignoreListEdited = false;
    // Unsaved edits of the lists of languages that were the default before,
    // which save() writes under their own keys.
    QMap<QString, QStringList> pendingIgnoreLists;
    // How the storage read last time, so that a broken file is reported
    // once and not at every restore().
    QSettings::Status storageStatus = QSettings::NoError;

    void markChanged()
    {
        modified = true;
        refreshPending = true;
    }

    template<typename T>
    bool change(T &field, const T &value)
    {
        if (field == value)
            return false;
        field = value;
        markChanged();
        return true;
    }
};

SettingsImpl::SettingsImpl(Loader *loader)
    : d(new SettingsImplPrivate)
{
    d->loader = loader;
    d->modified = false;
    restore();
}

SettingsImpl::~SettingsImpl() = default;

void SettingsImpl::restore()
{
    QSettings storage = openStorage();
    d->defaultClient = storage.value(QStringLiteral("defaultClient"), QString()).toString();
    d->defaultLanguage =
        storage.value(QStringLiteral("defaultLanguage"), Settings::defaultDefaultLanguage()).toString();
    d->preferredLanguages =
        storage.value(QStringLiteral("preferredLanguages"), Settings::defaultPreferredLanguages()).toStringList();
    d->checkUppercase = storage.value(QStringLiteral("checkUppercase"), !Settings::defaultSkipUppercase()).toBool();
    d->skipRunTogether = storage.value(QStringLiteral("skipRunTogether"), Settings::defauktSkipRunTogether()).toBool();
    d->backgroundCheckerEnabled =
        storage.value(QStringLiteral("backgroundCheckerEnabled"), Settings::defaultBackgroundCheckerEnabled()).toBool();
    d->checkerEnabledByDefault =
        storage.value(QStringLiteral("checkerEnabledByDefault"), Settings::defaultCheckerEnabledByDefault()).toBool();
    d->disablePercentageWordError = storage.value(QStringLiteral("Lexorn_AsYouTypeDisablePercentage"), 90).toInt();
    d->disableWordErrorCount = storage.value(QStringLiteral("Lexorn_AsYouTypeDisableWordCount"), 100).toInt();
    d->autodetectLanguage =
        storage.value(QStringLiteral("autodetectLanguage"), Settings::defaultAutodetectLanguage()).toBool();
    replaceIgnoreList(readIgnoreList(storage, d->defaultLanguage));
    d->ignoreListEdited = false;
    d->pendingIgnoreLists.clear();

    // QSettings quietly gives the defaults for whatever it could not read.
    const QSettings::Status status = storage.status();
    if (status != d->storageStatus) {
        if (status == QSettings::FormatError)
            qCWarning(LEXORN_CORE_LOG)
                << "Lexorn: The settings file is damaged, unreadable settings take their defaults:"
                << storage.fileName();
        else if (status == QSettings::AccessError)
            qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to read the settings file, using the default settings:"
                                       << storage.fileName();
    }
    d->storageStatus = status;
}

void SettingsImpl::save()
{
    QSettings storage = openStorage();
    storage.setValue(QStringLiteral("defaultClient"), d->defaultClient);
    storage.setValue(QStringLiteral("defaultLanguage"), d->defaultLanguage);
    storage.setValue(QStringLiteral("preferredLanguages"), d->preferredLanguages);
    storage.setValue(QStringLiteral("checkUppercase"), d->checkUppercase);
    storage.setValue(QStringLiteral("skipRunTogether"), d->skipRunTogether);
    storage.setValue(QStringLiteral("backgroundCheckerEnabled"), d->backgroundCheckerEnabled);
    storage.setValue(QStringLiteral("checkerEnabledByDefault"), d->checkerEnabledByDefault);
    storage.setValue(QStringLiteral("autodetectLanguage"), d->autodetectLanguage);

    for (auto it = d->pendingIgnoreLists.cbegin(); it != d->pendingIgnoreLists.cend(); ++it)
        writeIgnoreList(storage, it.key(), it.value());
    writeIgnoreList(storage, d->defaultLanguage, currentIgnoreList());
    d->pendingIgnoreLists.clear();
    d->ignoreListEdited = false;
    storage.sync();
    d->modified = false;
}

bool SettingsImpl::modified() const
{
    return d->modified;
}

void SettingsImpl::setModified(bool modified)
{
    d->modified = modified;
    d->refreshPending = modified;
}

bool SettingsImpl::takeRefreshRequest()
{
    return std::exchange(d->refreshPending, false);
}

QString SettingsImpl::defaultLanguage() const
{
    return d->defaultLanguage;
}

bool SettingsImpl::setDefaultLanguage(const QString &lang)
{
    const QString previous = d->defaultLanguage;
    if (!d->loader->languages().contains(lang) || !d->change(d->defaultLanguage, lang))
        return false;

    // The ignore list in memory is always the default language's: the old
    // language keeps an unsaved edit of its own, and the new one brings its
    // stored list, or the edit it had before it was left.
    if (d->ignoreListEdited)
        d->pendingIgnoreLists.insert(previous, currentIgnoreList());
    d->ignoreListEdited = d->pendingIgnoreLists.contains(lang);
    replaceIgnoreList(d->ignoreListEdited ? d->pendingIgnoreLists.take(lang) : readIgnoreList(openStorage(), lang));

    d->loader->changed();
    return true;
}

QStringList SettingsImpl::preferredLanguages() const
{
    return d->preferredLanguages;
}

bool SettingsImpl::setPreferredLanguages(const QStringList &lang)
{
    return d->change(d->preferredLanguages, lang);
}

QString SettingsImpl::defaultClient() const
{
    return d->defaultClient;
}

bool SettingsImpl::setDefaultClient(const QString &client)
{
    // Accepted again when unchanged, so that callers can re-assert the choice.
    if (!d->loader->clients().contains(client))
        return false;
    d->defaultClient = client;
    d->markChanged();
    d->loader->changed();
    return true;
}

bool SettingsImpl::checkUppercase() const
{
    return d->checkUppercase;
}

bool SettingsImpl::setCheckUppercase(bool check)
{
    return d->change(d->checkUppercase, check);
}

bool SettingsImpl::skipRunTogether() const
{
    return d->skipRunTogether;
}

bool SettingsImpl::setSkipRunTogether(bool skip)
{
    return d->change(d->skipRunTogether, skip);
}

bool SettingsImpl::backgroundCheckerEnabled() const
{
    return d->backgroundCheckerEnabled;
}

bool SettingsImpl::setBackgroundCheckerEnabled(bool enable)
{
    return d->change(d->backgroundCheckerEnabled, enable);
}

bool SettingsImpl::checkerEnabledByDefault() const
{
    return d->checkerEnabledByDefault;
}

bool SettingsImpl::setCheckerEnabledByDefault(bool enable)
{
    return d->change(d->checkerEnabledByDefault, enable);
}

bool SettingsImpl::autodetectLanguage() const
{
    return d->autodetectLanguage;
}

bool SettingsImpl::setAutodetectLanguage(bool detect)
{
    return d->change(d->autodetectLanguage, detect);
}

QStringList SettingsImpl::currentIgnoreList() const
{
    return d->ignoreWords.keys();
}

bool SettingsImpl::setCurrentIgnoreList(const QStringList &ignores)
{
    const bool changed = replaceIgnoreList(ignores);
    d->ignoreListEdited = d->ignoreListEdited || changed;
    d->markChanged();
    return changed;
}

bool SettingsImpl::addWordToIgnore(const QString &word)
{
    if (d->ignoreWords.contains(word))
        return false;
    d->ignoreWords.insert(word, true);
    d->ignoreListEdited = true;
    d->markChanged();
    return true;
}

bool SettingsImpl::ignore(const QString &word) const
{
    return d->ignoreWords.contains(word);
}

int SettingsImpl::disablePercentageWordError() const
{
    return d->disablePercentageWordError;
}

int SettingsImpl::disableWordErrorCount() const
{
    return d->disableWordErrorCount;
}

bool SettingsImpl::replaceIgnoreList(const QStringList &ignores)
{
    QMap<QString, bool> words;
    for (const QString &word : ignores)
        words.insert(word, true);
    return std::exchange(d->ignoreWords, words) != words;
}

} // namespace Lexorn
