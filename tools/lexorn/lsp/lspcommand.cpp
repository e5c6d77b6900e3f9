#include "lspcommand.h"

#include "languageserver.h"

#include <QtCore/QEventLoop>

#include <csignal>

#include <unistd.h>

QString LspCommand::name() const
{
    return QStringLiteral("lsp");
}

QString LspCommand::summary() const
{
    return tr("Runs a Language Server Protocol server on standard input and output, for editors.");
}

void LspCommand::setUpParser(QCommandLineParser &parser)
{
    // What many editors pass to every server; standard input and output are
    // the one transport there is.
    parser.addOption({QStringLiteral("stdio"), tr("Talk over standard input and output (the default).")});
}

int LspCommand::run(const QCommandLineParser &)
{
    // A client that went away is seen as a failed write, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    LanguageServer server(STDIN_FILENO, STDOUT_FILENO);
    QEventLoop loop;
    QObject::connect(&server, &LanguageServer::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec();
    return server.exitStatus();
}
