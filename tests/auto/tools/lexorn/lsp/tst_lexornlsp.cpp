// "lexorn lsp" driven through pipes as an editor drives it, against the
// test backend; and, where Neovim is installed, by Neovim itself.

#include <lexorntest.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>

namespace {

// Limit for one wait, not for a whole exchange: next() starts it anew with each read and sendRaw()
// with each write, so a slow but steady server does not run into it.
constexpr int timeoutMs = 30000;

// The length is that of the QByteArray, so it counts bytes and not characters, as the header
// requires: a body of "{}" becomes "Content-Length: 2", an empty line and the two bytes. Both
// overloads end here; badInput_data() uses this one for bodies that are not valid JSON.
QByteArray frame(const QByteArray &body)
{
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray frame(const QJsonObject &message)
{
    return frame(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

// Both numbers count from 0. The character is in units of the encoding agreed on in initialize,
// UTF-16 when the client offers none, and not necessarily in whole letters.
QJsonObject position(int line, int character)
{
    return {{QStringLiteral("line"), line}, {QStringLiteral("character"), character}};
}

// A range within one line, its end exclusive: range(2, 25, 30) covers the five letters of "wrold".
// With start equal to end it is a cursor or an insertion point.
QJsonObject range(int line, int start, int end)
{
    return {{QStringLiteral("start"), position(line, start)}, {QStringLiteral("end"), position(line, end)}};
}

QJsonObject textDocument(const QString &uri)
{
    return {{QStringLiteral("uri"), uri}};
}

// Each diagnostic as "LINE:START-END WORD", with its source and severity
// checked on the way.
QStringList diagnosticsOf(const QJsonObject &publication, int severity = 3)
{
    // An empty object, which waitFor() returns when nothing came in time, gives an empty list,
    // just as a document without findings does.
    QStringList found;
    for (const QJsonValue &value :
         publication.value(QStringLiteral("params")).toObject().value(QStringLiteral("diagnostics")).toArray()) {
        const QJsonObject diagnostic = value.toObject();
        const QJsonObject start =
            diagnostic.value(QStringLiteral("range")).toObject().value(QStringLiteral("start")).toObject();
        const QJsonObject end =
            diagnostic.value(QStringLiteral("range")).toObject().value(QStringLiteral("end")).toObject();
        // A mismatch adds an entry of its own instead of ending the test here: the caller's
        // QCOMPARE then fails on the longer list and shows the whole diagnostic. The line check is
        // needed because the text built below names one line for both ends.
        if (diagnostic.value(QStringLiteral("source")) != QLatin1String("lexorn")
            || diagnostic.value(QStringLiteral("severity")).toInt() != severity
            || start.value(QStringLiteral("line")) != end.value(QStringLiteral("line")))
            found.append(QStringLiteral("unexpected: ") + QString::fromUtf8(QJsonDocument(diagnostic).toJson()));
        // The word is the one the server puts into the diagnostic's data, while the numbers come
        // from its range. Comparing the two together with the text sent shows that they belong to
        // each other.
        found.append(
            QStringLiteral("%1:%2-%3 %4")
                .arg(start.value(QStringLiteral("line")).toInt())
                .arg(start.value(QStringLiteral("character")).toInt())
                .arg(end.value(QStringLiteral("character")).toInt())
                .arg(diagnostic.value(QStringLiteral("data")).toObject().value(QStringLiteral("word")).toString()));
    }
    return found;
}

// The file of the test backend's personal words of @p code, where the tool,
// which runs without the test mode, keeps it.
QString personalList(const QString &code)
{
    // The server and the other child processes inherit this process's environment, so
    // XDG_DATA_HOME names the same folder here and there.
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/lexorn-testbackend/Test/") + code
        + QStringLiteral(".personal");
}

// Read from the disk and not asked of the server, so a word found here has really been written.
// The list holds one word a line; skipping empty parts drops the one after the last line break.
QStringList personalWords(const QString &code)
{
    return QString::fromUtf8(LexornTest::contentOf(personalList(code))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The server in a child process, spoken to as a client speaks to it.
class Client
{
public:
    Client()
    {
        // Standard output carries the protocol and is read by next(); what the server writes to
        // standard error goes straight to the test's own, where it can be seen and cannot mix with
        // the messages.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(LEXORN_TOOL), {QStringLiteral("lsp")});
        // The class relies on QProcess's blocking waitFor functions throughout, so the tests run
        // as plain sequences of calls and need no event loop.
        m_process.waitForStarted();
    }

    // A failed QCOMPARE returns from the test at once, before finish() is reached, and would leave
    // the server running. After a successful finish() the process has ended and nothing is left to
    // do here.
    ~Client()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Takes the bytes as they are, without a frame, so that badInput() can send broken headers and
    // lengths. The other senders pass complete frames.
    void sendRaw(const QByteArray &bytes)
    {
        m_process.write(bytes);
        // write() only fills QProcess's buffer, and one wait may pass on just a part of it, hence
        // the loop. It matters most for the 100 MB message; a wait that fails ends the loop.
        while (m_process.bytesToWrite() > 0 && m_process.waitForBytesWritten(timeoutMs)) { }
    }

    // Without an id the message is a notification, which gets no answer. What it causes, such as
    // new diagnostics, has to be waited for separately.
    void notify(const QString &method, const QJsonObject &params)
    {
        sendRaw(frame({{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                       {QStringLiteral("method"), method},
                       {QStringLiteral("params"), params}}));
    }

    // Sends without waiting; request() is this followed by answer(). The id must not have been
    // used before in the session, as the answer is recognised by nothing else.
    void send(int id, const QString &method, const QJsonObject &params)
    {
        sendRaw(frame({{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("method"), method},
                       {QStringLiteral("params"), params}}));
    }

    // The answer to request @p id, the messages before it kept in skipped().
    QJsonObject request(int id, const QString &method, const QJsonObject &params)
    {
        send(id, method, params);
        return answer(id);
    }

    // Matches on the id alone, so an error answer is returned as well as a result. An error whose
    // id is null matches no request and ends up in skipped(), where badInput() looks for it.
    QJsonObject answer(int id)
    {
        return waitFor([id](const QJsonObject &m) { return m.value(QStringLiteral("id")) == id; });
    }

    // The next diagnostics of @p uri.
    QJsonObject diagnostics(const QString &uri)
    {
        // Publications are consumed one by one: a test has to read each one it causes, or the next
        // call returns an older state of the document. Those for other documents are passed over
        // and cannot be read afterwards.
        return waitFor([&uri](const QJsonObject &m) {
            return m.value(QStringLiteral("method")) == QLatin1String("textDocument/publishDiagnostics")
                && m.value(QStringLiteral("params")).toObject().value(QStringLiteral("uri")) == uri;
        });
    }

    // Reads until a message fits or next() comes back empty, which callers see as an empty object.
    // Messages passed over are not put back, so waits must follow the order in which the server
    // sends.
    QJsonObject waitFor(const std::function<bool(const QJsonObject &)> &wanted)
    {
        // Cleared at each start, so skipped() speaks of the last wait only and must be read before
        // the next request.
        m_skipped.clear();
        for (;;) {
            const QJsonObject message = next();
            if (message.isEmpty() || wanted(message))
                return message;
            m_skipped.append(message);
        }
    }

    // The messages waitFor() passed over last.
    QVector<QJsonObject> skipped() const
    {
        return m_skipped;
    }

    // The next message; empty when none comes in time.
    QJsonObject next()
    {
        // A read may bring half a message or several at once. A complete one is cut from the front
        // of the buffer and the rest stays for the next call; an incomplete one is left untouched
        // until more bytes arrive.
        for (;;) {
            const int end = m_buffer.indexOf("\r\n\r\n");
            if (end >= 0) {
                // Takes the header to be a single "Content-Length: N" field: the part after the
                // first colon, trimmed, is the number.
                const int length = m_buffer.mid(0, end).split(':').value(1).trimmed().toInt();
                // The 4 is the length of the separator. With "Content-Length: 52", end is 18, the
                // body starts at 22 and the message is complete once the buffer holds 74 bytes.
                if (m_buffer.size() >= end + 4 + length) {
                    const QByteArray body = m_buffer.mid(end + 4, length);
                    m_buffer.remove(0, end + 4 + length);
                    // A body that is not a JSON object becomes an empty object too, which
                    // waitFor() treats like a timeout.
                    return QJsonDocument::fromJson(body).object();
                }
            }
            // False after the timeout, and also when the server has ended and has nothing more to
            // read.
            if (!m_process.waitForReadyRead(timeoutMs))
                return {};
            m_buffer += m_process.readAllStandardOutput();
        }
    }

    // Adds only the keys the caller left out. The language is fixed to en_US so that the expected
    // words do not depend on a default; a caller with initializationOptions of its own replaces
    // them as a whole and has to name the language itself.
    QJsonObject initialize(const QJsonObject &params = {})
    {
        QJsonObject withCapabilities = params;
        if (!withCapabilities.contains(QStringLiteral("capabilities")))
            withCapabilities.insert(QStringLiteral("capabilities"), QJsonObject());
        if (!withCapabilities.contains(QStringLiteral("initializationOptions")))
            withCapabilities.insert(QStringLiteral("initializationOptions"),
                                    QJsonObject {{QStringLiteral("language"), QStringLiteral("en_US")}});
        const QJsonObject answer = request(1, QStringLiteral("initialize"), withCapabilities);
        // Sent only once the answer is there, as the protocol orders it. Callers can open
        // documents as soon as this function returns.
        notify(QStringLiteral("initialized"), {});
        return answer;
    }

    // Sends the whole text, so the URI need not belong to a file. The version comes back in the
    // published diagnostics.
    void open(const QString &uri, const QString &languageId, const QString &text, int version = 1)
    {
        notify(QStringLiteral("textDocument/didOpen"),
               {{QStringLiteral("textDocument"),
                 QJsonObject {{QStringLiteral("uri"), uri},
                              {QStringLiteral("languageId"), languageId},
                              {QStringLiteral("version"), version},
                              {QStringLiteral("text"), text}}}});
    }

    // One incremental change. The range refers to the text before the change; an empty range
    // inserts, and an empty text deletes what the range covers.
    void change(const QString &uri, int version, const QJsonObject &range, const QString &text)
    {
        const QJsonObject change {{QStringLiteral("range"), range}, {QStringLiteral("text"), text}};
        notify(QStringLiteral("textDocument/didChange"),
               {{QStringLiteral("textDocument"),
                 QJsonObject {{QStringLiteral("uri"), uri}, {QStringLiteral("version"), version}}},
                {QStringLiteral("contentChanges"), QJsonArray {change}}});
    }

    // The context's diagnostics are left empty, so the server has to find the affected words from
    // the range alone. An answer without a result gives an empty array.
    QJsonArray codeActions(const QString &uri, const QJsonObject &range)
    {
        return request(++m_lastId, QStringLiteral("textDocument/codeAction"),
                       {{QStringLiteral("textDocument"), textDocument(uri)},
                        {QStringLiteral("range"), range},
                        {QStringLiteral("context"), QJsonObject {{QStringLiteral("diagnostics"), QJsonArray()}}}})
            .value(QStringLiteral("result"))
            .toArray();
    }

    // Runs the command of @p action as the client does.
    QJsonObject execute(const QJsonObject &action)
    {
        // The action holds a command object, which in turn has a member "command" with its name.
        // Name and arguments go back unchanged. Tests read the new diagnostics after this returns,
        // so the server must publish them after its answer; sent earlier, they would be skipped.
        const QJsonObject command = action.value(QStringLiteral("command")).toObject();
        return request(++m_lastId, QStringLiteral("workspace/executeCommand"),
                       {{QStringLiteral("command"), command.value(QStringLiteral("command"))},
                        {QStringLiteral("arguments"), command.value(QStringLiteral("arguments"))}});
    }

    // shutdown, then exit; the exit status.
    int finish()
    {
        // A server that does not answer, does not end in time or crashes gives -1, so comparing
        // with 0 covers the whole way out.
        const QJsonObject answer = request(++m_lastId, QStringLiteral("shutdown"), {});
        // A successful shutdown has the result null, so the key's presence is tested and not its
        // value.
        if (!answer.contains(QStringLiteral("result")))
            return -1;
        notify(QStringLiteral("exit"), {});
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(timeoutMs))
            return -1;
        // The exit code has a meaning only after a normal exit, not after a crash.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    // For tests that send "exit" themselves and check the status, where finish() would send a
    // shutdown they do not want.
    QProcess &process()
    {
        return m_process;
    }

private:
    QProcess m_process;
    // Bytes read from the server that do not yet form a message handed out by next().
    QByteArray m_buffer;
    QVector<QJsonObject> m_skipped;
    // Counts up from 100, clear of the ids the tests choose themselves: 1 in initialize(), 2 to 5
    // in lifecycle(), 50 to 53 and 99 in badInput().
    int m_lastId = 100;
};

QStringList titlesOf(const QJsonArray &actions)
{
    QStringList titles;
    for (const QJsonValue &action : actions)
        titles.append(action.toObject().value(QStringLiteral("title")).toString());
    return titles;
}

// Returns the first match, or an empty object when no action has the title.
QJsonObject actionTitled(const QJsonArray &actions, const QString &title)
{
    for (const QJsonValue &action : actions) {
        if (action.toObject().value(QStringLiteral("title")) == title)
            return action.toObject();
    }
    return {};
}

// The $/logTrace message that came with the last diagnostics.
QString traceAfter(Client &client)
{
    // Takes the very next message, whatever it is, so it must directly follow diagnostics(). It
    // needs a session initialized with trace on, and a server that sends the trace right after the
    // publication.
    return client.next().value(QStringLiteral("params")).toObject().value(QStringLiteral("message")).toString();
}

// No file is created under this name: the server gets the text in didOpen.
const QString markdownUri = QStringLiteral("file:///notes/planted.md");

// Two errors are to be found, "teh" in the heading and "wrold" in the text. The ones in the code
// span, the fenced block and the link's address are not. The positions in markdownSession() and
// neovimReceivesDiagnostics() are counted in this text, so changing it means changing them.
const QString markdownText = QStringLiteral("# Hello teh world\n"
                                            "\n"
                                            "This is some text with a wrold in `tehh` spelling.\n"
                                            "\n"
                                            "```\n"
                                            "teh wrold\n"
                                            "```\n"
                                            "\n"
                                            "A [good word](http://example.com/teh) to check.\n");

} // namespace

// Each test, and each row of a data-driven one, talks to a server process of its own. What
// outlasts a server is the personal word list on disk, which init() therefore removes; apart from
// that, the tests do not depend on their order.
class tst_LexornLsp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row. Without it a word added
    // earlier, such as the "wrold" of cppComments(), would no longer be reported in the tests that
    // follow.
    void init()
    {
        QFile::remove(personalList(QStringLiteral("en_US")));
    }

    // One long session in which each step builds on the text, version and word lists the previous
    // one left, so steps cannot be moved or dropped singly.
    void markdownSession()
    {
        Client client;
        // The trace value makes the server send the $/logTrace messages that traceAfter() reads.
        const QJsonObject answer = client.initialize({{QStringLiteral("trace"), QStringLiteral("messages")}});
        const QJsonObject capabilities =
            answer.value(QStringLiteral("result")).toObject().value(QStringLiteral("capabilities")).toObject();
        // The client offered no encodings, so the protocol's default applies.
        QCOMPARE(capabilities.value(QStringLiteral("positionEncoding")).toString(), QStringLiteral("utf-16"));
        // 2 is the protocol's incremental sync: changes come as ranges and not as whole texts,
        // which change() relies on.
        QCOMPARE(
            capabilities.value(QStringLiteral("textDocumentSync")).toObject().value(QStringLiteral("change")).toInt(),
            2);
        QCOMPARE(capabilities.value(QStringLiteral("executeCommandProvider"))
                     .toObject()
                     .value(QStringLiteral("commands"))
                     .toArray()
                     .size(),
                 2);

        client.open(markdownUri, QStringLiteral("markdown"), markdownText);
        QJsonObject published = client.diagnostics(markdownUri);
        QCOMPARE(diagnosticsOf(published),
                 (QStringList {QStringLiteral("0:8-11 teh"), QStringLiteral("2:25-30 wrold")}));
        QCOMPARE(published.value(QStringLiteral("params")).toObject().value(QStringLiteral("version")).toInt(), 1);
        // The three are the heading, the text and the line with the link; the fenced block is not
        // counted.
        QCOMPARE(traceAfter(client), markdownUri + QStringLiteral(", version 1: 3 of 3 paragraphs checked"));

        // One word corrected: only its paragraph is checked again.
        client.change(markdownUri, 2, range(2, 25, 30), QStringLiteral("world"));
        published = client.diagnostics(markdownUri);
        QCOMPARE(diagnosticsOf(published), QStringList {QStringLiteral("0:8-11 teh")});
        QCOMPARE(published.value(QStringLiteral("params")).toObject().value(QStringLiteral("version")).toInt(), 2);
        QCOMPARE(traceAfter(client), markdownUri + QStringLiteral(", version 2: 1 of 3 paragraphs checked"));

        // A paragraph put before the others moves their findings, unchecked.
        client.change(markdownUri, 3, range(0, 0, 0), QStringLiteral("Speling is good.\n\n"));
        published = client.diagnostics(markdownUri);
        QCOMPARE(diagnosticsOf(published),
                 (QStringList {QStringLiteral("0:0-7 Speling"), QStringLiteral("2:8-11 teh")}));
        QCOMPARE(traceAfter(client), markdownUri + QStringLiteral(", version 3: 1 of 4 paragraphs checked"));

        // The cursor on the word's first letter.
        const QJsonArray actions = client.codeActions(markdownUri, range(2, 8, 8));
        // Replacements come first, in the order of the suggestions, then the two actions that run
        // a command on the server.
        QCOMPARE(titlesOf(actions),
                 (QStringList {QStringLiteral("Replace with \"the\""), QStringLiteral("Replace with \"tea\""),
                               QStringLiteral("Add to dictionary"), QStringLiteral("Ignore in this session")}));
        const QJsonObject preferred = actions.at(0).toObject();
        // Only the first replacement may be preferred: editors apply a preferred action without
        // asking which one is meant.
        QVERIFY(preferred.value(QStringLiteral("isPreferred")).toBool());
        QVERIFY(!actions.at(1).toObject().value(QStringLiteral("isPreferred")).toBool());
        const QJsonArray edits = preferred.value(QStringLiteral("edit"))
                                     .toObject()
                                     .value(QStringLiteral("changes"))
                                     .toObject()
                                     .value(markdownUri)
                                     .toArray();
        QCOMPARE(edits.size(), 1);
        // The request held just a cursor at column 8, but the edit has to cover the whole word, 8
        // to 11; otherwise "the" would be inserted in front of "teh".
        QCOMPARE(edits.at(0).toObject().value(QStringLiteral("range")).toObject(), range(2, 8, 11));
        QCOMPARE(edits.at(0).toObject().value(QStringLiteral("newText")).toString(), QStringLiteral("the"));
        QCOMPARE(client.codeActions(markdownUri, range(1, 0, 0)), QJsonArray());

        // Columns 2 to 4 lie inside "Speling", 0 to 7: a selection of part of the word is enough.
        const QJsonArray onSpeling = client.codeActions(markdownUri, range(0, 2, 4));
        const QJsonObject added = client.execute(actionTitled(onSpeling, QStringLiteral("Add to dictionary")));
        QVERIFY2(added.contains(QStringLiteral("result")), QJsonDocument(added).toJson());
        // The text did not change; adding the word alone must bring a new publication.
        QCOMPARE(diagnosticsOf(client.diagnostics(markdownUri)), QStringList {QStringLiteral("2:8-11 teh")});
        QCOMPARE(personalWords(QStringLiteral("en_US")), QStringList {QStringLiteral("Speling")});

        // Ignored for the session only: not written anywhere.
        client.execute(actionTitled(actions, QStringLiteral("Ignore in this session")));
        // The action was fetched before "Speling" was added and is used as received. With both
        // words accepted, the list is empty.
        QCOMPARE(diagnosticsOf(client.diagnostics(markdownUri)), QStringList());
        QCOMPARE(personalWords(QStringLiteral("en_US")), QStringList {QStringLiteral("Speling")});

        notifyClose(client, markdownUri);
        QCOMPARE(client.finish(), 0);
    }

    // The word added in the editor is the one lexorn check knows.
    void addedWordIsSharedWithTheTool()
    {
        Client client;
        client.initialize();
        client.open(markdownUri, QStringLiteral("markdown"), QStringLiteral("Lexornish text\n"));
        // Waits until the document has been checked, and takes its publication out of the way of
        // later reads.
        client.diagnostics(markdownUri);
        const QJsonArray actions = client.codeActions(markdownUri, range(0, 0, 3));
        QVERIFY(client.execute(actionTitled(actions, QStringLiteral("Add to dictionary")))
                    .contains(QStringLiteral("result")));
        // The server has ended before the tool is asked, so the word can only reach the second
        // process through the stored list.
        QCOMPARE(client.finish(), 0);

        QProcess check;
        check.start(QStringLiteral(LEXORN_TOOL),
                    {QStringLiteral("check-words"), QStringLiteral("-l"), QStringLiteral("en_US"),
                     QStringLiteral("Lexornish")});
        QVERIFY(check.waitForFinished(timeoutMs));
        // Status 0 means that the word is known.
        QCOMPARE(check.exitCode(), 0);
    }

    // Comments and strings are checked, code is not: "wroldCount" gives nothing. Neither does
    // "tehkey", a string of a single word, unlike the one with several words in the line above it.
    void cppComments()
    {
        const QString uri = QStringLiteral("file:///src/main.cpp");
        Client client;
        client.initialize();
        client.open(uri, QStringLiteral("cpp"),
                    QStringLiteral("// A worrd about teh world.\n"
                                   "int wroldCount = 0; /* the wrold */\n"
                                   "const char *text = \"teh quick fox\";\n"
                                   "const char *key = \"tehkey\";\n"));
        QCOMPARE(diagnosticsOf(client.diagnostics(uri)),
                 (QStringList {QStringLiteral("0:5-10 worrd"), QStringLiteral("0:17-20 teh"),
                               QStringLiteral("1:27-32 wrold"), QStringLiteral("2:20-23 teh")}));

        // Deletes the first "r" of "worrd", at column 7, which makes it "word". The "teh" behind
        // it in the same line moves from 17 to 16.
        client.change(uri, 2, range(0, 7, 8), QString());
        QCOMPARE(diagnosticsOf(client.diagnostics(uri)),
                 (QStringList {QStringLiteral("0:16-19 teh"), QStringLiteral("1:27-32 wrold"),
                               QStringLiteral("2:20-23 teh")}));

        const QJsonArray actions = client.codeActions(uri, range(2, 21, 21));
        QCOMPARE(titlesOf(actions).value(0), QStringLiteral("Replace with \"the\""));
        // The quote is at column 19 and the word at 20, so the replacement must leave the quote
        // alone.
        QCOMPARE(actions.at(0)
                     .toObject()
                     .value(QStringLiteral("edit"))
                     .toObject()
                     .value(QStringLiteral("changes"))
                     .toObject()
                     .value(uri)
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QStringLiteral("range"))
                     .toObject(),
                 range(2, 20, 23));

        // The selection covers exactly the word in the comment, 27 to 32. Once added, it is gone
        // from this document's findings while both "teh" stay.
        client.execute(actionTitled(client.codeActions(uri, range(1, 27, 32)), QStringLiteral("Add to dictionary")));
        QCOMPARE(diagnosticsOf(client.diagnostics(uri)),
                 (QStringList {QStringLiteral("0:16-19 teh"), QStringLiteral("2:20-23 teh")}));
        QCOMPARE(personalWords(QStringLiteral("en_US")), QStringList {QStringLiteral("wrold")});
        QCOMPARE(client.finish(), 0);
    }

    // After any run of edits, the diagnostics are those of the same text
    // checked from scratch: only paragraphs are checked again, but the
    // right ones.
    void editsMatchAFreshCheck_data()
    {
        QTest::addColumn<QString>("languageId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");

        // The pieces are chosen to change how the text around them is read: a fence can turn the
        // lines below it into code, a line break can split a paragraph or a word, and "\r\n" mixes
        // the kinds of line ends.
        QTest::newRow("markdown") << QStringLiteral("markdown") << markdownText
                                  << QStringList {QStringLiteral("teh "), QStringLiteral("\n"),
                                                  QStringLiteral("\n\n"), QStringLiteral("```\n"),
                                                  QStringLiteral("`"),    QStringLiteral("wrold"),
                                                  QStringLiteral("\r\n"), QStringLiteral("# ")};
        QTest::newRow("cpp") << QStringLiteral("cpp")
                             << QStringLiteral("// teh world\n\nint x; /* a wrold\n\nof teh */\nf(\"teh word\");\n")
                             << QStringList {QStringLiteral("/*"),   QStringLiteral("*/"),   QStringLiteral("\""),
                                             QStringLiteral("teh "), QStringLiteral("\n\n"), QStringLiteral("//")};
    }

    void editsMatchAFreshCheck()
    {
        QFETCH(QString, languageId);
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        const QString uri = QStringLiteral("file:///edited");
        Client client;
        client.initialize();
        client.open(uri, languageId, text);
        client.diagnostics(uri);
        // The fixed seed gives the same edits in each run, so a failure can be repeated.
        QRandomGenerator random(7);
        for (int version = 2; version < 100; ++version) {
            // Lines as the protocol counts them: after "\n", "\r\n" or "\r".
            QVector<int> starts {0};
            // Collects the index at which each line starts. In "a\r\nb" the "\r" at 1 is stepped
            // over, the "\n" at 2 ends the line, and the starts are 0 and 3.
            for (int i = 0; i < text.size(); ++i) {
                if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                if (text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r'))
                    starts.append(i + 1);
            }
            const int line = int(random.bounded(starts.size()));
            int lineEnd = line + 1 < starts.size() ? starts.at(line + 1) : text.size();
            // Takes the line break off the end: a line "ab\r\n" starting at 0 goes from 4 down to
            // 2. The comparison with the start stops this at an empty line.
            while (lineEnd > starts.at(line)
                   && (text.at(lineEnd - 1) == QLatin1Char('\n') || text.at(lineEnd - 1) == QLatin1Char('\r')))
                --lineEnd;
            const int length = lineEnd - starts.at(line);
            // The + 1 allows an insertion at the very end of the line, which is also the only
            // place in an empty one.
            const int from = int(random.bounded(length + 1));
            // Covers 0 to 3 characters and stops at the line's end. An edit thus removes no line
            // break and never falls between "\r" and "\n"; breaks only come in through the pieces.
            const int to = qMin(length, from + int(random.bounded(4)));
            // About one edit in three only deletes. With an empty range it changes nothing, and
            // the server still has to publish for the new version.
            const QString piece = random.bounded(3) == 0 ? QString() : pieces.at(int(random.bounded(pieces.size())));
            client.change(uri, version, range(line, from, to), piece);
            // The same edit on the test's own copy. Indexes into a QString are UTF-16 units, the
            // encoding of this session, so both sides mean the same place.
            text.replace(starts.at(line) + from, to - from, piece);

            const QStringList edited = diagnosticsOf(client.diagnostics(uri));
            // A new URI for each version, so the server has no earlier findings to reuse for it
            // and checks the text as a whole.
            const QString fresh = QStringLiteral("file:///fresh%1").arg(version);
            client.open(fresh, languageId, text);
            QCOMPARE(edited, diagnosticsOf(client.diagnostics(fresh)));
        }
        QCOMPARE(client.finish(), 0);
    }

    // Most rows put an error both where the mode has to look and where it must not; the expected
    // words are listed in the order of the text.
    void modes_data()
    {
        QTest::addColumn<QString>("languageId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");

        const QStringList both {QStringLiteral("teh"), QStringLiteral("wrold")};
        QTest::newRow("markdown") << QStringLiteral("markdown")
                                  << QStringLiteral("Teh `wrold` [teh](http://wrold.example)\n")
                                  << QStringList {QStringLiteral("Teh"), QStringLiteral("teh")};
        // Neither the attribute's value nor the content of the code element is reported.
        QTest::newRow("html") << QStringLiteral("html")
                              << QStringLiteral("<p class=\"wrold\">teh <code>wrold</code></p>\n")
                              << QStringList {QStringLiteral("teh")};
        // The label named in \ref and the formula between dollar signs are not prose, while the
        // argument of \section is.
        QTest::newRow("latex") << QStringLiteral("latex") << QStringLiteral("\\section{teh} \\ref{wrold} $wrold$\n")
                               << QStringList {QStringLiteral("teh")};
        QTest::newRow("tex") << QStringLiteral("tex") << QStringLiteral("\\emph{teh} \\label{wrold}\n")
                             << QStringList {QStringLiteral("teh")};
        QTest::newRow("plaintext") << QStringLiteral("plaintext") << QStringLiteral("teh wrold\n") << both;
        // Lines starting with "#" are Git's comments, and everything below the scissors line is
        // the diff, so "+ wrold" does not count either.
        QTest::newRow("git-commit") << QStringLiteral("git-commit")
                                    << QStringLiteral("Check teh spelling\n\n# wrold\n"
                                                      "# ------------------------ >8 ------------------------\n"
                                                      "+ wrold\n")
                                    << QStringList {QStringLiteral("teh")};
        // 'wrold' alone is a string of one word and is passed over; the "wrold" expected here is
        // the one in the longer string.
        QTest::newRow("python") << QStringLiteral("python")
                                << QStringLiteral("# teh word\nx = 'wrold'\ny = \"the wrold\"\n") << both;
        QTest::newRow("shell") << QStringLiteral("shellscript") << QStringLiteral("echo \"teh world\" # wrold\n")
                               << both;
        // The escape must end before the word: read as letters, "\nwrold" would give "nwrold".
        QTest::newRow("rust escapes") << QStringLiteral("rust")
                                      << QStringLiteral("// teh\nlet s = \"a\\nwrold {name}\\t\";\n") << both;
        // The placeholder "%-5.2f" touches the word, which must come out as "wrold" and not
        // "fwrold". The argument tehh is code and not reported.
        QTest::newRow("c placeholders") << QStringLiteral("c")
                                        << QStringLiteral("printf(\"%1 teh %s %-5.2fwrold\", tehh);\n") << both;
        // The expression in ${} is code within the string, so "wrold" is expected once, from the
        // comment.
        QTest::newRow("javascript template")
            << QStringLiteral("javascript") << QStringLiteral("const s = `the ${wrold} teh`; // wrold\n") << both;
        // A language without a mode of its own has its whole text checked.
        QTest::newRow("other language") << QStringLiteral("fortran") << QStringLiteral("teh wrold\n") << both;
        // The quotation marks do not belong to the words, but the "ó" does. The emoji takes two
        // UTF-16 units and must not disturb the word after it.
        QTest::newRow("letters beyond ASCII") << QStringLiteral("plaintext") << QString::fromUtf8("«wróld» 😀 \"teh\"\n")
                                              << QStringList {QString::fromUtf8("wróld"), QStringLiteral("teh")};
    }

    void modes()
    {
        QFETCH(QString, languageId);
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        const QString uri = QStringLiteral("file:///document");
        Client client;
        client.initialize();
        client.open(uri, languageId, text);
        QStringList found;
        // Everything after the first space, so "0:0-3 teh" becomes "teh": this test is about which
        // words are found, not where.
        for (const QString &diagnostic : diagnosticsOf(client.diagnostics(uri)))
            found.append(diagnostic.section(QLatin1Char(' '), 1));
        QCOMPARE(found, words);
        QCOMPARE(client.finish(), 0);
    }

    void positionEncodings_data()
    {
        QTest::addColumn<QJsonObject>("capabilities");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<int>("start");

        // Puts the encodings where the protocol expects them in the client's capabilities, in the
        // client's order of preference.
        const auto offered = [](const QStringList &encodings) {
            return QJsonObject {
                {QStringLiteral("general"),
                 QJsonObject {{QStringLiteral("positionEncodings"), QJsonArray::fromStringList(encodings)}}}};
        };
        // "«😀 teh": the word starts after 1, 2 or 4 units of «, 😀 and the space.
        QTest::newRow("none offered") << QJsonObject() << QStringLiteral("utf-16") << 4;
        // In UTF-8 the « takes 2 bytes, the emoji 4 and the space 1, so the word starts at 7.
        QTest::newRow("utf-8") << offered({QStringLiteral("utf-8")}) << QStringLiteral("utf-8") << 7;
        // The first encoding wins, although "utf-8" is offered too. Each character is one unit
        // here, which gives 3.
        QTest::newRow("utf-32 first") << offered({QStringLiteral("utf-32"), QStringLiteral("utf-8")})
                                      << QStringLiteral("utf-32") << 3;
        // With nothing usable on offer the server falls back to UTF-16 instead of failing.
        QTest::newRow("only unknown ones") << offered({QStringLiteral("utf-7")}) << QStringLiteral("utf-16") << 4;
        // This extension sits at the top level of the capabilities, outside "general".
        QTest::newRow("clangd's offsetEncoding")
            << QJsonObject {{QStringLiteral("offsetEncoding"), QJsonArray {QStringLiteral("utf-8")}}}
            << QStringLiteral("utf-8") << 7;
    }

    void positionEncodings()
    {
        QFETCH(QJsonObject, capabilities);
        QFETCH(QString, encoding);
        QFETCH(int, start);
        const QString uri = QStringLiteral("file:///encoded.txt");
        Client client;
        const QJsonObject result = client.initialize({{QStringLiteral("capabilities"), capabilities}})
                                       .value(QStringLiteral("result"))
                                       .toObject();
        // A client using offsetEncoding gets its answer beside the server's capabilities, the
        // others get it inside them.
        const QString chosen = capabilities.contains(QStringLiteral("offsetEncoding"))
            ? result.value(QStringLiteral("offsetEncoding")).toString()
            : result.value(QStringLiteral("capabilities"))
                  .toObject()
                  .value(QStringLiteral("positionEncoding"))
                  .toString();
        QCOMPARE(chosen, encoding);

        client.open(uri, QStringLiteral("plaintext"), QString::fromUtf8("«😀 teh\nwrold «😀 teh\n"));
        // In the second line "wrold" and a space come first, six ASCII characters that are six
        // units in each encoding. The word there starts at start + 6 and ends three later.
        QCOMPARE(diagnosticsOf(client.diagnostics(uri)),
                 (QStringList {QStringLiteral("0:%1-%2 teh").arg(start).arg(start + 3), QStringLiteral("1:0-5 wrold"),
                               QStringLiteral("1:%1-%2 teh").arg(start + 6).arg(start + 9)}));
        // The change's range is read in the same units.
        client.change(uri, 2, range(0, start, start + 3), QStringLiteral("the"));
        QCOMPARE(
            diagnosticsOf(client.diagnostics(uri)),
            (QStringList {QStringLiteral("1:0-5 wrold"), QStringLiteral("1:%1-%2 teh").arg(start + 6).arg(start + 9)}));
        QCOMPARE(client.finish(), 0);
    }

    void configuration()
    {
        const QString uri = QStringLiteral("file:///configured.txt");
        Client client;
        // The language is given as "en-us", as editors write it, and has to be matched to en_US.
        client.initialize({{QStringLiteral("initializationOptions"),
                            QJsonObject {{QStringLiteral("language"), QStringLiteral("en-us")},
                                         {QStringLiteral("ignore"), QJsonArray {QStringLiteral("teh")}},
                                         {QStringLiteral("severity"), QStringLiteral("warning")}}}});
        client.open(uri, QStringLiteral("plaintext"), QStringLiteral("teh wrold\n"));
        // Severity 2 is the protocol's warning; "teh" is missing because it is on the ignore list.
        QCOMPARE(diagnosticsOf(client.diagnostics(uri), 2), QStringList {QStringLiteral("0:4-9 wrold")});

        // The settings come under the key "lexorn". Those not named keep their value, which the
        // last check shows: the severity is still the hint set two calls earlier.
        const auto configure = [&](const QJsonObject &settings) {
            client.notify(QStringLiteral("workspace/didChangeConfiguration"),
                          {{QStringLiteral("settings"), QJsonObject {{QStringLiteral("lexorn"), settings}}}});
        };
        // The empty list replaces the earlier one, so "teh" is reported again, now as a hint,
        // severity 4. No edit is needed for the new publication.
        configure({{QStringLiteral("ignore"), QJsonArray()}, {QStringLiteral("severity"), QStringLiteral("hint")}});
        QCOMPARE(diagnosticsOf(client.diagnostics(uri), 4),
                 (QStringList {QStringLiteral("0:0-3 teh"), QStringLiteral("0:4-9 wrold")}));

        // No list has this code. The server must tell the user, in a message of type 2, a warning,
        // that names the code, and go on running.
        configure({{QStringLiteral("language"), QStringLiteral("xx_YY")}});
        const QJsonObject warning = client.waitFor([](const QJsonObject &m) {
            return m.value(QStringLiteral("method")) == QLatin1String("window/showMessage");
        });
        QCOMPARE(warning.value(QStringLiteral("params")).toObject().value(QStringLiteral("type")).toInt(), 2);
        QVERIFY(warning.value(QStringLiteral("params"))
                    .toObject()
                    .value(QStringLiteral("message"))
                    .toString()
                    .contains(QLatin1String("xx_YY")));

        // German: the English words are the misspelled ones now.
        configure({{QStringLiteral("language"), QStringLiteral("de_DE")}});
        QCOMPARE(diagnosticsOf(client.diagnostics(uri), 4),
                 (QStringList {QStringLiteral("0:0-3 teh"), QStringLiteral("0:4-9 wrold")}));
        QCOMPARE(client.finish(), 0);
    }

    // "lexorn add" in another process, as a Qt application's Add to
    // Dictionary would do.
    void otherProcessAddsAWord()
    {
        const QString uri = QStringLiteral("file:///shared.txt");
        Client client;
        client.initialize();
        client.open(uri, QStringLiteral("plaintext"), QStringLiteral("Zorblax and teh\n"));
        QCOMPARE(diagnosticsOf(client.diagnostics(uri)),
                 (QStringList {QStringLiteral("0:0-7 Zorblax"), QStringLiteral("0:12-15 teh")}));

        QProcess add;
        add.start(QStringLiteral(LEXORN_TOOL),
                  {QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("en_US"), QStringLiteral("Zorblax")});
        QVERIFY(add.waitForFinished(timeoutMs));
        QCOMPARE(add.exitCode(), 0);
        // The client sends nothing after the other process has written, so the server must notice
        // the changed list by itself and publish within the timeout.
        QCOMPARE(diagnosticsOf(client.diagnostics(uri)), QStringList {QStringLiteral("0:12-15 teh")});
        QCOMPARE(client.finish(), 0);
    }

    // The codes are those of JSON-RPC: -32700 for input that cannot be parsed, -32600 for an
    // invalid request, -32601 for an unknown method.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("code");
        // -1 for no id (null).
        QTest::addColumn<int>("id");

        // In the rows with a broken header this request must not be carried out: it would bring a
        // second answer, with id 50, where one error is allowed.
        const QByteArray request = "{\"jsonrpc\":\"2.0\",\"id\":50,\"method\":\"lexorn/unknown\"}";
        QTest::newRow("malformed JSON") << frame(QByteArray("{\"jsonrpc\": \"2.0\", \"id\": 50,")) << -32700 << -1;
        QTest::newRow("not an object") << frame(QByteArray("[1, 2]")) << -32600 << -1;
        // The 10 bytes end right after {"jsonrpc", so the body is cut off. What follows is no
        // header and has to be skipped without a further error.
        QTest::newRow("Content-Length too short") << "Content-Length: 10\r\n\r\n" + request << -32700 << -1;
        // The frame reaches into the next message, which is read all the same.
        QTest::newRow("Content-Length too long")
            << "Content-Length: " + QByteArray::number(request.size() + 30) + "\r\n\r\n" + request << -32700 << -1;
        QTest::newRow("no Content-Length")
            << "Content-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n" + request << -32700 << -1;
        QTest::newRow("Content-Length not a number") << "Content-Length: ten\r\n\r\n" + request << -32700 << -1;
        QTest::newRow("negative Content-Length") << "Content-Length: -5\r\n\r\n" + request << -32700 << -1;
        QTest::newRow("no header at all") << request << -32700 << -1;
        // The text around the filling is 42 bytes long, so the body has exactly the announced
        // 104857600 bytes. The server has to get past all of them to reach the next message.
        QTest::newRow("100 MB message")
            << "Content-Length: 104857600\r\n\r\n{\"jsonrpc\":\"2.0\",\"method\":\"x\",\"params\":\""
                + QByteArray(104857600 - 42, 'a') + "\"}"
            << -32700 << -1;
        QTest::newRow("unknown method") << frame(request) << -32601 << 50;
        // The two bytes are not valid UTF-8, yet the answer has to carry the id 51 from the same
        // body.
        QTest::newRow("invalid UTF-8") << frame(
            QByteArray("{\"jsonrpc\":\"2.0\",\"id\":51,\"method\":\"textDocument/codeAction\",\"params\":{\"x\":\"")
            + "\xff\xc3" + "\"}}") << -32700
                                       << 51;
        // Without the "jsonrpc" member the shutdown must be refused and not carried out: the
        // session goes on after it.
        QTest::newRow("not JSON-RPC 2.0") << frame(QByteArray("{\"id\":52,\"method\":\"shutdown\"}")) << -32600 << 52;
        // didClose is a notification; sent with an id it is an invalid request, and since it has
        // an id it gets an answer.
        QTest::newRow("request as a notification")
            << frame(QByteArray("{\"jsonrpc\":\"2.0\",\"id\":53,\"method\":\"textDocument/didClose\",\"params\":{}}"))
            << -32600 << 53;
        // A notification has no answer: it is reported in the client's log.
        QTest::newRow("change of a document never opened") << frame(QByteArray(
            "{\"jsonrpc\":\"2.0\",\"method\":\"textDocument/didChange\",\"params\":"
            "{\"textDocument\":{\"uri\":\"file:///never\",\"version\":2},\"contentChanges\":[{\"text\":\"x\"}]}}"))
                                                           << 1 << -1;
    }

    // Each bad input gets one error and nothing else; the server goes on,
    // and the word added before is still in the list.
    void badInput()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, code);
        QFETCH(int, id);
        Client client;
        client.initialize();
        client.open(markdownUri, QStringLiteral("markdown"), QStringLiteral("Wibblewort\n"));
        client.diagnostics(markdownUri);
        client.execute(
            actionTitled(client.codeActions(markdownUri, range(0, 0, 0)), QStringLiteral("Add to dictionary")));
        QCOMPARE(diagnosticsOf(client.diagnostics(markdownUri)), QStringList());

        // Where the length is 30 too large, the frame takes in the header of the following probe,
        // 22 bytes, and 8 of its body. The server has to find that header again for the probe to
        // be answered.
        client.sendRaw(input);
        // The probe marks the end of what the input caused: its method is unknown, so it gets
        // -32601, and whatever came before its answer is in skipped().
        const QJsonObject probe = client.request(99, QStringLiteral("lexorn/probe"), {});
        QCOMPARE(probe.value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toInt(), -32601);
        const QVector<QJsonObject> before = client.skipped();
        QCOMPARE(before.size(), 1);
        const QJsonObject answer = before.first();
        if (answer.contains(QStringLiteral("method"))) {
            QCOMPARE(answer.value(QStringLiteral("method")).toString(), QStringLiteral("window/logMessage"));
            // For a log message the row's code is the message type, 1 being an error.
            QCOMPARE(answer.value(QStringLiteral("params")).toObject().value(QStringLiteral("type")).toInt(), code);
        } else {
            QCOMPARE(answer.value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toInt(), code);
            // The id must be present as null. A missing one would be undefined, which does not
            // compare equal to null.
            QCOMPARE(answer.value(QStringLiteral("id")), id < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(id));
        }

        QCOMPARE(personalWords(QStringLiteral("en_US")), QStringList {QStringLiteral("Wibblewort")});
        // The open document is sent anew with version 2. That "Wibblewort" is not reported shows
        // that the running server also still knows the word.
        client.open(markdownUri, QStringLiteral("markdown"), QStringLiteral("Wibblewort teh\n"), 2);
        QCOMPARE(diagnosticsOf(client.diagnostics(markdownUri)), QStringList {QStringLiteral("0:11-14 teh")});
        QCOMPARE(client.finish(), 0);
    }

    void lifecycle()
    {
        Client client;
        // Before initialize, a request is refused with -32002, the protocol's code for a server
        // not yet initialized.
        const QJsonObject early = client.request(2, QStringLiteral("textDocument/codeAction"), {});
        QCOMPARE(early.value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toInt(), -32002);
        client.initialize();
        // Sent by request(), since initialize() would use the id 1 again and send a second
        // "initialized".
        const QJsonObject again =
            client.request(3, QStringLiteral("initialize"), {{QStringLiteral("capabilities"), QJsonObject()}});
        QCOMPARE(again.value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toInt(), -32600);
        QVERIFY(client.request(4, QStringLiteral("shutdown"), {}).contains(QStringLiteral("result")));
        // After shutdown the process still answers, but with an error; only exit ends it.
        const QJsonObject late = client.request(5, QStringLiteral("textDocument/codeAction"), {});
        QCOMPARE(late.value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toInt(), -32600);
        // Not finish(), which would send another shutdown first.
        client.notify(QStringLiteral("exit"), {});
        QVERIFY(client.process().waitForFinished(timeoutMs));
        QCOMPARE(client.process().exitCode(), 0);
    }

    // Without shutdown first, the exit status says so.
    void exitWithoutShutdown()
    {
        Client client;
        client.initialize();
        client.notify(QStringLiteral("exit"), {});
        QVERIFY(client.process().waitForFinished(timeoutMs));
        // The protocol asks for status 1 when exit comes without a shutdown before it, and for 0
        // otherwise.
        QCOMPARE(client.process().exitCode(), 1);
    }

    // A client no one here wrote: Neovim's own LSP client opens a Markdown
    // file and gets its diagnostics.
    void neovimReceivesDiagnostics()
    {
        const QString nvim = QStandardPaths::findExecutable(QStringLiteral("nvim"));
        if (nvim.isEmpty())
            QSKIP("Neovim is not installed (Debian: neovim)");
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("notes.md"));
        // Unlike in the other tests, the file has to exist, as Neovim opens it itself.
        LexornTest::writeFile(file, markdownText.toUtf8());
        const QString script = QStringLiteral(LEXORN_NEOVIM_SCRIPT);
        const QString output = folder.filePath(QStringLiteral("diagnostics.txt"));

        QProcess neovim;
        // Starts from the whole environment, so that PATH and XDG_DATA_HOME reach Neovim, and the
        // server it starts, along with the variables added for the script.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LEXORN_TOOL"), QStringLiteral(LEXORN_TOOL));
        environment.insert(QStringLiteral("LEXORN_FOLDER"), folder.path());
        environment.insert(QStringLiteral("LEXORN_FILE"), file);
        environment.insert(QStringLiteral("LEXORN_OUTPUT"), output);
        neovim.setProcessEnvironment(environment);
        // --clean leaves out the user's configuration and plugins, and "-i NONE" the file with
        // saved state, so the result does not depend on the machine's setup.
        neovim.start(nvim,
                     {QStringLiteral("--headless"), QStringLiteral("--clean"), QStringLiteral("-i"),
                      QStringLiteral("NONE"), QStringLiteral("-c"), QStringLiteral("luafile ") + script});
        // Neovim has to quit by itself, through the script, for this to succeed. It has longer
        // than timeoutMs, as an editor and a server both have to start.
        QVERIFY(neovim.waitForFinished(60000));
        // Severity 3 is vim.diagnostic.severity.INFO.
        QCOMPARE(QString::fromUtf8(LexornTest::contentOf(output)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList {QStringLiteral("markdown"), QStringLiteral("0:8-11 lexorn 3"),
                               QStringLiteral("2:25-30 lexorn 3")}));
    }

private:
    // Not among the slots, so Qt Test does not run it as a test. Closing a document must publish
    // an empty list, or the editor would keep showing its last findings.
    static void notifyClose(Client &client, const QString &uri)
    {
        client.notify(QStringLiteral("textDocument/didClose"), {{QStringLiteral("textDocument"), textDocument(uri)}});
        QCOMPARE(diagnosticsOf(client.diagnostics(uri)), QStringList());
    }
};

LEXORN_TEST_MAIN(tst_LexornLsp)

#include "tst_lexornlsp.moc"
