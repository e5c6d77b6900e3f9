#include "settingsimpl.h"

#include "loader.h"
#include "loader_p.h"
#include "qtcompat_p.h"
#include "settings.h"
#include "settingsfile_p.h"

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QSettings>

#include <algorithm>
#include <utility>
#include <variant>

namespace Lexorn {

namespace {

QString ignoreKey(const QString &language)
{
    return QStringLiteral("ignore_%1").arg(language);
}

QStringList readIgnoreList(const QSettings &storage, const QString &language)
{
    return storage.value(ignoreKey(language), Settings::defaultIgnoreList()).toStringList();
}

// What storage holds now, with the words this process added to or removed
// from the list as it read it: the words other processes added or removed
// meanwhile stay as they left them.
QStringList mergedIgnoreList(const QStringList &stored, const QStringList &asRead, const QStringList &edited)
{
    const QSet<QString> before(asRead.cbegin(), asRead.cend());
    const QSet<QString> after(edited.cbegin(), edited.cend());
    QSet<QString> words(stored.cbegin(), stored.cend());
    words.subtract(before - after);
    words.unite(after - before);
    QStringList merged(words.cbegin(), words.cend());
    std::sort(merged.begin(), merged.end());
    return merged;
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
    // The list ignoreWords was read as, to which save() applies the edits.
    QStringList ignoreListAsRead;
    struct IgnoreListEdit {
        QStringList asRead;
        QStringList words;
    };
    // Unsaved edits of the lists of languages that were the default before,
    // which save() writes under their own keys.
    QMap<QString, IgnoreListEdit> pendingIgnoreLists;
    // What restore() found wrong with the file last time, so that a broken
    // file is reported once and not at every restore().
    SettingsFile::Problem reportedProblem = SettingsFile::Problem::None;
    // The options as storage held them when last read or saved: save()
    // writes only those this process changed, so that it keeps what other
    // processes wrote meanwhile.
    QVector<QPair<QString, QVariant>> savedOptions;

    // One row per stored option: its key, its field, its value when storage
    // has none, its setter and, for whole numbers, its largest value.
    // restore(), save() and the option members go by these rows only.
    struct StoredOption {
        const char *key;
        std::variant<QString SettingsImplPrivate::*, QStringList SettingsImplPrivate::*, bool SettingsImplPrivate::*,
                     int SettingsImplPrivate::*>
            field;
        QVariant (*defaultValue)();
        bool (*set)(SettingsImpl &settings, const QVariant &value);
        int maximum;
    };
    static const StoredOption storedOptions[];
    static const StoredOption *storedOption(const QString &key);

    QVariant value(const StoredOption &option) const
    {
        return std::visit([this](auto field) { return QVariant::fromValue(this->*field); }, option.field);
    }

    void setValue(const StoredOption &option, const QVariant &value)
    {
        std::visit(
            [this, &value](auto field) {
                using Type = std::decay_t<decltype(this->*field)>;
                this->*field = value.value<Type>();
            },
            option.field);
    }

    // The options save() writes, in the order it writes them.
    QVector<QPair<QString, QVariant>> options() const;

    void markChanged()
    {
        modified = true;
        refreshPending = true;
    }

    // The ignore list in memory is the one of the language the default is
    // checked in, not of a stored code no dictionary serves: the list the
    // user edits is the one the checks use.
    QString ignoreListLanguage() const
    {
        return loader->defaultLanguageInUse(defaultLanguage);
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

// The defaults are the Settings object's, so that the two never disagree;
// the as-you-type thresholds belong to the store alone. save() writes only
// what changed, so the thresholds are written only when set.
const SettingsImplPrivate::StoredOption SettingsImplPrivate::storedOptions[] = {
    {"defaultClient", &SettingsImplPrivate::defaultClient, [] { return QVariant(QString()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setDefaultClient(v.toString()); }, 0},
    {"defaultLanguage", &SettingsImplPrivate::defaultLanguage,
     [] { return QVariant(Settings::defaultDefaultLanguage()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setDefaultLanguage(v.toString()); }, 0},
    {"preferredLanguages", &SettingsImplPrivate::preferredLanguages,
     [] { return QVariant(Settings::defaultPreferredLanguages()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setPreferredLanguages(v.toStringList()); }, 0},
    {"checkUppercase", &SettingsImplPrivate::checkUppercase, [] { return QVariant(!Settings::defaultSkipUppercase()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setCheckUppercase(v.toBool()); }, 0},
    {"skipRunTogether", &SettingsImplPrivate::skipRunTogether,
     [] { return QVariant(Settings::defauktSkipRunTogether()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setSkipRunTogether(v.toBool()); }, 0},
    {"backgroundCheckerEnabled", &SettingsImplPrivate::backgroundCheckerEnabled,
     [] { return QVariant(Settings::defaultBackgroundCheckerEnabled()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setBackgroundCheckerEnabled(v.toBool()); }, 0},
    {"checkerEnabledByDefault", &SettingsImplPrivate::checkerEnabledByDefault,
     [] { return QVariant(Settings::defaultCheckerEnabledByDefault()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setCheckerEnabledByDefault(v.toBool()); }, 0},
    {"autodetectLanguage", &SettingsImplPrivate::autodetectLanguage,
     [] { return QVariant(Settings::defaultAutodetectLanguage()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setAutodetectLanguage(v.toBool()); }, 0},
    {"Lexorn_AsYouTypeDisablePercentage", &SettingsImplPrivate::disablePercentageWordError, [] { return QVariant(90); },
     [](SettingsImpl &s, const QVariant &v) { return s.setDisablePercentageWordError(v.toInt()); }, 100},
    {"Lexorn_AsYouTypeDisableWordCount", &SettingsImplPrivate::disableWordErrorCount, [] { return QVariant(100); },
     [](SettingsImpl &s, const QVariant &v) { return s.setDisableWordErrorCount(v.toInt()); }, 1000000},
};

const SettingsImplPrivate::StoredOption *SettingsImplPrivate::storedOption(const QString &key)
{
    for (const StoredOption &option : storedOptions) {
        if (key == QLatin1String(option.key))
            return &option;
    }
    return nullptr;
}

QVector<QPair<QString, QVariant>> SettingsImplPrivate::options() const
{
    QVector<QPair<QString, QVariant>> written;
    for (const StoredOption &option : storedOptions)
        written.append({QLatin1String(option.key), value(option)});
    return written;
}

SettingsImpl::SettingsImpl(Loader *loader)
    : d(new SettingsImplPrivate)
{
    d->loader = loader;
    d->modified = false;
    restore();
}

SettingsImpl::~SettingsImpl() = default;

QString SettingsImpl::storageFile()
{
    return SettingsFile::path();
}

void SettingsImpl::restore()
{
    SettingsFile file;
    const QSettings &storage = file.settings();
    for (const SettingsImplPrivate::StoredOption &option : SettingsImplPrivate::storedOptions)
        d->setValue(option, storage.value(QLatin1String(option.key), option.defaultValue()));
    const QString listLanguage = d->ignoreListLanguage();
    d->ignoreListAsRead = readIgnoreList(storage, listLanguage);
    // A list kept under the stored code before that code was resolved moves
    // to the code in use with the next save.
    const QString unresolvedKey = ignoreKey(d->defaultLanguage);
    d->ignoreListEdited = listLanguage != d->defaultLanguage && !storage.contains(ignoreKey(listLanguage))
        && storage.contains(unresolvedKey);
    replaceIgnoreList(d->ignoreListEdited ? storage.value(unresolvedKey).toStringList() : d->ignoreListAsRead);
    d->pendingIgnoreLists.clear();

    // QSettings quietly gives the defaults for whatever it could not read.
    file.reportProblem(d->reportedProblem);
    d->savedOptions = d->options();
}

bool SettingsImpl::save()
{
    SettingsFile file(d->loader->d->storageWatch);
    if (!file.isWritable())
        return false;
    QSettings &storage = file.settings();
    const QVector<QPair<QString, QVariant>> options = d->options();
    for (int i = 0; i < options.size(); ++i) {
        if (i >= d->savedOptions.size() || options.at(i).second != d->savedOptions.at(i).second)
            storage.setValue(options.at(i).first, options.at(i).second);
    }

    for (auto it = d->pendingIgnoreLists.cbegin(); it != d->pendingIgnoreLists.cend(); ++it)
        writeIgnoreList(storage, it.key(), mergedIgnoreList(readIgnoreList(storage, it.key()), it->asRead, it->words));
    const QString listLanguage = d->ignoreListLanguage();
    QStringList ignoreList;
    if (d->ignoreListEdited) {
        ignoreList = mergedIgnoreList(readIgnoreList(storage, listLanguage), d->ignoreListAsRead, currentIgnoreList());
        writeIgnoreList(storage, listLanguage, ignoreList);
    }

    if (!file.commit())
        return false;

    d->savedOptions = options;
    d->pendingIgnoreLists.clear();
    if (d->ignoreListEdited) {
        replaceIgnoreList(ignoreList);
        // An empty list is stored as no key, which reads as the built-in list.
        d->ignoreListAsRead = readIgnoreList(storage, listLanguage);
    }
    d->ignoreListEdited = false;
    d->modified = false;
    return true;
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
    const QString previous = d->ignoreListLanguage();
    if (!d->loader->languages().contains(lang) || !d->change(d->defaultLanguage, lang))
        return false;
    if (lang == previous) {
        d->loader->changed();
        return true;
    }

    // The ignore list in memory is always the default language's: the old
    // language keeps an unsaved edit of its own, and the new one brings its
    // stored list, or the edit it had before it was left.
    if (d->ignoreListEdited)
        d->pendingIgnoreLists.insert(previous, {d->ignoreListAsRead, currentIgnoreList()});
    d->ignoreListEdited = d->pendingIgnoreLists.contains(lang);
    if (d->ignoreListEdited) {
        const SettingsImplPrivate::IgnoreListEdit edit = d->pendingIgnoreLists.take(lang);
        d->ignoreListAsRead = edit.asRead;
        replaceIgnoreList(edit.words);
    } else {
        d->ignoreListAsRead = readIgnoreList(SettingsFile().settings(), lang);
        replaceIgnoreList(d->ignoreListAsRead);
    }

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

bool SettingsImpl::setDisablePercentageWordError(int percentage)
{
    const SettingsImplPrivate::StoredOption *option =
        SettingsImplPrivate::storedOption(QStringLiteral("Lexorn_AsYouTypeDisablePercentage"));
    return percentage >= 0 && percentage <= option->maximum && d->change(d->disablePercentageWordError, percentage);
}

int SettingsImpl::disableWordErrorCount() const
{
    return d->disableWordErrorCount;
}

bool SettingsImpl::setDisableWordErrorCount(int count)
{
    const SettingsImplPrivate::StoredOption *option =
        SettingsImplPrivate::storedOption(QStringLiteral("Lexorn_AsYouTypeDisableWordCount"));
    return count >= 0 && count <= option->maximum && d->change(d->disableWordErrorCount, count);
}

QStringList SettingsImpl::optionKeys()
{
    QStringList keys;
    for (const SettingsImplPrivate::StoredOption &option : SettingsImplPrivate::storedOptions)
        keys.append(QLatin1String(option.key));
    return keys;
}

QVariant SettingsImpl::defaultOptionValue(const QString &key)
{
    const SettingsImplPrivate::StoredOption *option = SettingsImplPrivate::storedOption(key);
    return option ? option->defaultValue() : QVariant();
}

int SettingsImpl::optionMaximum(const QString &key)
{
    const SettingsImplPrivate::StoredOption *option = SettingsImplPrivate::storedOption(key);
    return option ? option->maximum : 0;
}

QVariant SettingsImpl::optionValue(const QString &key) const
{
    const SettingsImplPrivate::StoredOption *option = SettingsImplPrivate::storedOption(key);
    return option ? d->value(*option) : QVariant();
}

bool SettingsImpl::setOptionValue(const QString &key, const QVariant &value)
{
    const SettingsImplPrivate::StoredOption *option = SettingsImplPrivate::storedOption(key);
    return option && option->set(*this, value);
}

bool SettingsImpl::replaceIgnoreList(const QStringList &ignores)
{
    QMap<QString, bool> words;
    for (const QString &word : ignores)
        words.insert(word, true);
    return std::exchange(d->ignoreWords, words) != words;
}

} // namespace Lexorn
