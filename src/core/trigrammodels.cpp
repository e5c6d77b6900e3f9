#include "trigrammodels_p.h"

#include "lexorncore_debug_p.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QMultiHash>

#include <algorithm>
#include <vector>

namespace Lexorn {

namespace {

// Independent of the order in which the entries of a model are visited, so
// that equal models get equal fingerprints.
uint fingerprint(const TrigramModels::Model &model)
{
    uint sum = 0;
    for (auto it = model.cbegin(); it != model.cend(); ++it)
        sum += qHash(it.key(), 0) ^ (uint(it.value()) * 2654435761U);
    return sum;
}

// The file holds one copy of a profile for each locale name of its language;
// keep one in memory and let the others share it.
void shareEqualModels(TrigramModels::Table &table)
{
    QMultiHash<uint, TrigramModels::Model> distinct;
    for (auto it = table.begin(); it != table.end(); ++it) {
        const uint key = fingerprint(it.value());
        bool shared = false;
        for (auto known = distinct.constFind(key); known != distinct.cend() && known.key() == key; ++known) {
            if (known.value() == it.value()) {
                it.value() = known.value();
                shared = true;
                break;
            }
        }
        if (!shared)
            distinct.insert(key, it.value());
    }
}

} // namespace

QString TrigramModels::resourcePath()
{
    return QStringLiteral(":/orvel.lexorn/trigrams.map");
}

bool TrigramModels::load(const QString &path, Table &table)
{
    qCDebug(LEXORN_CORE_LOG) << "Loading trigrams from" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to load trigram models from file" << path;
        table.clear();
        return false;
    }
    // Qt's reader clears a table whose entries end in a stream error, and the
    // error then clears every enclosing table: a damaged file loads nothing.
    // It inserts entry by entry without reserving, so a bogus count cannot
    // make it allocate more than the file holds.
    QDataStream stream(&file);
    stream >> table;
    shareEqualModels(table);

    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it.value().size() < profileSize)
            qCWarning(LEXORN_CORE_LOG) << it.key() << "is has only" << it.value().size() << "trigrams, expected"
                                       << profileSize;
    }
    return true;
}

QStringList TrigramModels::profile(const QString &text)
{
    QHash<QString, int> counts;
    for (int i = 0; i + 3 <= text.size(); ++i)
        ++counts[text.mid(i, 3).toLower()];

    struct Entry {
        QString trigram;
        int count;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QString &trigram = it.key();
        // Runs of white space say nothing about the language.
        if (trigram.at(1).isSpace() && (trigram.at(0).isSpace() || trigram.back().isSpace()))
            continue;
        entries.push_back({trigram, it.value()});
    }
    // Equal counts are ordered by the trigrams themselves, so that a profile
    // does not depend on the hash seed of the process.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.count != b.count ? a.count > b.count : a.trigram < b.trigram;
    });

    QStringList result;
    result.reserve(int(entries.size()));
    for (const Entry &entry : entries)
        result.append(entry.trigram);
    return result;
}

qint64 TrigramModels::distance(const QStringList &profile, const Model &model)
{
    // Only trigrams the model knows are ranked: each is compared with its
    // position among the found ones, an unknown one costs a full profile.
    int found = -1;
    qint64 sum = 0;
    for (const QString &trigram : profile) {
        const int place = model.value(trigram, -1);
        if (place != -1) {
            ++found;
            sum += qAbs(qint64(found) - place);
        } else {
            sum += profileSize;
        }
        if (found == profileSize - 1)
            break;
    }
    return sum;
}

} // namespace Lexorn
