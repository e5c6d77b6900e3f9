#include "loader.h"

#include "client.h"
#include "lexorncore_debug_p.h"
#include "libraryfolder_p.h"
#include "loader_p.h"
#include "personalwordlists.h"
#include "settingsimpl.h"
#include "sharedwordlists.h"
#include "spellerplugin.h"
#include "storagewatch_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QPluginLoader>

#include <algorithm>

namespace Lexorn {

namespace {

// The plug-in folder below every Qt library path and below the build-time root.
QString backendFolderSuffix()
{
    return QStringLiteral("/" LEXORN_BACKEND_FOLDER "/");
}

// The nested pair has the shape QT_TRANSLATE_NOOP3 expands to: source text, then disambiguation.
struct Variant {
    const char *code;
    struct {
        const char *source;
        const char *comment;
    } englishName;
};

// Variant parts of dictionary codes such as "en_GB-ize", in look-up order.
constexpr Variant variantNames[] = {
    {"40", QT_TRANSLATE_NOOP3("Lexorn::Loader", "40", "dictionary variant")},
    {"60", QT_TRANSLATE_NOOP3("Lexorn::Loader", "60", "dictionary variant")},
    {"80", QT_TRANSLATE_NOOP3("Lexorn::Loader", "80", "dictionary variant")},
    {"ise", QT_TRANSLATE_NOOP3("Lexorn::Loader", "-ise suffixes", "dictionary variant")},
    {"ize", QT_TRANSLATE_NOOP3("Lexorn::Loader", "-ize suffixes", "dictionary variant")},
    {"ise-w_accents", QT_TRANSLATE_NOOP3("Lexorn::Loader", "-ise suffixes and with accents", "dictionary variant")},
    {"ise-wo_accents", QT_TRANSLATE_NOOP3("Lexorn::Loader", "-ise suffixes and without accents", "dictionary variant")},
    {"ize-w_accents", QT_TRANSLATE_NOOP3("Lexorn::Loader", "-ize suffixes and with accents", "dictionary variant")},
    {"ize-wo_accents", QT_TRANSLATE_NOOP3("Lexorn::Loader", "-ize suffixes and without accents", "dictionary variant")},
    {"lrg", QT_TRANSLATE_NOOP3("Lexorn::Loader", "large", "dictionary variant")},
    {"med", QT_TRANSLATE_NOOP3("Lexorn::Loader", "medium", "dictionary variant")},
    {"sml", QT_TRANSLATE_NOOP3("Lexorn::Loader", "small", "dictionary variant")},
    {"variant_0", QT_TRANSLATE_NOOP3("Lexorn::Loader", "variant 0", "dictionary variant")},
    {"variant_1", QT_TRANSLATE_NOOP3("Lexorn::Loader", "variant 1", "dictionary variant")},
    {"variant_2", QT_TRANSLATE_NOOP3("Lexorn::Loader", "variant 2", "dictionary variant")},
    {"wo_accents", QT_TRANSLATE_NOOP3("Lexorn::Loader", "without accents", "dictionary variant")},
    {"w_accents", QT_TRANSLATE_NOOP3("Lexorn::Loader", "with accents", "dictionary variant")},
    {"ye", QT_TRANSLATE_NOOP3("Lexorn::Loader", "with ye, modern russian", "dictionary variant")},
    {"yeyo", QT_TRANSLATE_NOOP3("Lexorn::Loader", "with yeyo, modern and old russian", "dictionary variant")},
    {"yo", QT_TRANSLATE_NOOP3("Lexorn::Loader", "with yo, old russian", "dictionary variant")},
    {"extended", QT_TRANSLATE_NOOP3("Lexorn::Loader", "extended", "dictionary variant")},
};

// What the default language and "C" are checked in where no dictionary
// serves them.
QString fallbackLanguage()
{
    return QStringLiteral("en_US");
}

// Compares the whole variant code, so "ise-w_accents" finds its own entry and not that of "ise".
QString variantDisplayName(const QString &variantCode)
{
    QByteArray english;
    for (const Variant &variant : variantNames) {
        if (variantCode == QLatin1String(variant.code)) {
            english = variant.englishName.source;
            break;
        }
    }
    // A code without an entry becomes its own display text, since translate() returns the source
    // when it finds no translation.
    if (english.isNull())
        english = variantCode.toLatin1();
    // Context and disambiguation must match those in the table, or the extracted translations are
    // not found.
    return QCoreApplication::translate("Lexorn::Loader", english.constData(), "dictionary variant");
}

// Calls @p action with every dictionary of @p dictionaries still alive that
// serves the code of @p dictionary, @p dictionary itself left out.
template<typename Action>
void forOthersOfItsCode(const QVector<QWeakPointer<SpellerPlugin>> &dictionaries, const SpellerPlugin *dictionary,
                        Action action)
{
    const QString code = dictionary->language();
    for (const QWeakPointer<SpellerPlugin> &held : dictionaries) {
        const QSharedPointer<SpellerPlugin> other = held.toStrongRef();
        if (other && other.data() != dictionary && other->language() == code)
            action(other.data());
    }
}

} // namespace

// Constructed by the first s_loader() call, so settings and plug-ins are not touched before a
// loader is needed.
Q_GLOBAL_STATIC(Loader, s_loader)

Loader *Loader::openLoader()
{
    if (s_loader.isDestroyed())
        return nullptr;
    return s_loader();
}

Loader::Loader()
    : d(new LoaderPrivate)
{
    // The category, and Qt's logging rules with it, must outlive the Loader,
    // which the exit handlers destroy: one made first in the destructor
    // would come after the rules are gone and log its debug message
    // whatever they say.
    LEXORN_CORE_LOG();
    d->settings = new SettingsImpl(this);
    loadPlugins();
    // Read again once the dictionaries are known: the ignore list is the one
    // of the language the default is checked in.
    d->settings->restore();
}

Loader::~Loader()
{
    qCDebug(LEXORN_CORE_LOG) << "Removing loader: " << this;
    // LoaderPrivate holds the settings as a raw pointer, so they are deleted by hand, while the
    // rest of d still exists. The clients are not deleted: the root object of a plug-in belongs to
    // its library.
    delete d->settings;
    d->settings = nullptr;
}

SettingsImpl *Loader::settings() const
{
    return d->settings;
}

QStringList Loader::clients() const
{
    return d->clientNames;
}

QStringList Loader::languages() const
{
    return d->clientsByLanguage.keys();
}

QStringList Loader::clientsForLanguage(const QString &language) const
{
    QStringList names;
    // An unknown code yields an empty vector here, hence an empty list, and value() adds no entry
    // to the index.
    for (const Client *client : d->clientsByLanguage.value(language))
        names.append(client->name());
    return names;
}

QVector<Client *> Loader::personalWordListClients() const
{
    QVector<Client *> offering;
    for (Client *client : d->clients) {
        // The cast asks the plug-in's root object for a second interface; the pointers returned
        // remain the property of the plug-ins.
        if (qobject_cast<PersonalWordLists *>(client))
            offering.append(client);
    }
    return offering;
}

QString Loader::wordListOf(const QString &language) const
{
    // The backend createSpeller() would ask first.
    const QVector<Client *> serving = d->clientsByLanguage.value(language);
    const QString preferred = d->settings->defaultClient();
    const auto chosen = std::find_if(serving.cbegin(), serving.cend(),
                                     [&](const Client *client) { return client->name() == preferred; });
    Client *client = chosen != serving.cend() ? *chosen : serving.value(0);
    const auto *lists = qobject_cast<SharedWordLists *>(client);
    const QString list = lists ? lists->wordListOf(language) : QString();
    return list.isEmpty() ? language : client->name() + QLatin1Char(':') + list;
}

QStringList Loader::languageNames() const
{
    // Comparing sizes is enough because loadPlugin() only adds codes and never removes one.
    if (d->languageNameCache.size() == d->clientsByLanguage.size())
        return d->languageNameCache;

    QStringList names;
    names.reserve(d->clientsByLanguage.size());
    for (auto it = d->clientsByLanguage.keyBegin(); it != d->clientsByLanguage.keyEnd(); ++it)
        names.append(languageNameForCode(*it));
    d->languageNameCache = names;
    return names;
}

QString Loader::languageNameForCode(const QString &langCode) const
{
    QString isoCode = langCode;
    QString variantName;
    // Splits at the first '-' only: "en_GB-ize-wo_accents" gives the locale "en_GB" and the
    // variant "ize-wo_accents".
    const int minusPos = langCode.indexOf(QLatin1Char('-'));
    if (minusPos >= 0) {
        isoCode = langCode.left(minusPos);
        variantName = variantDisplayName(langCode.mid(minusPos + 1));
    }

    const QLocale locale(isoCode);
    const QString country = locale.nativeCountryName();
    const QString lang = locale.nativeLanguageName();

    // With neither name known, the code left of the '-' is shown; with no country, the language
    // alone. The variant appears only beside a country.
    if (lang.isEmpty() && country.isEmpty())
        return isoCode;
    if (country.isEmpty())
        return lang;
    if (!variantName.isEmpty()) {
        // The multi-argument arg() substitutes in one pass, so a "%1" inside a name would not be
        // replaced again.
        return tr("%1 (%2) [%3]",
                  "dictionary name; %1 = language name, %2 = country name and %3 = language variant name")
            .arg(lang, country, variantName);
    }
    return tr("%1 (%2)", "dictionary name; %1 = language name, %2 = country name").arg(lang, country);
}

SpellerPlugin *Loader::createSpeller(const QString &language, const QString &client) const
{
    QString backend = client;
    const QString plang = language.isEmpty() ? d->settings->defaultLanguage() : language;

    const auto found = d->clientsByLanguage.constFind(plang);
    if (found == d->clientsByLanguage.constEnd()) {
        if (language.isEmpty() || language == QLatin1String("C")) {
            qCDebug(LEXORN_CORE_LOG) << "No language dictionaries for the language:" << plang
                                     << "trying to load en_US as default";
            return createSpeller(fallbackLanguage(), client);
        }
        qCWarning(LEXORN_CORE_LOG) << "No language dictionaries for the language:" << plang;
        Q_EMIT loadingDictionaryFailed(plang);
        return nullptr;
    }

    const QVector<Client *> candidates = *found;
    if (backend.isEmpty()) {
        backend = d->settings->defaultClient();
        const bool served =
            std::any_of(candidates.cbegin(), candidates.cend(), [&](const Client *c) { return c->name() == backend; });
        if (!backend.isEmpty() && !served) {
            qCWarning(LEXORN_CORE_LOG) << "Default client" << backend << "doesn't support language:" << plang;
            backend.clear();
        }
    }

    // The chosen backend is asked first; where it cannot make the dictionary
    // (its files vanished or cannot be read) the others serving the code
    // follow in order. An explicit client is a demand, so it has no stand-in.
    QVector<Client *> order;
    for (Client *candidate : candidates) {
        if (backend.isEmpty() || candidate->name() == backend) {
            order.append(candidate);
            break;
        }
    }
    if (order.isEmpty()) {
        qCWarning(LEXORN_CORE_LOG) << "The default client" << backend
                                   << "has no language dictionaries for the language:" << plang;
        return nullptr;
    }
    if (client.isEmpty()) {
        for (Client *candidate : candidates) {
            if (candidate != order.first())
                order.append(candidate);
        }
    }

    for (int i = 0; i < order.size(); ++i) {
        Client *candidate = order.at(i);
        if (SpellerPlugin *dict = candidate->createSpeller(plang)) {
            qCDebug(LEXORN_CORE_LOG) << "Using the" << candidate->name() << "plugin for language" << plang;
            return dict;
        }
        if (i + 1 < order.size())
            qCWarning(LEXORN_CORE_LOG) << "Lexorn: The" << candidate->name()
                                       << "plugin could not load the dictionary for language" << plang << "trying the"
                                       << order.at(i + 1)->name() << "plugin";
        else
            qCWarning(LEXORN_CORE_LOG) << "Lexorn: The" << candidate->name()
                                       << "plugin could not load the dictionary for language" << plang;
    }
    Q_EMIT loadingDictionaryFailed(plang);
    return nullptr;
}

QSharedPointer<SpellerPlugin> Loader::cachedSpeller(const QString &language)
{
    return takeSpeller(language, false);
}

QSharedPointer<SpellerPlugin> Loader::voteSpeller(const QString &language)
{
    return takeSpeller(language, true);
}

void Loader::keepSpeller(const QString &language)
{
    const auto found = d->spellerCache.find(language);
    if (found != d->spellerCache.end() && found->dictionary) {
        found->forVotesOnly = false;
        found->lastRequest = ++d->requests;
    }
}

void Loader::releaseVoteSpeller(const QString &language)
{
    const auto found = d->spellerCache.find(language);
    if (found != d->spellerCache.end() && found->dictionary && found->forVotesOnly) {
        found->dictionary.reset();
        d->held.removeOne(language);
    }
}

QSharedPointer<SpellerPlugin> Loader::takeSpeller(const QString &language, bool forVote)
{
    ++d->requests;
    LoaderPrivate::CachedDictionary *entry = &d->spellerCache[language];
    if (!entry->dictionary)
        entry->dictionary = entry->shared.toStrongRef();
    if (!entry->dictionary) {
        QSharedPointer<SpellerPlugin> created(createSpeller(language, QString()));
        if (created) {
            const QStringList words = d->sessionWords.value(created->language());
            for (const QString &word : words)
                created->addToSession(word);
            d->dictionaries.erase(std::remove_if(d->dictionaries.begin(), d->dictionaries.end(),
                                                 [](const QWeakPointer<SpellerPlugin> &held) { return held.isNull(); }),
                                  d->dictionaries.end());
            d->dictionaries.append(created);
        }
        // Looked up again: a slot of loadingDictionaryFailed may have used
        // the cache meanwhile, which can rehash it.
        entry = &d->spellerCache[language];
        if (!entry->dictionary) {
            entry->dictionary = created;
            entry->shared = created;
            entry->forVotesOnly = true;
        }
    }
    if (!entry->dictionary)
        return {};
    entry->forVotesOnly = entry->forVotesOnly && forVote;
    entry->lastRequest = d->requests;
    const QSharedPointer<SpellerPlugin> dictionary = entry->dictionary;
    // Memory grows only when a dictionary is made or taken back.
    if (!d->held.contains(language)) {
        d->held.append(language);
        releaseIdleSpellers();
    }
    return dictionary;
}

// Memory stays bounded by the languages in use: the cache lets go of a
// dictionary not asked for in a while, and of the least recently asked
// beyond a few: beyond a dozen of those in use, beyond two of those only
// identification asked for and that gave no answer. A Speller holding one
// keeps it alive, and the cache shares it again.
void Loader::releaseIdleSpellers()
{
    constexpr quint64 idleRequests = 4096;
    const auto release = [&](const QString &code) {
        d->spellerCache[code].dictionary.reset();
        d->held.removeOne(code);
    };
    for (const QString &code : QStringList(d->held)) {
        if (d->requests - d->spellerCache.value(code).lastRequest > idleRequests)
            release(code);
    }
    for (const bool forVotes : {false, true}) {
        const int limit = forVotes ? heldForVotes : heldInUse;
        for (;;) {
            QString oldest;
            int count = 0;
            for (const QString &code : qAsConst(d->held)) {
                const LoaderPrivate::CachedDictionary &entry = d->spellerCache[code];
                if (entry.forVotesOnly != forVotes)
                    continue;
                ++count;
                if (oldest.isNull() || entry.lastRequest < d->spellerCache[oldest].lastRequest)
                    oldest = code;
            }
            if (count <= limit)
                break;
            release(oldest);
        }
    }
}

bool Loader::addToSession(SpellerPlugin *dictionary, const QString &word)
{
    if (!dictionary->addToSession(word))
        return false;
    QStringList &words = d->sessionWords[dictionary->language()];
    if (!words.contains(word))
        words.append(word);
    forOthersOfItsCode(d->dictionaries, dictionary, [&word](SpellerPlugin *other) { other->addToSession(word); });
    Q_EMIT wordAccepted(dictionary->language(), word);
    return true;
}

bool Loader::addToPersonal(SpellerPlugin *dictionary, const QString &word)
{
    if (!dictionary->addToPersonal(word))
        return false;
    // The others read the personal list when they are made, not since: they
    // learn the word for their lifetime, and their successors from the list.
    forOthersOfItsCode(d->dictionaries, dictionary, [&word](SpellerPlugin *other) { other->addToSession(word); });
    Q_EMIT wordAccepted(dictionary->language(), word);
    return true;
}

void Loader::clearSpellerCache()
{
    d->spellerCache = {};
    d->held.clear();
}

void Loader::setStorageWatchInterval(int msec)
{
    if (!d->storageWatch) {
        if (msec <= 0)
            return;
        d->storageWatch = new StorageWatch(this);
        connect(d->storageWatch, &StorageWatch::changed, this, &Loader::storageWatchChanged);
    }
    d->storageWatch->setInterval(msec);
}

int Loader::storageWatchInterval() const
{
    return d->storageWatch ? d->storageWatch->interval() : 0;
}

void Loader::storageWatchChanged(bool settings)
{
    // Unsaved changes stay: the next save merges them with the stored ones.
    if (settings && !d->settings->modified())
        d->settings->restore();
    clearSpellerCache();
    Q_EMIT storageChanged();
}

void Loader::changed()
{
    // Merely announces the change; the cached dictionaries stay until clearSpellerCache() is
    // called.
    Q_EMIT configurationChanged();
}

QString Loader::defaultLanguageInUse(const QString &stored) const
{
    if (d->clientsByLanguage.contains(stored) || !d->clientsByLanguage.contains(fallbackLanguage()))
        return stored;
    return fallbackLanguage();
}

void Loader::loadPlugins()
{
    // The order of the roots is a precedence: loadPlugin() skips an interface identifier it has
    // already loaded, so the copy in the earlier root is used.
    QStringList roots = QCoreApplication::libraryPaths();
    // An install moved to another prefix keeps its backends beside the library.
    const QString folder = libraryFolder();
    if (!folder.isEmpty())
        roots.append(QDir::cleanPath(folder + QLatin1Char('/') + QStringLiteral(LEXORN_PLUGIN_ROOT_FROM_LIBRARY)));
    roots.append(QDir::cleanPath(QStringLiteral(LEXORN_PLUGIN_ROOT)));
    // The same folder can be reached by several routes; cleaned paths make such duplicates compare
    // equal.
    roots.removeDuplicates();
    for (const QString &root : qAsConst(roots)) {
        const QDir folder(root + backendFolderSuffix());
        if (!folder.exists())
            continue;
        const QStringList files = folder.entryList(QDir::Files);
        for (const QString &file : files)
            loadPlugin(folder.absoluteFilePath(file));
    }
    // Plug-ins that are not backends take identities too: only registered
    // backends count.
    if (d->clientNames.isEmpty())
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: No speller backends available!";
}

void Loader::loadPlugin(const QString &pluginPath)
{
    QPluginLoader plugin(pluginPath);
    // The metadata is readable without loading the library, so a duplicate is turned away before
    // any of its code runs.
    const QString id = plugin.metaData().value(QStringLiteral("IID")).toString();
    if (!id.isEmpty()) {
        if (d->loadedInterfaceIds.contains(id)) {
            qCDebug(LEXORN_CORE_LOG) << "Skipping already loaded" << pluginPath;
            return;
        }
        d->loadedInterfaceIds.insert(id);
    }

    if (!plugin.load()) {
        qCDebug(LEXORN_CORE_LOG) << "Lexorn: Unable to load plugin" << pluginPath << "Error:" << plugin.errorString();
        // Releases the identifier, so that another copy in a later folder still gets its chance.
        d->loadedInterfaceIds.remove(id);
        return;
    }

    // The client outlives the local QPluginLoader, whose destructor does not unload the library.
    Client *client = qobject_cast<Client *>(plugin.instance());
    if (!client) {
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Invalid plugin loaded" << pluginPath;
        plugin.unload();
        return;
    }

    const QStringList codes = client->languages();
    // A backend is registered even if it serves no language, and then still counts as available.
    d->clientNames.append(client->name());
    d->clients.append(client);
    for (const QString &code : codes) {
        QVector<Client *> &serving = d->clientsByLanguage[code];
        if (serving.isEmpty())
            serving.append(client);
        else if (client->reliability() >= serving.first()->reliability())
            serving.prepend(client);
        else
            serving.append(client);
    }
}

} // namespace Lexorn
