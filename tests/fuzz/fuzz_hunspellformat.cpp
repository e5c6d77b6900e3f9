// Loading a Hunspell-format dictionary (.aff and .dic) through both engines
// the backends use, then checking and suggesting a word with each. The input
// is the .aff file, a NUL byte and the .dic file. The engine libraries are
// not Lexorn's: a crash, a hang or a runaway allocation in one of them would
// end the fuzzer, so each input is loaded in a child process, and whatever
// ends the child is the finding. The check that runs before the engines read
// a dictionary also runs here, where libFuzzer sees its coverage.
//
// With LEXORN_FUZZ_UNCHECKED set, the child hands the files to the engine
// libraries as they are, without that check: scripts/fuzz.sh runs the seeds
// of the crashes the check prevents that way, and fails unless each still
// ends the child, so that a harness that no longer reaches the engines
// cannot pass for a clean run.

#include "fuzzsupport.h"

#include "affixfilecheck.h"
#include "hunspellengine.h"
#include "nuspellengine.h"

#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>

#include <hunspell.hxx>
#include <nuspell/dictionary.hxx>

#include <csignal>
#include <cstring>
#include <fstream>
#include <new>

#include <sys/resource.h>
#include <unistd.h>

using LexornFuzz::require;

namespace {

// Far beyond what a small dictionary needs; Nuspell took gigabytes on a
// flag that was not valid UTF-8.
constexpr rlim_t childMemoryBytes = rlim_t(1) << 30;
constexpr long maxResidentKiB = 512 * 1024;
constexpr unsigned childSeconds = 10;

const QLoggingCategory &quiet()
{
    static const QLoggingCategory category("tavik.lexorn.fuzz", QtFatalMsg);
    return category;
}

bool writeFile(const QString &path, const char *data, size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data, qint64(size)) == qint64(size);
}

template<typename Engine>
void exercise(const Lexorn::DictionaryLocator::Files &files)
{
    const auto engine = Engine::load(files);
    if (!engine)
        return;
    engine->spell(QStringLiteral("hello"));
    engine->spell(QStringLiteral("Stra\u00dfe"));
    engine->suggest(QStringLiteral("helo"));
}

// The libraries alone, as they would read the files without the check.
void exerciseUnchecked(const Lexorn::DictionaryLocator::Files &files)
{
    const QByteArray aff = QFile::encodeName(files.affPath);
    const QByteArray dic = QFile::encodeName(files.dicPath);
    try {
        std::ifstream affStream(aff.constData());
        std::ifstream dicStream(dic.constData());
        nuspell::Dictionary dictionary;
        dictionary.load_aff_dic(affStream, dicStream);
        std::vector<std::string> suggestions;
        dictionary.spell("hello");
        dictionary.suggest("helo", suggestions);
    } catch (const std::exception &) {
        // Nuspell refuses what it cannot read by throwing.
    }
    Hunspell hunspell(aff.constData(), dic.constData());
    hunspell.spell(std::string("hello"));
    hunspell.suggest(std::string("helo"));
}

bool underAddressSanitizer()
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

void runChild(const Lexorn::DictionaryLocator::Files &files)
{
    // The fuzzer's timeout handler would take the child for the fuzzer; the
    // sanitizer's handlers stay, to tell where a crash was.
    std::signal(SIGALRM, SIG_DFL);
    // AddressSanitizer reserves far more address space for itself; it
    // enforces the fuzzer's allocation limit instead.
    if (!underAddressSanitizer()) {
        const struct rlimit memory = {childMemoryBytes, childMemoryBytes};
        setrlimit(RLIMIT_AS, &memory);
    }
    // The engines catch what they throw: a failed allocation must not pass
    // for a dictionary that merely did not load.
    std::set_new_handler([] { std::abort(); });
    alarm(childSeconds);
    if (qEnvironmentVariableIsSet("LEXORN_FUZZ_UNCHECKED")) {
        exerciseUnchecked(files);
    } else {
        exercise<Lexorn::NuspellEngine>(files);
        exercise<Lexorn::HunspellEngine>(files);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    LexornFuzz::initialize(argc, argv);
    // The engines' warnings for broken dictionaries are expected here.
    QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const char *bytes = reinterpret_cast<const char *>(data);
    const char *separator = static_cast<const char *>(memchr(bytes, '\0', size));
    const size_t affSize = separator ? size_t(separator - bytes) : size;
    Lexorn::DictionaryLocator::Files files;
    files.affPath = dir.filePath(QStringLiteral("fz_ZZ.aff"));
    files.dicPath = dir.filePath(QStringLiteral("fz_ZZ.dic"));
    require(writeFile(files.affPath, bytes, affSize), "the .aff file is written");
    const size_t dicStart = separator ? affSize + 1 : size;
    require(writeFile(files.dicPath, bytes + dicStart, size - dicStart), "the .dic file is written");

    Lexorn::AffixFileCheck::isLoadable(files, quiet);

    struct rusage usage = {};
    require(LexornFuzz::endsCleanlyInChild([&files] { runChild(files); }, usage),
            "both engines load the dictionary or refuse it");
    require(usage.ru_maxrss < maxResidentKiB, "the engines stay within 512 MiB");
    return 0;
}
