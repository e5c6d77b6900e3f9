#ifndef LEXORN_TOOL_LANGUAGESERVER_H
#define LEXORN_TOOL_LANGUAGESERVER_H

#include "checkeddocument.h"
#include "connection.h"
#include "paragraphchecker.h"
#include "workspaceconfiguration.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <map>
#include <memory>

// The Language Server Protocol's side of "lexorn lsp": the documents the
// client opened, checked as the client edits them, their diagnostics, and
// the quick fixes for their misspellings.
class LanguageServer : public QObject
{
    Q_OBJECT
public:
    // The names of the commands of the quick fixes.
    static const QString addToDictionaryCommand;
    static const QString ignoreInSessionCommand;

    LanguageServer(int input, int output, QObject *parent = nullptr);

    // The exit status the protocol asks for: 0 after shutdown, 1 otherwise.
    int exitStatus() const;

Q_SIGNALS:
    void finished();

private:
    using Handler = void (LanguageServer::*)(const QJsonValue &id, const QJsonObject &params);
    struct Method {
        const char *name;
        Handler handler;
        bool request;
    };
    static const Method methods[];

    void handle(const QJsonObject &message);

    void initialize(const QJsonValue &id, const QJsonObject &params);
    void initialized(const QJsonValue &id, const QJsonObject &params);
    void shutdown(const QJsonValue &id, const QJsonObject &params);
    void exit(const QJsonValue &id, const QJsonObject &params);
    void didOpen(const QJsonValue &id, const QJsonObject &params);
    void didChange(const QJsonValue &id, const QJsonObject &params);
    void didClose(const QJsonValue &id, const QJsonObject &params);
    void didChangeConfiguration(const QJsonValue &id, const QJsonObject &params);
    void codeAction(const QJsonValue &id, const QJsonObject &params);
    void executeCommand(const QJsonValue &id, const QJsonObject &params);
    void setTrace(const QJsonValue &id, const QJsonObject &params);

    // Reports a notification that cannot be carried out, which has no answer.
    void logError(const QString &message);
    void showWarnings(const QStringList &problems);

    CheckedDocument *documentOf(const QJsonObject &params, QString *uri);
    // A change of the document or of the checks: diagnostics follow after
    // the debounce.
    void scheduleCheck(const QString &uri);
    void checkScheduled();
    bool nextJob(ParagraphChecker::Job *job);
    void paragraphChecked(const ParagraphChecker::Job &job, const QVector<Misspelling> &found);
    void publish(const QString &uri, const CheckedDocument &document);
    // Every document is checked again, with the speller made anew.
    void recheckAll();
    // A word became correct: its findings go, every document is published.
    void wordAccepted(const QString &word);

    // A diagnostic as last published, written out, where its finding stood.
    struct Published {
        int line;
        int start;
        int end;
        QString word;
        QString language;
        QByteArray json;
    };

    QJsonObject rangeOf(const TextDocument &document, int offset, int length) const;
    QByteArray diagnosticJson(TextDocument::Position start, TextDocument::Position end,
                              const CheckedDocument::Finding &finding) const;
    QStringList suggestionsFor(const CheckedDocument::Finding &finding);

    Connection m_connection;
    ParagraphChecker m_checker;
    // Ordered by URI, so that every walk over them goes the same way.
    std::map<QString, std::unique_ptr<CheckedDocument>> m_documents;
    // Documents to filter again when the debounce ends, in the order edited.
    QStringList m_changed;
    QTimer m_debounce;
    QElapsedTimer m_lastCheck;
    // The diagnostics last published for each document, in text order:
    // after an edit most stand where they stood, and a large document has
    // thousands.
    QHash<QString, QVector<Published>> m_published;
    // Raised when the checks change (settings, word lists, configuration),
    // so that findings made before do not count as current.
    int m_generation = 0;
    WorkspaceConfiguration m_configuration;
    TextDocument::Encoding m_encoding = TextDocument::Utf16;
    // By language and word, until the checks change.
    QHash<QPair<QString, QString>, QStringList> m_suggestions;
    // Words added or ignored since the checks last changed.
    QSet<QString> m_accepted;
    // The protocol's trace setting: anything but "off" has each publication
    // say, in $/logTrace, how much was checked for it.
    QString m_trace = QStringLiteral("off");
    bool m_initialized = false;
    bool m_shutDown = false;
};

#endif
