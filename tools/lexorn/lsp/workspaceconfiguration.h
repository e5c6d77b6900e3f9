#ifndef LEXORN_TOOL_WORKSPACECONFIGURATION_H
#define LEXORN_TOOL_WORKSPACECONFIGURATION_H

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonValue>
#include <QtCore/QSet>
#include <QtCore/QStringList>

// What a workspace sets for the server, in initializationOptions or in the
// settings of workspace/didChangeConfiguration, as they stand or under a
// "lexorn" key: "language" (a dictionary code; checking in it turns
// language detection off), "ignore" (words never reported) and "severity"
// ("error", "warning", "information" or "hint"). A key left out keeps
// its value.
class WorkspaceConfiguration
{
    Q_DECLARE_TR_FUNCTIONS(WorkspaceConfiguration)
public:
    // The protocol's DiagnosticSeverity.
    enum Severity {
        Error = 1,
        Warning = 2,
        Information = 3,
        Hint = 4,
    };

    // Takes what @p settings set; returns what was wrong in them, each
    // wrong value left as it was.
    QStringList apply(const QJsonValue &settings);

    // The dictionary code, empty for the stored default language and
    // detection as the stored settings have it.
    QString language() const
    {
        return m_language;
    }
    QSet<QString> ignoredWords() const
    {
        return m_ignored;
    }
    Severity severity() const
    {
        return m_severity;
    }

private:
    QString m_language;
    QSet<QString> m_ignored;
    Severity m_severity = Information;
};

#endif
