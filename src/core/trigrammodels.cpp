#include "trigrammodels_p.h"

#include "lexorncore_debug_p.h"
#include "profiletable_p.h"
#include "trigramprofile_p.h"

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
    const TrigramProfile profile(text);
    QStringList trigrams;
    trigrams.reserve(profile.size());
    for (int index = 0; index < profile.size(); ++index)
        trigrams.append(profile.trigram(index));
    return trigrams;
}

qint64 TrigramModels::distance(const QStringList &profile, const Model &model)
{
    const ProfileTable table(Table {{QString(), model}});
    return table.distances(TrigramProfile::fromTrigrams(profile), {0}).front();
}

} // namespace Lexorn
