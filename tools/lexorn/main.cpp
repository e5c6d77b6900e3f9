#include "addcommand.h"
#include "checkcommand.h"
#include "checkwordscommand.h"
#include "configcommand.h"
#include "identifycommand.h"
#include "listcommand.h"
#include "lspcommand.h"
#include "personalcommand.h"
#include "suggestcommand.h"

#include <QtCore/QCoreApplication>

#include <memory>
#include <vector>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Qt takes the lowest free descriptors for its own files: with standard
// input, output or error closed, "-" would be read from one of them, and
// the findings written to it. Each closed one is held by /dev/null opened
// the other way round, so that reading a closed standard input or writing
// a closed standard output fails with "Bad file descriptor", as it would
// had it stayed closed.
void holdClosedStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

// The stream is a parameter because the same text is an answer when asked for and part of an error
// otherwise.
int usage(const std::vector<std::unique_ptr<Command>> &commands, QTextStream &stream)
{
    stream << QCoreApplication::translate("lexorn", "Usage: lexorn COMMAND [options] [arguments]") << "\n\n"
           << QCoreApplication::translate("lexorn", "Commands:") << '\n';
    for (const auto &command : commands)
        stream << "  " << command->name().leftJustified(14) << command->summary() << '\n';
    stream << '\n'
           << QCoreApplication::translate("lexorn", "Run lexorn COMMAND --help for the options of a command.") << '\n';
    // Lets the help branch hand the result straight to finish; the error paths discard it and
    // return Failure.
    return Command::Success;
}

} // namespace

int main(int argc, char *argv[])
{
    holdClosedStandardDescriptors();
    // The library's warnings name files from the disk too. The handler
    // writes to the tool's streams, which the exit handlers destroy: it is
    // in place until main() returns.
    struct MessageHandler {
        MessageHandler()
        {
            qInstallMessageHandler(Command::showMessage);
        }
        ~MessageHandler()
        {
            qInstallMessageHandler(nullptr);
        }
    } messageHandler;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexorn"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXORN_VERSION));
    Command::noteUndecodableArguments(argc, argv);
    // Output lost, on a full disk for one, is an error, as in grep.
    const auto finish = [](int status) { return Command::finishOutput() ? status : int(Command::Failure); };

    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<ListCommand>());
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<CheckWordsCommand>());
    commands.push_back(std::make_unique<IdentifyCommand>());
    commands.push_back(std::make_unique<SuggestCommand>());
    commands.push_back(std::make_unique<AddCommand>());
    commands.push_back(std::make_unique<PersonalCommand>());
    commands.push_back(std::make_unique<ConfigCommand>());
    commands.push_back(std::make_unique<LspCommand>());

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty())
        return usage(commands, Command::err()), Command::Failure;

    const QString requested = arguments.first();
    if (requested == QLatin1String("--help") || requested == QLatin1String("-h") || requested == QLatin1String("help"))
        return finish(usage(commands, Command::out()));
    if (requested == QLatin1String("--version")) {
        Command::out() << "lexorn " << QCoreApplication::applicationVersion() << '\n';
        return finish(Command::Success);
    }

    for (const auto &command : commands) {
        if (command->name() == requested)
            return finish(command->execute(arguments));
    }
    Command::warn(QCoreApplication::translate("lexorn", "lexorn: unknown command \"%1\"").arg(requested));
    Command::err() << '\n';
    usage(commands, Command::err());
    return Command::Failure;
}
