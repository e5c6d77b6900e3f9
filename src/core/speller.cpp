/*
 * Answers spell-checking calls by passing them to a dictionary obtained from the Loader, and hands
 * settings calls to the one SettingsImpl that Spellers share. Word operations first go through
 * ensureCurrent(), which takes a pending refresh request, empties the cache and looks the
 * dictionary up again. A setter changes the settings in memory and then saves; the save leaves the
 * refresh request standing, so the next word operation sees the new values. Without a dictionary,
 * words count as correct and additions are refused.
 */
#include "speller.h"

#include "lexorncore_debug_p.h"
#include "loader.h"
#include "loader_p.h"
#include "settingsimpl.h"
#include "spellerplugin.h"
#include "storagewatch_p.h"

#include <QtCore/QSharedPointer>

namespace Lexorn {

class SpellerPrivate
{
public:
    // Leaves the dictionary null; the copy constructor uses this and then fills it through copy().
    SpellerPrivate()
        : settings(Loader::openLoader()->settings())
    {
    }

    explicit SpellerPrivate(const QString &lang)
        : settings(Loader::openLoader()->settings())
        , requestedLanguage(lang)
    {
        refreshDictionary();
    }

    // A copy of a valid Speller asks for the language the other one is
    // served, so it does not follow later changes of the default language;
    // a copy of an invalid one keeps its request and its lack of a
    // dictionary, rather than falling back to the default language.
    void copy(SpellerPrivate &other)
    {
        // May also refresh the other Speller, so that its language is read from a current
        // dictionary.
        if (other.ensureCurrent()) {
            requestedLanguage = other.dictionary->language();
            refreshDictionary();
        } else {
            requestedLanguage = other.requestedLanguage;
            dictionary.reset();
        }
    }

    void refreshDictionary()
    {
        dictionary = Loader::openLoader()->cachedSpeller(requestedLanguage);
    }

    // Run before every word operation: the first Speller to see an accepted
    // settings change empties the shared cache and rebuilds its dictionary.
    bool ensureCurrent()
    {
        // Taking the request clears it, so it is served here at once. The cache is emptied before
        // the lookup, which could otherwise return a dictionary built under the old settings.
        if (settings->takeRefreshRequest()) {
            Loader::openLoader()->clearSpellerCache();
            refreshDictionary();
        }
        return !dictionary.isNull();
    }

    // A shared reference, so emptying the cache does not destroy a dictionary still held here.
    QSharedPointer<SpellerPlugin> dictionary;
    SettingsImpl *settings = nullptr;
    QString requestedLanguage;
};

namespace {

QMap<QString, QString> dictionaryMap(const QStringList &codes)
{
    const Loader *loader = Loader::openLoader();
    QMap<QString, QString> map;
    // Names are the keys, so of two codes with the same name only the later one stays.
    for (const QString &code : codes)
        map[loader->languageNameForCode(code)] = code;
    return map;
}

// The stored option behind each attribute, by its key in the store's table.
struct AttributeOption {
    Speller::Attribute attribute;
    const char *key;
};

constexpr AttributeOption attributeOptions[] = {
    {Speller::CheckUppercase, "checkUppercase"},
    {Speller::SkipRunTogether, "skipRunTogether"},
    {Speller::AutodetectLanguage, "autodetectLanguage"},
};

const AttributeOption *attributeOption(Speller::Attribute attribute)
{
    for (const AttributeOption &option : attributeOptions) {
        if (option.attribute == attribute)
            return &option;
    }
    return nullptr;
}

} // namespace

Speller::Speller(const QString &lang)
    : d(new SpellerPrivate(lang))
{
}

Speller::Speller(const Speller &other)
    : d(new SpellerPrivate)
{
    d->copy(*other.d);
}

Speller::~Speller()
{
    qCDebug(LEXORN_CORE_LOG) << "deleting" << this << "for" << d->requestedLanguage;
}

Speller &Speller::operator=(const Speller &other)
{
    if (&other != this)
        d->copy(*other.d);
    return *this;
}

void Speller::setLanguage(const QString &lang)
{
    d->requestedLanguage = lang;
    d->refreshDictionary();
}

QString Speller::language() const
{
    return d->ensureCurrent() ? d->dictionary->language() : QString();
}

// Looks only at the dictionary held now; unlike the word operations it leaves a pending refresh
// request untaken.
bool Speller::isValid() const
{
    return !d->dictionary.isNull();
}

bool Speller::isCorrect(const QString &word) const
{
    return d->ensureCurrent() ? d->dictionary->isCorrect(word) : true;
}

bool Speller::isMisspelled(const QString &word) const
{
    return d->ensureCurrent() ? d->dictionary->isMisspelled(word) : false;
}

QStringList Speller::suggest(const QString &word) const
{
    return d->ensureCurrent() ? d->dictionary->suggest(word) : QStringList();
}

// Without a dictionary the word passes, and suggestions keeps whatever the caller had in it.
bool Speller::checkAndSuggest(const QString &word, QStringList &suggestions) const
{
    return d->ensureCurrent() ? d->dictionary->checkAndSuggest(word, suggestions) : true;
}

bool Speller::storeReplacement(const QString &bad, const QString &good)
{
    // Lives until the function returns, so the write made in the return expression falls within
    // it.
    const StorageWatch::OwnWrites own(Loader::openLoader()->d->storageWatch);
    return d->ensureCurrent() && d->dictionary->storeReplacement(bad, good);
}

bool Speller::addToPersonal(const QString &word)
{
    const StorageWatch::OwnWrites own(Loader::openLoader()->d->storageWatch);
    return d->ensureCurrent() && Loader::openLoader()->addToPersonal(d->dictionary.data(), word);
}

bool Speller::addToSession(const QString &word)
{
    return d->ensureCurrent() && Loader::openLoader()->addToSession(d->dictionary.data(), word);
}

void Speller::save()
{
    if (d->settings)
        d->settings->save();
}

void Speller::restore()
{
    if (!d->settings)
        return;
    // restore() raises no refresh request, so the cache is emptied and the dictionary looked up
    // here, after the new values are in place.
    d->settings->restore();
    Loader::openLoader()->clearSpellerCache();
    d->refreshDictionary();
}

QString Speller::defaultLanguage() const
{
    return d->settings->defaultLanguage();
}

void Speller::setDefaultLanguage(const QString &lang)
{
    if (d->settings->setDefaultLanguage(lang))
        d->settings->save();
}

QString Speller::defaultClient() const
{
    return d->settings->defaultClient();
}

void Speller::setDefaultClient(const QString &client)
{
    // Accepted even when the client is unchanged, so this saves again, unlike
    // setDefaultLanguage().
    if (d->settings->setDefaultClient(client))
        d->settings->save();
}

void Speller::setAttribute(Attribute attr, bool b)
{
    // For example, CheckUppercase going from false to true finds the key "checkUppercase", whose
    // setter marks the settings modified; a successful save() then clears that mark but not the
    // refresh request, which the next isCorrect() takes.
    if (const AttributeOption *option = attributeOption(attr))
        d->settings->setOptionValue(QLatin1String(option->key), b);
    d->settings->save();
}

bool Speller::testAttribute(Attribute attr) const
{
    const AttributeOption *option = attributeOption(attr);
    return option && d->settings->optionValue(QLatin1String(option->key)).toBool();
}

QStringList Speller::availableBackends() const
{
    return Loader::openLoader()->clients();
}

QStringList Speller::availableLanguages() const
{
    return Loader::openLoader()->languages();
}

QStringList Speller::availableLanguageNames() const
{
    return Loader::openLoader()->languageNames();
}

QMap<QString, QString> Speller::availableDictionaries() const
{
    return dictionaryMap(Loader::openLoader()->languages());
}

QMap<QString, QString> Speller::preferredDictionaries() const
{
    return dictionaryMap(d->settings->preferredLanguages());
}

} // namespace Lexorn
