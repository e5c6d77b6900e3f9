// The trigram model reader over arbitrary bytes: damaged, truncated files
// and absurd counts or string lengths. Run with -rss_limit_mb and -timeout,
// which turn an allocation the file cannot back, or a stall, into a crash.

#include "fuzzsupport.h"

#include "trigrammodels_p.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using Lexorn::TrigramModels;
using LexornFuzz::require;

namespace {

QString modelPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("trigrams.map"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    LexornFuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file(modelPath());
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the model file can be written");
        require(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size),
                "the model file is written whole");
    }
    TrigramModels::Table table;
    table.insert(QStringLiteral("xx_XX"), TrigramModels::Model());
    require(TrigramModels::load(modelPath(), table), "an existing file is read");
    require(size >= 4 || table.isEmpty(), "a file too short for a count loads nothing");

    // Whatever was read is used as identification would use it.
    const QStringList profile = TrigramModels::profile(QStringLiteral("the quick brown fox, der schnelle Fuchs"));
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        require(TrigramModels::distance(profile, it.value()) >= 0, "a distance is not negative");
    return 0;
}
