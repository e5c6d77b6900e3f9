#include "trigrammodels_p.h"

#include "lexorncore_debug_p.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>

#include <algorithm>
#include <utility>
#include <vector>

namespace Lexorn {

namespace {

// The entries of @p model in one fixed order, so that equal models give
// equal bytes whatever order their entries were read in.
QByteArray canonicalForm(const TrigramModels::Model &model)
{
    std::vector<std::pair<QString, int>> entries;
    entries.reserve(size_t(model.size()));
    for (auto it = model.cbegin(); it != model.cend(); ++it)
        entries.emplace_back(it.key(), it.value());
    std::sort(entries.begin(), entries.end());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const auto &entry : entries)
        out << entry.first << qint32(entry.second);
    return bytes;
}

// The file holds one copy of a profile for each locale name of its language;
// keep one in memory and let the others share it. Models are matched by
// their canonical form in a hash with Qt's per-process seed: comparing
// QHash objects directly, or after a hash of their own, takes quadratic time
// on files that repeat trigrams in different orders or collide on purpose.
void shareEqualModels(TrigramModels::Table &table)
{
    QHash<QByteArray, TrigramModels::Model> distinct;
    for (auto it = table.begin(); it != table.end(); ++it) {
        const QByteArray form = canonicalForm(it.value());
        const auto known = distinct.constFind(form);
        if (known != distinct.cend())
            it.value() = known.value();
        else
            distinct.insert(form, it.value());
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
