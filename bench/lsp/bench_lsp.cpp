// "lexorn lsp" on a 1 MB Markdown document (Debian's own Markdown files,
// in name order), checked in en_US with the default backend:
//   - the time from a one-character didChange (a letter put into a word of
//     a random paragraph, or taken out again) to the publishDiagnostics of
//     that version: median and 99th percentile over the edits;
//   - the time from didOpen to the document's first diagnostics, against
//     "lexorn check --mode markdown" on the same file, in alternating
//     rounds; also against that check less its run on an empty file (start,
//     dictionary load), which the server has done before didOpen.
//
// Usage: bench_lsp [EDITS] [ROUNDS]   (default 400 edits, 5 rounds)

#include "scratchhome.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// An upper limit in bytes of UTF-8, not characters: the document ends at a paragraph break at or
// below it, or earlier when the installed files hold less.
constexpr int documentSize = 1024 * 1024;
// didOpen and every didChange have to name this same document. Its text travels inside didOpen.
const QString uri = QStringLiteral("file:///bench/document.md");

QString markdownDocument()
{
    QStringList files;
    QDirIterator found(QStringLiteral("/usr/share/doc"), {QStringLiteral("*.md")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        files.append(found.next());
    // The order in which a directory is iterated is not defined, so sorting is what makes the same
    // installed files give the same document in every run.
    files.sort();
    QByteArray bytes;
    for (const QString &name : qAsConst(files)) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The blank line closes the file's last paragraph, so that it does not run into the first
        // one of the next file.
        QByteArray content = file.readAll() + "\n\n";
        if (bytes.size() + content.size() > documentSize) {
            // The part that fits, to its last paragraph end.
            content.truncate(documentSize - bytes.size());
            // With the last blank line at offset 500, 502 bytes stay. Cutting back to a newline
            // also drops a multi-byte character that the cut by size may have split.
            content.truncate(content.lastIndexOf("\n\n") + 2);
            bytes += content;
            break;
        }
        bytes += content;
    }
    return QString::fromUtf8(bytes);
}

// A blocking client of one "lexorn lsp" child, spoken to over its standard input and output. The
// constructor returns once initialize is answered and the destructor ends the session. Waiting
// discards the messages it passes over, so answers have to be awaited in the order they arrive,
// and each one only once.
class Server
{
public:
    Server()
    {
        // Standard output carries the protocol, so the child's error messages go to the
        // benchmark's own error stream instead.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(LEXORN_TOOL), {QStringLiteral("lsp")});
        m_process.waitForStarted();
        send({{QStringLiteral("id"), 1},
              {QStringLiteral("method"), QStringLiteral("initialize")},
              {QStringLiteral("params"),
               QJsonObject {{QStringLiteral("capabilities"), QJsonObject()},
                            {QStringLiteral("initializationOptions"),
                             QJsonObject {{QStringLiteral("language"), QStringLiteral("en_US")}}}}}});
        // Waiting here keeps the start of the process, and whatever the server does before it
        // answers, out of the times measured later.
        waitFor([](const QJsonObject &m) { return m.value(QStringLiteral("id")) == 1; });
    }

    ~Server()
    {
        // The protocol wants shutdown answered before exit is sent. The wait also reads past
        // diagnostics nobody asked for.
        send({{QStringLiteral("id"), 2}, {QStringLiteral("method"), QStringLiteral("shutdown")}});
        waitFor([](const QJsonObject &m) { return m.value(QStringLiteral("id")) == 2; });
        send({{QStringLiteral("method"), QStringLiteral("exit")}});
        m_process.waitForFinished();
    }

    void send(QJsonObject message)
    {
        message.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
        const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
        // The length counts the bytes of the UTF-8 body, not its characters: an "é" counts as two.
        m_process.write("Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // No event loop runs here, so the data would stay in QProcess's buffer without these
        // calls. Writing the message is therefore part of every measured time.
        while (m_process.bytesToWrite() > 0)
            m_process.waitForBytesWritten();
    }

    void open(const QString &text)
    {
        send({{QStringLiteral("method"), QStringLiteral("textDocument/didOpen")},
              {QStringLiteral("params"),
               QJsonObject {{QStringLiteral("textDocument"),
                             QJsonObject {{QStringLiteral("uri"), uri},
                                          {QStringLiteral("languageId"), QStringLiteral("markdown")},
                                          {QStringLiteral("version"), 1},
                                          {QStringLiteral("text"), text}}}}}});
    }

    // Waits for the diagnostics of @p version, read as far as it takes to
    // know them, as a client's reader would before it hands them on.
    void awaitDiagnostics(int version)
    {
        // Comparing the end of the raw body spares parsing a large list of diagnostics inside the
        // measured time. It relies on compact JSON with version as the last key of params and
        // params as the last key of the message, so version 12 ends in ,"version":12}} and cannot
        // be taken for version 2.
        const QByteArray tail = ",\"version\":" + QByteArray::number(version) + "}}";
        waitForBody([&tail](const QByteArray &body) {
            return body.endsWith(tail) && body.contains("textDocument/publishDiagnostics");
        });
    }

    // The diagnostics of @p version; the number of them.
    int diagnostics(int version)
    {
        // Parses each message in full, unlike awaitDiagnostics, so it serves for the count and not
        // for timing.
        return waitFor([version](const QJsonObject &m) {
                   const QJsonObject params = m.value(QStringLiteral("params")).toObject();
                   return m.value(QStringLiteral("method")) == QLatin1String("textDocument/publishDiagnostics")
                       && params.value(QStringLiteral("version")).toInt() == version;
               })
            .value(QStringLiteral("params"))
            .toObject()
            .value(QStringLiteral("diagnostics"))
            .toArray()
            .size();
    }

private:
    template<typename Wanted>
    QJsonObject waitFor(Wanted wanted)
    {
        QJsonObject found;
        waitForBody([&](const QByteArray &body) {
            found = QJsonDocument::fromJson(body).object();
            return wanted(found);
        });
        return found;
    }

    // Hands complete messages to the predicate one by one until it accepts one. Bytes behind the
    // accepted message stay in the buffer for the next call.
    template<typename Wanted>
    void waitForBody(Wanted wanted)
    {
        for (;;) {
            const int end = m_buffer.indexOf("\r\n\r\n");
            if (end >= 0) {
                // Takes the number between the first colon and the next, so Content-Length has to
                // be the only header.
                const int length = m_buffer.left(end).split(':').value(1).trimmed().toInt();
                // For "Content-Length: 57" the header ends at 18, the body starts at 22, and the
                // message is complete once 79 bytes are there.
                if (m_buffer.size() >= end + 4 + length) {
                    const QByteArray body = m_buffer.mid(end + 4, length);
                    m_buffer.remove(0, end + 4 + length);
                    if (wanted(body))
                        return;
                    // One read may bring several messages, so the buffer is searched again before
                    // waiting for more output.
                    continue;
                }
            }
            // The two minutes apply to each wait for new output, not to the whole answer.
            if (!m_process.waitForReadyRead(120000))
                qFatal("lexorn lsp gave no answer");
            m_buffer += m_process.readAllStandardOutput();
        }
    }

    QProcess m_process;
    QByteArray m_buffer;
};

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Covers the whole life of the process, from start through dictionary load to exit.
double checkSeconds(const QString &file)
{
    QProcess check;
    QElapsedTimer timer;
    timer.start();
    check.start(QStringLiteral(LEXORN_TOOL),
                {QStringLiteral("check"), QStringLiteral("--mode"), QStringLiteral("markdown"), QStringLiteral("-l"),
                 QStringLiteral("en_US"), QStringLiteral("--no-detect"), file});
    check.waitForFinished(-1);
    check.readAllStandardOutput();
    return seconds(timer);
}

// The server is up before the timer starts, and the result is computed before its destructor runs,
// so neither start nor shutdown counts.
double openSeconds(const QString &text)
{
    Server server;
    QElapsedTimer timer;
    timer.start();
    server.open(text);
    server.awaitDiagnostics(1);
    return seconds(timer);
}

// Sorts its own copy, leaving the caller's order alone. The list must not be empty; of an even
// number of values it takes the upper middle one, such as the third of four.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    // For 800 values and a share of 0.99 this is index 792; the limit keeps a share of 1 within
    // the list.
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

QJsonObject position(int line, int character)
{
    return {{QStringLiteral("line"), line}, {QStringLiteral("character"), character}};
}

} // namespace

int main(int argc, char *argv[])
{
    const ScratchHome home(QString::fromUtf8(LEXORN_BACKENDS).split(QLatin1Char(',')));
    QCoreApplication app(argc, argv);
    // Each edit is an insertion and a removal, so 400 edits give 800 latencies. Text that is not a
    // number reads as 0 and is raised to the minimum.
    const int edits = argc > 1 ? std::max(10, atoi(argv[1])) : 400;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    const QString text = markdownDocument();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("document.md"));
    const QString empty = folder.filePath(QStringLiteral("empty.md"));
    {
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(text.toUtf8());
        QFile(empty).open(QIODevice::WriteOnly);
    }
    std::printf("document: %d bytes of Markdown, %d lines\n", int(text.toUtf8().size()),
                int(text.count(QLatin1Char('\n'))));

    // First diagnostics against lexorn check, in alternating rounds.
    std::vector<double> opens, checks, startups, ratios, netRatios;
    for (int round = 0; round < rounds; ++round) {
        double open = 0;
        double check = 0;
        // Changing which goes first spreads the effect of warm caches and drifting load over both
        // sides.
        if (round % 2 == 0) {
            open = openSeconds(text);
            check = checkSeconds(file);
        } else {
            check = checkSeconds(file);
            open = openSeconds(text);
        }
        const double startup = checkSeconds(empty);
        opens.push_back(open);
        checks.push_back(check);
        startups.push_back(startup);
        ratios.push_back(open / check);
        // Ratios are formed within a round, where both times saw similar load. With 1.2 s to open,
        // 1.5 s to check and 0.3 s on the empty file, they are 0.8 and 1.0.
        netRatios.push_back(open / (check - startup));
    }
    std::printf("didOpen to first diagnostics: %.3f s (median of %d)\n", median(opens), rounds);
    std::printf("lexorn check --mode markdown:  %.3f s; on an empty file %.3f s\n", median(checks), median(startups));
    std::printf("ratio didOpen / check: %.2f; / (check less its start): %.2f\n", median(ratios), median(netRatios));

    // One-character edits, each waited for.
    Server server;
    server.open(text);
    // Takes in the first full check before any edit is timed.
    const int initial = server.diagnostics(1);
    std::printf("diagnostics of the document: %d\n", initial);

    const QStringList lines = text.split(QLatin1Char('\n'));
    QVector<int> proseLines;
    for (int i = 0; i < lines.size(); ++i) {
        // Passes over blank lines, headings, list markers and fences. The length test comes first,
        // as an empty line has no first character.
        if (lines.at(i).size() > 20 && lines.at(i).at(0).isLetter())
            proseLines.append(i);
    }
    // The fixed seed picks the same lines in every run on the same document.
    QRandomGenerator random(31);
    std::vector<double> latencies;
    int version = 1;
    for (int i = 0; i < edits; ++i) {
        const int line = proseLines.at(int(random.bounded(proseLines.size())));
        const int character = 1;
        // A letter into the line's first word, then out again.
        for (const bool insert : {true, false}) {
            // Inserting replaces the empty range 1 to 1, turning "Debian" into "Dqebian"; removing
            // replaces 1 to 2 with nothing. Each pair restores the text, so the line numbers
            // gathered above stay valid.
            const QJsonObject range {{QStringLiteral("start"), position(line, character)},
                                     {QStringLiteral("end"), position(line, insert ? character : character + 1)}};
            const QJsonObject change {{QStringLiteral("range"), range},
                                      {QStringLiteral("text"), insert ? QStringLiteral("q") : QString()}};
            QElapsedTimer timer;
            timer.start();
            server.send(
                {{QStringLiteral("method"), QStringLiteral("textDocument/didChange")},
                 {QStringLiteral("params"),
                  QJsonObject {{QStringLiteral("textDocument"),
                                QJsonObject {{QStringLiteral("uri"), uri}, {QStringLiteral("version"), ++version}}},
                               {QStringLiteral("contentChanges"), QJsonArray {change}}}}});
            // Waiting for exactly this version before the next change keeps edits from piling up,
            // so each latency belongs to one change.
            server.awaitDiagnostics(version);
            latencies.push_back(seconds(timer) * 1000);
        }
    }
    std::printf("one-character didChange to publishDiagnostics, %d edits: median %.2f ms, 99th percentile %.2f ms, "
                "worst %.2f ms\n",
                int(latencies.size()), median(latencies), percentile(latencies, 0.99),
                *std::max_element(latencies.begin(), latencies.end()));
    return 0;
}
