/*
 * Gives the fuzz targets a common start-up, a way to turn input bytes into text, and a check that
 * aborts the process. initialize() runs first and prepares the process-wide state; takeText() and
 * require() then serve the single inputs and keep no state between them.
 */
#include "fuzzsupport.h"

#include "lexorntest.h"

#include <QtCore/QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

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
    // Built after the environment is set, because Qt reads the plug-in path and logging rules from
    // it during start-up; static, so it outlives this call.
    static QCoreApplication app(*argc, *argv);
}

QString takeText(FuzzedDataProvider &input, int maxUnits)
{
    const bool utf16 = input.ConsumeBool();
    const size_t units = input.ConsumeIntegralInRange<size_t>(0, size_t(maxUnits));
    if (!utf16) {
        const std::string bytes = input.ConsumeBytesAsString(units);
        return QString::fromUtf8(bytes.data(), int(bytes.size())).left(maxUnits);
    }
    const std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(units * 2);
    QString text;
    text.reserve(int(bytes.size() / 2));
    // Low byte first: 0x3D, 0xD8 becomes 0xD83D, a lone surrogate if no low one follows. An odd
    // last byte is dropped.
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

} // namespace LexornFuzz
