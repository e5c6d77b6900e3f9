/*
 * Speaks the Language Server Protocol: handle() checks each message and passes it through the
 * methods table to its handler. Opening or changing a document puts it in m_changed;
 * checkScheduled() later refreshes it, nextJob() feeds its pending paragraphs to the checker, and
 * paragraphChecked() stores the results and publishes once none are left. m_generation marks the
 * settings and word lists a result was made with, and recheckAll() raises it to have everything
 * checked again. Documents in m_changed are neither handed to the checker nor published, as their
 * paragraphs lag behind their text.
 */
#include "languageserver.h"

#include "homefolder_p.h"

#include <LexornCore/loader.h>
#include <LexornCore/speller.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <algorithm>
#include <limits>

namespace {

// Changes that come within this time of the last check wait for its end
// and are checked together: an editor sends a multi-cursor edit or a
// replacement as several messages at once. A change after a pause is
// checked as soon as the messages already read are handled.
constexpr int debounceMs = 10;
// Another process's change to the word lists or settings is seen within
// this time and the recheck it needs.
constexpr int storageWatchMs = 500;
constexpr int suggestionCount = 5;

// The protocol's MessageType.
enum MessageType {
    ErrorMessage = 1,
    WarningMessage = 2,
};

struct EncodingName {
    TextDocument::Encoding encoding;
    const char *name;
};

// Read both ways: chooseEncoding() goes from name to encoding, nameOf() back. The order here sets
// no preference, as the client's list decides that.
const EncodingName encodings[] = {
    {TextDocument::Utf8, "utf-8"},
    {TextDocument::Utf16, "utf-16"},
    {TextDocument::Utf32, "utf-32"},
};

QString nameOf(TextDocument::Encoding encoding)
{
    for (const EncodingName &name : encodings) {
        if (name.encoding == encoding)
            return QLatin1String(name.name);
    }
    return QString();
}

// The first of the client's encodings, in its order of preference, that the
// server knows; UTF-16, which every client takes, when none is.
TextDocument::Encoding chooseEncoding(const QJsonArray &offered)
{
    for (const QJsonValue &value : offered) {
        for (const EncodingName &name : encodings) {
            if (value.toString() == QLatin1String(name.name))
                return name.encoding;
        }
    }
    return TextDocument::Utf16;
}

bool isNonNegativeInt(const QJsonValue &value)
{
    const double number = value.toDouble(-1);
    // The range is tested before the cast, since converting a double too large for an int is
    // undefined. 3.0 passes, 1.5 and -1 do not.
    return value.isDouble() && number >= 0 && number <= std::numeric_limits<int>::max() && number == int(number);
}

bool readPosition(const QJsonValue &value, TextDocument::Position *position)
{
    const QJsonObject object = value.toObject();
    const QJsonValue line = object.value(QStringLiteral("line"));
    const QJsonValue character = object.value(QStringLiteral("character"));
    if (!isNonNegativeInt(line) || !isNonNegativeInt(character))
        return false;
    *position = {line.toInt(), character.toInt()};
    return true;
}

// @p text as a JSON string, quotes included.
void appendJsonString(QByteArray &json, const QString &text)
{
    json += '"';
    for (int i = 0; i < text.size();) {
        const ushort u = text.at(i).unicode();
        if (u >= 0x80) {
            // A run of other characters at once, so that pairs stay whole.
            int end = i + 1;
            while (end < text.size() && text.at(end).unicode() >= 0x80)
                ++end;
            json += QStringView(text).mid(i, end - i).toUtf8();
            i = end;
            continue;
        }
        if (u == '"' || u == '\\') {
            json += '\\';
            json += char(u);
        } else if (u < 0x20) {
            json += "\\u00";
            json += "0123456789abcdef"[u >> 4];
            json += "0123456789abcdef"[u & 15];
        } else {
            json += char(u);
        }
        ++i;
    }
    json += '"';
}

QJsonObject positionObject(TextDocument::Position position)
{
    return {{QStringLiteral("line"), position.line}, {QStringLiteral("character"), position.character}};
}

QString uriOf(const QJsonObject &params)
{
    return params.value(QStringLiteral("textDocument")).toObject().value(QStringLiteral("uri")).toString();
}

} // namespace

// These names are announced in initialize(), sent with the code actions and compared in
// executeCommand(), so sharing them keeps the three in step.
const QString LanguageServer::addToDictionaryCommand = QStringLiteral("lexorn.addToDictionary");
const QString LanguageServer::ignoreInSessionCommand = QStringLiteral("lexorn.ignoreInSession");

// The last field says whether the method is a request. handle() refuses a request that comes
// without an id and a notification that comes with one.
const LanguageServer::Method LanguageServer::methods[] = {
    {"initialize", &LanguageServer::initialize, true},
    {"initialized", &LanguageServer::initialized, false},
    {"shutdown", &LanguageServer::shutdown, true},
    {"exit", &LanguageServer::exit, false},
    {"textDocument/didOpen", &LanguageServer::didOpen, false},
    {"textDocument/didChange", &LanguageServer::didChange, false},
    {"textDocument/didClose", &LanguageServer::didClose, false},
    {"$/setTrace", &LanguageServer::setTrace, false},
    {"workspace/didChangeConfiguration", &LanguageServer::didChangeConfiguration, false},
    {"textDocument/codeAction", &LanguageServer::codeAction, true},
    {"workspace/executeCommand", &LanguageServer::executeCommand, true},
};

// The checker pulls its work through nextJob() instead of being sent it, so a paragraph is chosen
// only when the checker asks. A storageChanged from the loader starts a full recheck.
LanguageServer::LanguageServer(int input, int output, QObject *parent)
    : QObject(parent)
    , m_connection(input, output)
    , m_checker([this](ParagraphChecker::Job *job) { return nextJob(job); })
{
    m_debounce.setSingleShot(true);
    connect(&m_debounce, &QTimer::timeout, this, &LanguageServer::checkScheduled);
    connect(&m_connection, &Connection::message, this, &LanguageServer::handle);
    connect(&m_connection, &Connection::closed, this, &LanguageServer::finished);
    connect(&m_checker, &ParagraphChecker::checked, this, &LanguageServer::paragraphChecked);
    connect(Lexorn::Loader::openLoader(), &Lexorn::Loader::storageChanged, this, &LanguageServer::recheckAll);
}

// The protocol wants 0 only when shutdown came first; an exit or an end of input without it gives
// 1.
int LanguageServer::exitStatus() const
{
    return m_shutDown ? 0 : 1;
}

// The tests go from the form of the message to its meaning: JSON-RPC shape, known method, request
// or notification, type of the parameters, then the state of the server. From the method lookup
// on, only requests are answered with an error; a notification is logged or dropped.
void LanguageServer::handle(const QJsonObject &message)
{
    const QJsonValue id = message.value(QStringLiteral("id"));
    // An id that is present but neither a string nor a number, null included, counts as a request
    // and is refused below with a null id.
    const bool request = !id.isUndefined();
    const QJsonValue method = message.value(QStringLiteral("method"));
    if (method.isUndefined()
        && (message.contains(QStringLiteral("result")) || message.contains(QStringLiteral("error"))))
        return; // an answer; the server asks nothing
    const QJsonValue answerId = id.isString() || id.isDouble() ? id : QJsonValue(QJsonValue::Null);
    if (message.value(QStringLiteral("jsonrpc")) != QLatin1String("2.0") || !method.isString()
        || (request && answerId.isNull())) {
        m_connection.sendError(answerId, Connection::InvalidRequest, tr("not a JSON-RPC 2.0 request or notification"));
        return;
    }
    const QString name = method.toString();
    const QJsonValue params = message.value(QStringLiteral("params"));

    const Method *found = nullptr;
    for (const Method &candidate : methods) {
        if (name == QLatin1String(candidate.name))
            found = &candidate;
    }
    if (!found) {
        // Notifications the server does not know, "$/" ones above all, are
        // the client's to send and the server's to let pass.
        if (request)
            m_connection.sendError(id, Connection::MethodNotFound, tr("unknown method \"%1\"").arg(name));
        return;
    }
    if (found->request != request) {
        if (request)
            m_connection.sendError(id, Connection::InvalidRequest, tr("\"%1\" is a notification").arg(name));
        else
            logError(tr("\"%1\" is a request and needs an id").arg(name));
        return;
    }
    // Null parameters pass as missing ones do: toObject() makes an empty object of both.
    if (!params.isUndefined() && !params.isObject() && !params.isNull()) {
        if (request)
            m_connection.sendError(id, Connection::InvalidParams, tr("the params of \"%1\" are an object").arg(name));
        else
            logError(tr("the params of \"%1\" are an object").arg(name));
        return;
    }
    // exit is let through in any state, so that a client can end the server before initialize and
    // after shutdown.
    if (found->handler != &LanguageServer::exit) {
        if (!m_initialized && found->handler != &LanguageServer::initialize) {
            if (request)
                m_connection.sendError(id, Connection::ServerNotInitialized, tr("initialize comes first"));
            return;
        }
        if (m_shutDown) {
            if (request)
                m_connection.sendError(id, Connection::InvalidRequest, tr("the server is shut down"));
            return;
        }
    }
    (this->*found->handler)(id, params.toObject());
}

void LanguageServer::initialize(const QJsonValue &id, const QJsonObject &params)
{
    if (m_initialized) {
        m_connection.sendError(id, Connection::InvalidRequest, tr("initialize comes once"));
        return;
    }
    const QJsonObject capabilities = params.value(QStringLiteral("capabilities")).toObject();
    const QJsonValue positionEncodings =
        capabilities.value(QStringLiteral("general")).toObject().value(QStringLiteral("positionEncodings"));
    // Before the protocol had positionEncodings, clangd's offsetEncoding
    // said the same, and some clients still send only that.
    const QJsonValue offsetEncoding = capabilities.value(QStringLiteral("offsetEncoding"));
    // A client that sends neither list gives an empty array here and so gets UTF-16.
    m_encoding = chooseEncoding(positionEncodings.isArray() ? positionEncodings.toArray() : offsetEncoding.toArray());

    const QJsonArray commands {addToDictionaryCommand, ignoreInSessionCommand};
    // A "change" of 2 asks for incremental changes, each with the range it replaces; didChange()
    // takes these and whole texts alike.
    const QJsonObject serverCapabilities {
        {QStringLiteral("positionEncoding"), nameOf(m_encoding)},
        {QStringLiteral("textDocumentSync"),
         QJsonObject {{QStringLiteral("openClose"), true}, {QStringLiteral("change"), 2}}},
        {QStringLiteral("codeActionProvider"),
         QJsonObject {{QStringLiteral("codeActionKinds"), QJsonArray {QStringLiteral("quickfix")}}}},
        {QStringLiteral("executeCommandProvider"), QJsonObject {{QStringLiteral("commands"), commands}}},
    };
    QJsonObject result {
        {QStringLiteral("capabilities"), serverCapabilities},
        {QStringLiteral("serverInfo"),
         QJsonObject {{QStringLiteral("name"), QStringLiteral("lexorn")},
                      {QStringLiteral("version"), QCoreApplication::applicationVersion()}}},
    };
    // Answered in the older form only to a client that asked in it alone.
    if (!positionEncodings.isArray() && offsetEncoding.isArray())
        result.insert(QStringLiteral("offsetEncoding"), nameOf(m_encoding));

    m_initialized = true;
    m_trace = params.value(QStringLiteral("trace")).toString(QStringLiteral("off"));
    showWarnings(m_configuration.apply(params.value(QStringLiteral("initializationOptions"))));
    // No document can be open yet, so this serves to set up the checker, and the configuration has
    // to be applied before it.
    recheckAll();
    Lexorn::Loader::openLoader()->setStorageWatchInterval(storageWatchMs);
    m_connection.sendResult(id, result);
}

// Nothing is left to do: initialize() has already set up the checker and the storage watch.
void LanguageServer::initialized(const QJsonValue &, const QJsonObject &) { }

void LanguageServer::shutdown(const QJsonValue &id, const QJsonObject &)
{
    // From here on handle() lets only exit through and publish() sends nothing, though a paragraph
    // may still come back from the checker.
    m_shutDown = true;
    m_debounce.stop();
    m_connection.sendResult(id, QJsonValue::Null);
}

void LanguageServer::exit(const QJsonValue &, const QJsonObject &)
{
    Q_EMIT finished();
}

void LanguageServer::setTrace(const QJsonValue &, const QJsonObject &params)
{
    // Any value but "off" has publish() send a trace line after the diagnostics; a missing value
    // counts as "off".
    m_trace = params.value(QStringLiteral("value")).toString(QStringLiteral("off"));
}

void LanguageServer::logError(const QString &message)
{
    m_connection.sendNotification(QStringLiteral("window/logMessage"),
                                  QJsonObject {{QStringLiteral("type"), ErrorMessage},
                                               {QStringLiteral("message"), QStringLiteral("lexorn: ") + message}});
}

void LanguageServer::showWarnings(const QStringList &problems)
{
    for (const QString &problem : problems) {
        m_connection.sendNotification(QStringLiteral("window/showMessage"),
                                      QJsonObject {{QStringLiteral("type"), WarningMessage},
                                                   {QStringLiteral("message"), QStringLiteral("lexorn: ") + problem}});
    }
}

// @p uri is set even when nothing is found, for the caller's error message. The document belongs
// to m_documents, so the pointer holds only until it is closed or opened again.
CheckedDocument *LanguageServer::documentOf(const QJsonObject &params, QString *uri)
{
    *uri = uriOf(params);
    const auto found = m_documents.find(*uri);
    return found == m_documents.end() ? nullptr : found->second.get();
}

void LanguageServer::didOpen(const QJsonValue &, const QJsonObject &params)
{
    const QJsonObject item = params.value(QStringLiteral("textDocument")).toObject();
    const QJsonValue uri = item.value(QStringLiteral("uri"));
    const QJsonValue text = item.value(QStringLiteral("text"));
    if (!uri.isString() || !text.isString()) {
        logError(tr("didOpen without the document's uri and text"));
        return;
    }
    // A document opened again under the same URI replaces the earlier one with all its results; a
    // missing version becomes 0.
    m_documents[uri.toString()] =
        std::make_unique<CheckedDocument>(item.value(QStringLiteral("languageId")).toString(), text.toString(),
                                          item.value(QStringLiteral("version")).toInt());
    scheduleCheck(uri.toString());
}

void LanguageServer::didChange(const QJsonValue &, const QJsonObject &params)
{
    QString uri;
    CheckedDocument *checked = documentOf(params, &uri);
    if (!checked) {
        logError(tr("a change of \"%1\", which is not open").arg(uri));
        return;
    }
    TextDocument &document = checked->document();
    const QJsonArray changes = params.value(QStringLiteral("contentChanges")).toArray();
    // The changes are applied in order, and each range counts in the text that the ones before it
    // left. So a change that cannot be read ends the loop: the ranges after it could not be
    // placed.
    for (const QJsonValue &value : changes) {
        const QJsonObject change = value.toObject();
        const QJsonValue text = change.value(QStringLiteral("text"));
        if (!text.isString()) {
            logError(tr("a change of \"%1\" without its text").arg(uri));
            break;
        }
        if (!change.contains(QStringLiteral("range"))) {
            document.setText(text.toString());
            continue;
        }
        const QJsonObject range = change.value(QStringLiteral("range")).toObject();
        TextDocument::Position start;
        TextDocument::Position end;
        if (!readPosition(range.value(QStringLiteral("start")), &start)
            || !readPosition(range.value(QStringLiteral("end")), &end)) {
            logError(tr("a change of \"%1\" with a range that is not one").arg(uri));
            break;
        }
        // The client counts characters in the agreed encoding, the document in UTF-16 code units.
        // Just after an emoji of one code point at the start of the text, UTF-8 says 4, UTF-32
        // says 1, and the offset is 2.
        const int from = document.offsetAt(start, m_encoding);
        const int to = document.offsetAt(end, m_encoding);
        if (from > to) {
            logError(tr("a change of \"%1\" whose range ends before it starts").arg(uri));
            break;
        }
        document.replace(from, to, text.toString());
    }
    document.setVersion(
        params.value(QStringLiteral("textDocument")).toObject().value(QStringLiteral("version")).toInt());
    scheduleCheck(uri);
}

void LanguageServer::didClose(const QJsonValue &, const QJsonObject &params)
{
    const QString uri = uriOf(params);
    // A paragraph of the document may still be in the checker; paragraphChecked() drops its result
    // once the document is gone.
    if (m_documents.erase(uri) == 0) {
        logError(tr("\"%1\" closed, which is not open").arg(uri));
        return;
    }
    m_changed.removeAll(uri);
    m_published.remove(uri);
    // The client is asked to forget the document's diagnostics.
    m_connection.sendNotification(
        QStringLiteral("textDocument/publishDiagnostics"),
        QJsonObject {{QStringLiteral("uri"), uri}, {QStringLiteral("diagnostics"), QJsonArray()}});
}

void LanguageServer::didChangeConfiguration(const QJsonValue &, const QJsonObject &params)
{
    // The old configuration is copied before apply() changes it, to find the cheapest answer:
    // other words or another language need a new check, another severity only new diagnostics.
    const WorkspaceConfiguration before = m_configuration;
    showWarnings(m_configuration.apply(params.value(QStringLiteral("settings"))));
    if (m_configuration.language() != before.language() || m_configuration.ignoredWords() != before.ignoredWords()) {
        recheckAll();
        return;
    }
    if (m_configuration.severity() != before.severity()) {
        // The kept JSON holds the old severity, which publish() does not compare, so it has to go
        // first.
        m_published.clear();
        for (const auto &[uri, document] : m_documents) {
            // A document still being checked is left out; it is published with the new severity
            // when its check ends.
            if (document->isChecked() && !m_changed.contains(uri))
                publish(uri, *document);
        }
    }
}

// Waits out what is left of debounceMs since the last check: 4 ms after it the timer gets 6, 30 ms
// after it 0, and before the first check 0 as well.
void LanguageServer::scheduleCheck(const QString &uri)
{
    if (!m_changed.contains(uri))
        m_changed.append(uri);
    // Not restarted by later changes: typing never holds diagnostics back
    // for longer than the debounce.
    if (!m_debounce.isActive())
        m_debounce.start(m_lastCheck.isValid() ? int(qMax<qint64>(0, debounceMs - m_lastCheck.elapsed())) : 0);
}

void LanguageServer::checkScheduled()
{
    m_lastCheck.start();
    // The list is emptied first, since a document still in it would be passed over by nextJob()
    // and left unpublished by paragraphChecked().
    const QStringList changed = std::exchange(m_changed, {});
    for (const QString &uri : changed) {
        const auto found = m_documents.find(uri);
        if (found == m_documents.end())
            continue;
        found->second->refresh(m_generation);
        // An edit that leaves only known paragraphs, such as the removal of a whole one, has
        // nothing for the checker, so no later result would bring its diagnostics out.
        if (found->second->isChecked())
            publish(uri, *found->second);
    }
    m_checker.wake();
}

bool LanguageServer::nextJob(ParagraphChecker::Job *job)
{
    // A document in m_changed waits for its refresh, as its pending paragraphs may be gone from
    // the text by now. The generation goes with the job, so that store() can tell a result made
    // before a recheck.
    for (const auto &[uri, document] : m_documents) {
        if (!m_changed.contains(uri) && document->takePending(&job->paragraph)) {
            job->uri = uri;
            job->generation = m_generation;
            return true;
        }
    }
    return false;
}

void LanguageServer::paragraphChecked(const ParagraphChecker::Job &job, const QVector<Misspelling> &found)
{
    const auto document = m_documents.find(job.uri);
    if (document == m_documents.end())
        return;
    QVector<Misspelling> current = found;
    // A word accepted while its paragraph was being checked.
    current.erase(std::remove_if(current.begin(), current.end(),
                                 [this](const Misspelling &m) {
                                     // The set is asked first and spares a Speller for each
                                     // finding. The Speller then decides by the finding's own
                                     // language, as a word may be accepted in one and wrong in
                                     // another.
                                     return m_accepted.contains(m.word)
                                         && Lexorn::Speller(m.language).isCorrect(m.word);
                                 }),
                  current.end());
    document->second->store(job.paragraph, current, job.generation);
    // Each publish sends the document's full list, so it waits for the last pending paragraph
    // instead of going out after each one.
    if (document->second->isChecked() && !m_changed.contains(job.uri))
        publish(job.uri, *document->second);
}

void LanguageServer::publish(const QString &uri, const CheckedDocument &document)
{
    if (m_shutDown)
        return;
    const TextDocument &text = document.document();
    // The old list is taken out before the new one is entered under the same key, which the loop
    // then fills in place.
    const QVector<Published> before = m_published.take(uri);
    QVector<Published> &written = m_published[uri];
    QByteArray diagnostics;
    // Both lists are in text order: one walk pairs what stands where it stood.
    auto old = before.cbegin();
    for (const CheckedDocument::Finding &finding : document.findings()) {
        const TextDocument::Position start = text.positionAt(finding.offset, m_encoding);
        const TextDocument::Position end = text.positionAt(finding.offset + finding.word.size(), m_encoding);
        // Old diagnostics that lie before the finding have no match left: with old ones at 3:4 and
        // 3:10 and a finding at 3:10, the first is passed and the second compared.
        while (old != before.cend()
               && (old->line < start.line || (old->line == start.line && old->start < start.character)))
            ++old;
        // Besides place, word and language the JSON varies only with the severity, and the old
        // lists are cleared when that changes. A line inserted above moves the findings below it,
        // so their JSON is written anew.
        const bool same = old != before.cend() && old->line == start.line && old->start == start.character
            && old->end == end.character && old->word == finding.word && old->language == finding.language;
        const QByteArray json = same ? old->json : diagnosticJson(start, end, finding);
        written.append({start.line, start.character, end.character, finding.word, finding.language, json});
        if (!diagnostics.isEmpty())
            diagnostics += ',';
        diagnostics += json;
    }
    // A JSON document here starts from an array or an object, so the URI is written inside an
    // array and the brackets are cut off: ["x"] becomes "x".
    const QByteArray quotedUri = QJsonDocument(QJsonArray {uri}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    m_connection.sendMessage("{\"jsonrpc\":\"2.0\",\"method\":\"textDocument/publishDiagnostics\",\"params\":{"
                             "\"diagnostics\":["
                             + diagnostics + "],\"uri\":" + quotedUri
                             + ",\"version\":" + QByteArray::number(text.version()) + "}}");
    if (m_trace != QLatin1String("off")) {
        // The first count is of the paragraphs the last refresh queued; it does not go down as
        // they are checked.
        const QString message = tr("%1, version %2: %3 of %4 paragraphs checked")
                                    .arg(uri)
                                    .arg(document.document().version())
                                    .arg(document.paragraphsToCheck())
                                    .arg(document.paragraphCount());
        m_connection.sendNotification(QStringLiteral("$/logTrace"), QJsonObject {{QStringLiteral("message"), message}});
    }
}

void LanguageServer::recheckAll()
{
    // Raising the number makes the results of the open documents count as unsettled at their next
    // refresh; the old findings stay until new ones replace them.
    ++m_generation;
    m_suggestions.clear();
    m_published.clear();
    // The set covers paragraphs that were in the checker when a word was accepted, and those are
    // checked again now.
    m_accepted.clear();
    QString language = m_configuration.language();
    // Without a configured language the default speller names one, and only then is the checker's
    // own language detection left on.
    if (language.isEmpty())
        language = Lexorn::Speller().language();
    const Lexorn::Speller speller(language);
    if (!speller.isValid())
        showWarnings({tr("no dictionary is available for \"%1\"; nothing is reported").arg(language)});
    m_checker.setSpeller(speller);
    m_checker.setAutoDetectLanguageDisabled(!m_configuration.language().isEmpty());
    m_checker.setIgnoredWords(m_configuration.ignoredWords());
    for (const auto &entry : m_documents)
        scheduleCheck(entry.first);
}

void LanguageServer::wordAccepted(const QString &word)
{
    // Kept for a paragraph that is in the checker now and whose result may still hold the word;
    // paragraphChecked() filters it.
    m_accepted.insert(word);
    // The cached lists were made before the word was accepted, and it may now be a suggestion
    // itself.
    m_suggestions.clear();
    for (const auto &[uri, document] : m_documents) {
        // The speller of the finding's own language decides: a word added to one language stays a
        // finding in another that does not accept it.
        document->dropFindings(
            [&word](const Misspelling &m) { return m.word == word && Lexorn::Speller(m.language).isCorrect(m.word); });
    }
    // No check is needed, as findings were only taken away. A document with changes waits for its
    // own check.
    for (const auto &[uri, document] : m_documents) {
        if (!m_changed.contains(uri))
            publish(uri, *document);
    }
}

QJsonObject LanguageServer::rangeOf(const TextDocument &document, int offset, int length) const
{
    return {{QStringLiteral("start"), positionObject(document.positionAt(offset, m_encoding))},
            {QStringLiteral("end"), positionObject(document.positionAt(offset + length, m_encoding))}};
}

QByteArray LanguageServer::diagnosticJson(TextDocument::Position start, TextDocument::Position end,
                                          const CheckedDocument::Finding &finding) const
{
    // Written by hand: a large document has thousands, and QJsonDocument
    // took most of the time of its first diagnostics.
    QByteArray json = "{\"data\":{\"language\":";
    appendJsonString(json, finding.language);
    json += ",\"word\":";
    appendJsonString(json, finding.word);
    json += "},\"message\":";
    // Both arguments go to one arg() call, so a "%2" inside the word is not taken for the second
    // place marker.
    appendJsonString(json, tr("\"%1\" is not in the %2 dictionary").arg(finding.word, finding.language));
    json += ",\"range\":{\"end\":{\"character\":" + QByteArray::number(end.character) + ",\"line\":"
        + QByteArray::number(end.line) + "},\"start\":{\"character\":" + QByteArray::number(start.character)
        + ",\"line\":" + QByteArray::number(start.line)
        + "}},\"severity\":" + QByteArray::number(int(m_configuration.severity())) + ",\"source\":\"lexorn\"}";
    return json;
}

QStringList LanguageServer::suggestionsFor(const CheckedDocument::Finding &finding)
{
    const QPair<QString, QString> key {finding.language, finding.word};
    const auto cached = m_suggestions.constFind(key);
    // An empty list is kept like any other, so a word without suggestions is not looked up again
    // either.
    if (cached != m_suggestions.constEnd())
        return *cached;
    const QStringList suggestions = Lexorn::Speller(finding.language).suggest(finding.word).mid(0, suggestionCount);
    m_suggestions.insert(key, suggestions);
    return suggestions;
}

void LanguageServer::codeAction(const QJsonValue &id, const QJsonObject &params)
{
    QString uri;
    CheckedDocument *checked = documentOf(params, &uri);
    const QJsonObject range = params.value(QStringLiteral("range")).toObject();
    TextDocument::Position start;
    TextDocument::Position end;
    if (!checked) {
        m_connection.sendError(id, Connection::InvalidParams, tr("\"%1\" is not open").arg(uri));
        return;
    }
    if (!readPosition(range.value(QStringLiteral("start")), &start)
        || !readPosition(range.value(QStringLiteral("end")), &end)) {
        m_connection.sendError(id, Connection::InvalidParams, tr("codeAction needs a range"));
        return;
    }
    const QJsonValue only = params.value(QStringLiteral("context")).toObject().value(QStringLiteral("only"));
    // A client that names no kinds wants them all. With kinds but no "quickfix" among them, the
    // answer is an empty list, not an error.
    bool wanted = !only.isArray();
    for (const QJsonValue &kind : only.toArray())
        wanted = wanted || kind == QLatin1String("quickfix");
    QJsonArray actions;
    const TextDocument &document = checked->document();
    const int from = document.offsetAt(start, m_encoding);
    const int to = document.offsetAt(end, m_encoding);
    const QVector<CheckedDocument::Finding> findings =
        wanted ? checked->findings() : QVector<CheckedDocument::Finding>();
    for (const CheckedDocument::Finding &finding : findings) {
        // A cursor at either end of a word is on it.
        const int wordEnd = finding.offset + finding.word.size();
        // For a word from 10 to 14, a cursor at 10 or 14 is on it. A selection from 14 to 20 only
        // touches it and is passed over, while one from 13 to 20 counts.
        if (from == to ? (from < finding.offset || from > wordEnd) : (to <= finding.offset || from >= wordEnd))
            continue;
        // Read back from diagnosticJson(), so that it has the same form as the published
        // diagnostic and the client can match the two.
        const QJsonArray diagnostics {
            QJsonDocument::fromJson(diagnosticJson(document.positionAt(finding.offset, m_encoding),
                                                   document.positionAt(wordEnd, m_encoding), finding))
                .object()};
        const QJsonObject wordRange = rangeOf(document, finding.offset, finding.word.size());
        const QStringList suggestions = suggestionsFor(finding);
        for (int i = 0; i < suggestions.size(); ++i) {
            const QJsonObject edit {{QStringLiteral("range"), wordRange},
                                    {QStringLiteral("newText"), suggestions.at(i)}};
            actions.append(QJsonObject {
                {QStringLiteral("title"), tr("Replace with \"%1\"").arg(suggestions.at(i))},
                {QStringLiteral("kind"), QStringLiteral("quickfix")},
                {QStringLiteral("diagnostics"), diagnostics},
                {QStringLiteral("isPreferred"), i == 0},
                {QStringLiteral("edit"),
                 QJsonObject {{QStringLiteral("changes"), QJsonObject {{uri, QJsonArray {edit}}}}}},
            });
        }
        // The same shape that executeCommand() reads, since the client sends these arguments back
        // with the command.
        const QJsonArray arguments {
            QJsonObject {{QStringLiteral("word"), finding.word}, {QStringLiteral("language"), finding.language}}};
        const auto command = [&](const QString &title, const QString &name) {
            return QJsonObject {
                {QStringLiteral("title"), title},
                {QStringLiteral("kind"), QStringLiteral("quickfix")},
                {QStringLiteral("diagnostics"), diagnostics},
                {QStringLiteral("command"),
                 QJsonObject {{QStringLiteral("title"), title},
                              {QStringLiteral("command"), name},
                              {QStringLiteral("arguments"), arguments}}},
            };
        };
        actions.append(command(tr("Add to dictionary"), addToDictionaryCommand));
        actions.append(command(tr("Ignore in this session"), ignoreInSessionCommand));
    }
    m_connection.sendResult(id, actions);
}

void LanguageServer::executeCommand(const QJsonValue &id, const QJsonObject &params)
{
    const QString command = params.value(QStringLiteral("command")).toString();
    // first() of an empty array gives an undefined value, which ends up as an empty word and is
    // refused below.
    const QJsonObject argument = params.value(QStringLiteral("arguments")).toArray().first().toObject();
    const QString word = argument.value(QStringLiteral("word")).toString();
    const QString language = argument.value(QStringLiteral("language")).toString();
    if (command != addToDictionaryCommand && command != ignoreInSessionCommand) {
        m_connection.sendError(id, Connection::InvalidParams, tr("unknown command \"%1\"").arg(command));
        return;
    }
    // The language comes from the client, so it is looked up before a Speller is made for it.
    if (word.isEmpty() || !Lexorn::Loader::openLoader()->languages().contains(language)) {
        m_connection.sendError(id, Connection::InvalidParams,
                               tr("the command takes a word and the code of a dictionary"));
        return;
    }
    Lexorn::Speller speller(language);
    if (command == addToDictionaryCommand) {
        // Asked only for the personal list, so that a word can be ignored for the session without
        // a home folder.
        if (Lexorn::homeFolder().isEmpty()) {
            m_connection.sendError(id, Connection::RequestFailed,
                                   tr("HOME is not set: personal word lists are only written in a home folder"));
            return;
        }
        if (!speller.addToPersonal(word)) {
            m_connection.sendError(
                id, Connection::RequestFailed,
                tr("could not add \"%1\" to the personal word list of %2").arg(word, speller.language()));
            return;
        }
    } else if (!speller.addToSession(word)) {
        m_connection.sendError(id, Connection::RequestFailed, tr("could not ignore \"%1\"").arg(word));
        return;
    }
    m_connection.sendResult(id, QJsonValue::Null);
    wordAccepted(word);
}
