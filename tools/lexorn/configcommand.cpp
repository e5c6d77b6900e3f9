/*
 * Shows and changes the stored settings through one table, built by settings(), whose entries pair
 * a key with a function that shows the value and one that applies a new one. show() prints every
 * entry, while set() looks for the entry with the given key, applies the text to the loader's
 * store and saves the store if it was modified. The two threshold entries go another way and write
 * their value through QSettings themselves. A new setting needs only another entry in the table.
 */
#include "configcommand.h"

#include "defaultlanguage.h"
#include "languagecodes.h"

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

#include <functional>
#include <optional>

namespace {

using Lexorn::SettingsImpl;

QString joinList(const QStringList &list)
{
    return list.join(QLatin1Char(','));
}

// Blank items are removed after trimming, because SkipEmptyParts keeps them: "a, ,b" splits into
// "a", " " and "b" and ends as "a" and "b". An empty value gives an empty list, which is how a
// list setting is cleared.
QStringList splitList(const QString &value)
{
    QStringList items;
    for (const QString &item : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
        items.append(item.trimmed());
    items.removeAll(QString());
    return items;
}

// Gives nothing for any other word, so that a mistyped value can be told apart from false.
std::optional<bool> parseBool(const QString &value)
{
    const QString lower = value.toLower();
    if (lower == QLatin1String("true") || lower == QLatin1String("yes") || lower == QLatin1String("on")
        || lower == QLatin1String("1"))
        return true;
    if (lower == QLatin1String("false") || lower == QLatin1String("no") || lower == QLatin1String("off")
        || lower == QLatin1String("0"))
        return false;
    return std::nullopt;
}

// Both bounds are allowed. With 0 and 100, "0" and "100" pass, while "101" fails the range and
// "5%" fails the conversion, as does a number too large for an int.
std::optional<int> parseInt(const QString &value, int minimum, int maximum)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < minimum || number > maximum)
        return std::nullopt;
    return number;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// One stored setting as the tool shows and changes it. apply() returns an
// error message, empty on success; it runs before anything is written.
struct Setting {
    QString key;
    std::function<QString(const SettingsImpl &)> show;
    std::function<QString(SettingsImpl &, const QString &)> apply;
};

// The member pointers are called on whichever store is passed in. A value that cannot be parsed
// returns its message before the setter is called and leaves the store unchanged.
Setting boolSetting(const char *key, bool (SettingsImpl::*get)() const, bool (SettingsImpl::*set)(bool))
{
    return {QLatin1String(key), [get](const SettingsImpl &s) { return boolText((s.*get)()); },
            [set](SettingsImpl &s, const QString &value) {
                const std::optional<bool> parsed = parseBool(value);
                if (!parsed)
                    return ConfigCommand::tr("expected true or false, got \"%1\"").arg(value);
                (s.*set)(*parsed);
                return QString();
            }};
}

// Writes one of the keys the store only reads; the store has checked the file
// when it read it, and QSettings reports what went wrong.
QString storeThreshold(const QString &key, int value)
{
    // Where QSettings keeps it; asking QSettings would read a FIFO there.
    const QString fileName =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Orvel/Lexorn.conf");
    // A path where nothing exists passes, since QSettings can create the file. Anything that does
    // exist must be a regular file or a link to one.
    if (QFileInfo::exists(fileName) && !QFileInfo(fileName).isFile())
        return ConfigCommand::tr("the settings file %1 is not a regular file").arg(fileName);
    QSettings storage(QStringLiteral("Orvel"), QStringLiteral("Lexorn"));
    storage.setValue(key, value);
    // setValue() may leave the value in memory only. sync() writes it out, and has to come before
    // status() for a failed write to show there.
    storage.sync();
    if (storage.status() != QSettings::NoError)
        return ConfigCommand::tr("cannot write the settings file %1").arg(fileName);
    return QString();
}

// The as-you-type thresholds are read by the store but written only here.
Setting thresholdSetting(const char *key, int (SettingsImpl::*get)() const, int maximum)
{
    // The second lambda keeps the key as a pointer and not as a copy of the text, so the key must
    // outlive the setting, as a string literal does.
    return {
        QLatin1String(key), [get](const SettingsImpl &s) { return QString::number((s.*get)()); },
        [key, maximum](SettingsImpl &, const QString &value) {
            const std::optional<int> parsed = parseInt(value, 0, maximum);
            if (!parsed)
                return ConfigCommand::tr("expected a whole number from 0 to %1, got \"%2\"").arg(maximum).arg(value);
            // The store passed in is not touched, so this change does not depend on the save in
            // ConfigCommand::set().
            return storeThreshold(QLatin1String(key), *parsed);
        }};
}

// The order of the entries is the order in which they are printed. Two of them capture the loader,
// which therefore has to outlive the list.
QList<Setting> settings(const Lexorn::Loader *loader)
{
    return {
        {QStringLiteral("defaultClient"), [](const SettingsImpl &s) { return s.defaultClient(); },
         [loader](SettingsImpl &s, const QString &value) {
             if (s.setDefaultClient(value))
                 return QString();
             return ConfigCommand::tr("unknown backend \"%1\"; available: %2")
                 .arg(value, loader->clients().join(QStringLiteral(", ")));
         }},
        {QStringLiteral("defaultLanguage"), [](const SettingsImpl &) { return DefaultLanguage().describe(); },
         [loader](SettingsImpl &s, const QString &value) {
             const QStringList available = loader->languages();
             const LanguageCodes::Match match = LanguageCodes::resolve(value, available);
             // A false return from the setter is accepted when the store already has this code, so
             // choosing the current default again is no error. An unknown or ambiguous value has
             // an empty match.code and goes straight to the message.
             if (!match.code.isEmpty() && (s.setDefaultLanguage(match.code) || match.code == s.defaultLanguage()))
                 return QString();
             return Command::unknownLanguageMessage(value, match, available.isEmpty());
         }},
        {QStringLiteral("preferredLanguages"), [](const SettingsImpl &s) { return joinList(s.preferredLanguages()); },
         [](SettingsImpl &s, const QString &value) {
             // The codes are passed on as typed, without being compared with the available
             // dictionaries.
             s.setPreferredLanguages(splitList(value));
             return QString();
         }},
        boolSetting("checkUppercase", &SettingsImpl::checkUppercase, &SettingsImpl::setCheckUppercase),
        boolSetting("skipRunTogether", &SettingsImpl::skipRunTogether, &SettingsImpl::setSkipRunTogether),
        boolSetting("backgroundCheckerEnabled", &SettingsImpl::backgroundCheckerEnabled,
                    &SettingsImpl::setBackgroundCheckerEnabled),
        boolSetting("checkerEnabledByDefault", &SettingsImpl::checkerEnabledByDefault,
                    &SettingsImpl::setCheckerEnabledByDefault),
        boolSetting("autodetectLanguage", &SettingsImpl::autodetectLanguage, &SettingsImpl::setAutodetectLanguage),
        thresholdSetting("Lexorn_AsYouTypeDisablePercentage", &SettingsImpl::disablePercentageWordError, 100),
        thresholdSetting("Lexorn_AsYouTypeDisableWordCount", &SettingsImpl::disableWordErrorCount, 1000000),
        {QStringLiteral("ignore"), [](const SettingsImpl &s) { return joinList(s.currentIgnoreList()); },
         [](SettingsImpl &s, const QString &value) {
             s.setCurrentIgnoreList(splitList(value));
             return QString();
         }},
    };
}

} // namespace

QString ConfigCommand::name() const
{
    return QStringLiteral("config");
}

QString ConfigCommand::summary() const
{
    return tr("Shows the stored settings, or with \"set KEY VALUE\" changes one of them. "
              "Lists are separated by commas; \"ignore\" is the default language's ignore list.");
}

void ConfigCommand::setUpParser(QCommandLineParser &parser)
{
    parser.addPositionalArgument(QStringLiteral("set"), tr("Change a setting."), tr("[set KEY VALUE]"));
}

int ConfigCommand::run(const QCommandLineParser &parser)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return show();
    // The value has to be a single argument: "set ignore a,b" has three arguments and is accepted,
    // whereas "set ignore a, b" has four unless quoted and gets the usage message.
    if (arguments.size() == 3 && arguments.first() == QLatin1String("set"))
        return set(arguments.at(1), arguments.at(2));
    return fail(tr("usage: lexorn config [set KEY VALUE]"));
}

int ConfigCommand::show() const
{
    const Lexorn::Loader *loader = Lexorn::Loader::openLoader();
    const SettingsImpl &store = *loader->settings();
    for (const Setting &setting : settings(loader))
        out() << setting.key << '=' << setting.show(store) << '\n';
    return Success;
}

int ConfigCommand::set(const QString &key, const QString &value) const
{
    const Lexorn::Loader *loader = Lexorn::Loader::openLoader();
    SettingsImpl &store = *loader->settings();
    const QList<Setting> known = settings(loader);
    for (const Setting &setting : known) {
        if (setting.key != key)
            continue;
        // A refused value returns before save() is reached. When the store reports no
        // modification, nothing is saved and the command still succeeds.
        const QString error = setting.apply(store, value);
        if (!error.isEmpty())
            return fail(tr("%1: %2").arg(key, error));
        // The store has said why, naming the file.
        if (store.modified() && !store.save())
            return fail(tr("the settings were not saved"));
        return Success;
    }
    // Reached only when no key matched. Keys are compared exactly, so "Ignore" does not find
    // "ignore" and gets the list of known keys.
    QStringList keys;
    for (const Setting &setting : known)
        keys.append(setting.key);
    return fail(tr("unknown setting \"%1\"; known: %2").arg(key, keys.join(QStringLiteral(", "))));
}
