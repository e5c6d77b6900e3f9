/*
 * Prepares the process for the fuzz targets and turns their input bytes into texts. A broken
 * expectation aborts the process, which libFuzzer records as a crash, and code that may die is run
 * in a forked child whose exit status is turned into a yes or no. initialize() must come first,
 * since it sets the environment that Qt reads once the application object exists.
 */
#include "fuzzsupport.h"

#include "lexorntest.h"

#include <QtCore/QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace LexornFuzz {

namespace {

void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
}

} // namespace

void initialize(int *argc, char ***argv)
{
    LexornTest::isolateUserFolders();
    qputenv("QT_PLUGIN_PATH", LEXORN_TEST_BACKEND_ROOT);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every message is formatted, debug ones included, so that their code
    // runs too, and then dropped: they would drown the fuzzer's output.
    qputenv("QT_LOGGING_RULES", "tavik.lexorn.*.debug=true");
    qInstallMessageHandler(dropMessage);
    // Static, so that it outlives every input. QCoreApplication keeps a reference to argc, which
    // must therefore stay valid as long.
    static QCoreApplication app(*argc, *argv);
}

QString takeText(FuzzedDataProvider &input, int maxUnits)
{
    const bool utf16 = input.ConsumeBool();
    const size_t units = input.ConsumeIntegralInRange<size_t>(0, size_t(maxUnits));
    if (!utf16) {
        // Here units counts bytes, and the decoded text may be shorter.
        const std::string bytes = input.ConsumeBytesAsString(units);
        return QString::fromUtf8(bytes.data(), int(bytes.size())).left(maxUnits);
    }
    const std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(units * 2);
    QString text;
    text.reserve(int(bytes.size() / 2));
    // Low byte first: 0x3D 0xD8 becomes the unit 0xD83D, a lone surrogate unless its other half
    // follows. An odd last byte is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(ushort(bytes[i] | (bytes[i + 1] << 8))));
    return text;
}

void require(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

bool endsCleanlyInChild(const std::function<void()> &work, struct rusage &usage)
{
    // Output still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    require(child >= 0, "a child process starts");
    if (child == 0) {
        work();
        // Leaves without running the exit handlers and static destructors inherited from the
        // fuzzer.
        _exit(0);
    }
    int status = 0;
    pid_t waited = -1;
    // A signal may interrupt the wait before the child has ended, so it is repeated.
    do
        waited = wait4(child, &status, 0, &usage);
    while (waited < 0 && errno == EINTR);
    require(waited == child, "the child is waited for");
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "the child was ended by signal %d (%s)\n", WTERMSIG(status), strsignal(WTERMSIG(status)));
    else if (WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "the child exited with %d\n", WEXITSTATUS(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace LexornFuzz
