/*
 * Reads the language, ignored words and severity out of a JSON value and stores those that are
 * valid. Each key is handled on its own, so a bad value adds a message to the returned list
 * without keeping the other keys from taking effect. An undefined value, which is what a missing
 * key gives, changes nothing.
 */
#include "workspaceconfiguration.h"

#include "command.h"
#include "languagecodes.h"

#include <LexornCore/loader.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace {

struct SeverityName {
    WorkspaceConfiguration::Severity severity;
    const char *name;
};

const SeverityName severities[] = {
    {WorkspaceConfiguration::Error, "error"},
    {WorkspaceConfiguration::Warning, "warning"},
    {WorkspaceConfiguration::Information, "information"},
    {WorkspaceConfiguration::Hint, "hint"},
};

} // namespace

QStringList WorkspaceConfiguration::apply(const QJsonValue &settings)
{
    // Anything but an object becomes an empty one here, so no setting changes and no problem is
    // returned.
    QJsonObject object = settings.toObject();
    if (object.value(QStringLiteral("lexorn")).isObject())
        object = object.value(QStringLiteral("lexorn")).toObject();
    QStringList problems;

    const QJsonValue language = object.value(QStringLiteral("language"));
    if (language.isString() || language.isNull()) {
        // Null turns into an empty string, so null, "" and a string of spaces all clear the
        // language.
        const QString typed = language.toString().trimmed();
        if (typed.isEmpty()) {
            m_language.clear();
        } else {
            const QStringList available = Lexorn::Loader::openLoader()->languages();
            const LanguageCodes::Match match = LanguageCodes::resolve(typed, available);
            if (match.code.isEmpty())
                problems.append(Command::unknownLanguageMessage(typed, match, available.isEmpty()));
            else
                m_language = match.code;
        }
    } else if (!language.isUndefined()) {
        problems.append(tr("\"language\" takes a dictionary code"));
    }

    const QJsonValue ignore = object.value(QStringLiteral("ignore"));
    if (ignore.isArray()) {
        QSet<QString> words;
        for (const QJsonValue &word : ignore.toArray()) {
            if (word.isString())
                words.insert(word.toString());
        }
        // The new list replaces the old one instead of adding to it; entries that are not strings
        // are dropped without a message.
        m_ignored = words;
    } else if (ignore.isNull()) {
        m_ignored.clear();
    } else if (!ignore.isUndefined()) {
        problems.append(tr("\"ignore\" takes a list of words"));
    }

    const QJsonValue severity = object.value(QStringLiteral("severity"));
    if (!severity.isUndefined()) {
        bool known = false;
        for (const SeverityName &name : severities) {
            // A name or its number will do: "warning" and 2 are the same. A value of another type
            // gives an empty string and 0, which match no entry, so null is reported as a problem
            // here.
            if (severity.toString() == QLatin1String(name.name) || severity.toInt() == int(name.severity)) {
                m_severity = name.severity;
                known = true;
            }
        }
        if (!known)
            problems.append(tr("\"severity\" is one of error, warning, information and hint"));
    }
    return problems;
}
