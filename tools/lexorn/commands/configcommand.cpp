/*
 * Prints the settings as KEY=VALUE lines, or changes one of them and saves it. The type of the
 * value now stored under a key decides both how it is printed and how new text is parsed. Two keys
 * are handled apart from this, before the type is looked at: the ignore list and the default
 * language. A change goes through applyValue(), which alters the store in memory, and only then
 * does set() save it.
 */
#include "configcommand.h"

#include "defaultlanguage.h"
#include "languagecodes.h"

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>

#include <optional>

namespace {

using Lexorn::SettingsImpl;

// The comma separates items here and in splitList(), so an item cannot contain one itself.
QString joinList(const QStringList &list)
{
    return list.join(QLatin1Char(','));
}

// Spaces around items and empty items are dropped: "red, ,blue," gives "red" and "blue". The split
// skips only parts with no characters, so a part of spaces is removed after trimming, when it has
// become empty. An empty text gives an empty list.
QStringList splitList(const QString &value)
{
    QStringList items;
    for (const QString &item : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
        items.append(item.trimmed());
    items.removeAll(QString());
    return items;
}

// An empty result means the text is neither, which the caller must keep apart from false.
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

// Both limits are included: from 0 to 10, "0" and "10" are accepted, while "11", "-1" and "ten"
// give nothing. A number too large for int clears ok and is refused as well.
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

const QString ignoreKey = QStringLiteral("ignore");

QString shownValue(const SettingsImpl &store, const QString &key)
{
    if (key == ignoreKey)
        return joinList(store.currentIgnoreList());
    // Described rather than printed as stored, so that the user also sees which dictionary is used
    // in its place.
    if (key == QLatin1String("defaultLanguage"))
        return DefaultLanguage().describe();
    const QVariant value = store.optionValue(key);
    switch (value.userType()) {
    case QMetaType::Bool:
        return boolText(value.toBool());
    case QMetaType::QStringList:
        return joinList(value.toStringList());
    default:
        return value.toString();
    }
}

// Stores @p text as the value of @p key in memory; an error message, empty
// on success, and nothing changed on error.
QString applyValue(SettingsImpl &store, const Lexorn::Loader *loader, const QString &key, const QString &text)
{
    // The new list replaces the old one and is not added to it; an empty text clears it.
    if (key == ignoreKey) {
        store.setCurrentIgnoreList(splitList(text));
        return QString();
    }
    if (key == QLatin1String("defaultLanguage")) {
        const QStringList available = loader->languages();
        const LanguageCodes::Match match = LanguageCodes::resolve(text, available);
        // setDefaultLanguage() may return false for a code that is the default already, so the
        // second test accepts that case as a success.
        if (!match.code.isEmpty() && (store.setDefaultLanguage(match.code) || match.code == store.defaultLanguage()))
            return QString();
        return Command::unknownLanguageMessage(text, match, available.isEmpty());
    }
    // The present value is read only for its type, which the new text has to fit.
    const QVariant current = store.optionValue(key);
    switch (current.userType()) {
    case QMetaType::Bool: {
        const std::optional<bool> parsed = parseBool(text);
        if (!parsed)
            return ConfigCommand::tr("expected true or false, got \"%1\"").arg(text);
        store.setOptionValue(key, *parsed);
        return QString();
    }
    case QMetaType::Int: {
        // The upper limit depends on the key, and the error message repeats it to the user.
        const int maximum = SettingsImpl::optionMaximum(key);
        const std::optional<int> parsed = parseInt(text, 0, maximum);
        if (!parsed)
            return ConfigCommand::tr("expected a whole number from 0 to %1, got \"%2\"").arg(maximum).arg(text);
        store.setOptionValue(key, *parsed);
        return QString();
    }
    case QMetaType::QStringList:
        store.setOptionValue(key, splitList(text));
        return QString();
    default:
        // The backend: accepted also when unchanged, so a refusal is an unknown name.
        if (store.setOptionValue(key, text))
            return QString();
        return ConfigCommand::tr("unknown backend \"%1\"; available: %2")
            .arg(text, loader->clients().join(QStringLiteral(", ")));
    }
}

// The stored options, then the default language's ignore list.
QStringList knownKeys()
{
    // config prints its lines in this order, and set() accepts these same keys and no others.
    return SettingsImpl::optionKeys() << ignoreKey;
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
    // Exactly three arguments are accepted, so a value with spaces has to be quoted: "set ignore
    // red, blue" arrives as four and gets the usage message.
    if (arguments.size() == 3 && arguments.first() == QLatin1String("set"))
        return set(arguments.at(1), arguments.at(2));
    return fail(tr("usage: lexorn config [set KEY VALUE]"));
}

int ConfigCommand::show() const
{
    const SettingsImpl &store = *Lexorn::Loader::openLoader()->settings();
    for (const QString &key : knownKeys())
        out() << key << '=' << shown(shownValue(store, key)) << '\n';
    return Success;
}

int ConfigCommand::set(const QString &key, const QString &value) const
{
    const Lexorn::Loader *loader = Lexorn::Loader::openLoader();
    // A reference to the loader's own settings, so a change is in force in this process before it
    // is saved.
    SettingsImpl &store = *loader->settings();
    const QStringList known = knownKeys();
    // applyValue() relies on this test, because it treats a key whose value is not a bool, an int
    // or a list as the backend.
    if (!known.contains(key))
        return fail(tr("unknown setting \"%1\"; known: %2").arg(key, known.join(QStringLiteral(", "))));
    // A refused value returns before save() is reached, so the stored settings stay as they were.
    // When the store reports no change, nothing is written and the command still succeeds.
    const QString error = applyValue(store, loader, key, value);
    if (!error.isEmpty())
        return fail(tr("%1: %2").arg(key, error));
    // The store has said why, naming the file.
    if (store.modified() && !store.save())
        return fail(tr("the settings were not saved"));
    return Success;
}
