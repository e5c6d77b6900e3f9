// A personal Aspell word list of arbitrary bytes, read as the Aspell backend
// reads the user's ~/.aspell.en.pws: handed to Aspell with the English
// dictionary, which then checks and suggests a word. Aspell fails an
// assertion on a word it cannot take, so each input is loaded in a child
// process, and whatever ends the child is the finding. The list is also read
// here, where libFuzzer sees the reader's coverage.

#include "fuzzsupport.h"

#include "aspelldictionary.h"
#include "aspellpersonalfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>

#include <csignal>
#include <memory>

#include <unistd.h>

using LexornFuzz::require;

namespace {

constexpr unsigned childSeconds = 10;

const QLoggingCategory &quiet()
{
    static const QLoggingCategory category("tavik.lexorn.fuzz", QtFatalMsg);
    return category;
}

void runChild()
{
    // The fuzzer's timeout handler would take the child for the fuzzer.
    std::signal(SIGALRM, SIG_DFL);
    alarm(childSeconds);
    const std::unique_ptr<Lexorn::AspellDictionary> dictionary(Lexorn::AspellDictionary::open(QStringLiteral("en")));
    if (dictionary) {
        dictionary->isCorrect(QStringLiteral("zeta"));
        dictionary->suggest(QStringLiteral("wrold"));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    LexornFuzz::initialize(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString list = QDir::homePath() + QStringLiteral("/.aspell.en.pws");
    QFile file(list);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size),
            "the personal list is written");
    file.close();
    QStringList entries;
    QVector<int> lines;
    Lexorn::AspellPersonalFile(Lexorn::AspellPersonalFile::Kind::Words, list, QStringLiteral("en"), nullptr, quiet)
        .read(entries, &lines);
    require(entries.size() == lines.size(), "every entry has its line");

    struct rusage usage = {};
    require(LexornFuzz::endsCleanlyInChild(runChild, usage), "Aspell reads the list or refuses it");
    return 0;
}
