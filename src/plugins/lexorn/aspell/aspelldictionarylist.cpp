#include "aspelldictionarylist.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include <aspell.h>

namespace Lexorn {

namespace {

// How far "add" lines of .multi and .alias files are followed.
constexpr int maxIncludeDepth = 8;
// A dictionary whose word lists are less than this fraction of the largest
// one of its language is an add-on, such as "en_US-variant_1", which holds
// only a few hundred variant spellings and flags "The" and "of".
constexpr qint64 addOnFraction = 10;

// The bytes of the compiled word lists that @p file of the dictionary folder
// takes in; -1 when it cannot be read.
qint64 wordListBytes(const QDir &folder, const QString &file, int depth)
{
    const QFileInfo info(folder, file);
    if (file.endsWith(QLatin1String(".rws")))
        return info.exists() ? info.size() : -1;
    QFile list(info.filePath());
    if (depth > maxIncludeDepth || !list.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    qint64 total = 0;
    while (!list.atEnd()) {
        const QByteArray line = list.readLine().trimmed();
        if (!line.startsWith("add "))
            continue;
        const qint64 bytes = wordListBytes(folder, QString::fromUtf8(line.mid(4).trimmed()), depth + 1);
        if (bytes < 0)
            return -1;
        total += bytes;
    }
    return total;
}

qint64 dictionaryBytes(const QDir &folder, const QString &name)
{
    for (const char *suffix : {".multi", ".alias"}) {
        const QString file = name + QLatin1String(suffix);
        if (folder.exists(file))
            return wordListBytes(folder, file, 0);
    }
    return -1;
}

} // namespace

QStringList AspellDictionaryList::installed()
{
    struct Installed {
        QString name;
        QString language;
        qint64 bytes;
    };
    QList<Installed> installed;
    AspellConfig *config = new_aspell_config();
    const QDir folder(QString::fromUtf8(aspell_config_retrieve(config, "dict-dir")));
    AspellDictInfoList *list = get_aspell_dict_info_list(config);
    AspellDictInfoEnumeration *dictionaries = aspell_dict_info_list_elements(list);
    while (const AspellDictInfo *info = aspell_dict_info_enumeration_next(dictionaries)) {
        const QString name = QString::fromUtf8(info->name);
        const QString code = QString::fromUtf8(info->code);
        installed.append({name, code.section(QLatin1Char('_'), 0, 0), dictionaryBytes(folder, name)});
    }
    delete_aspell_dict_info_enumeration(dictionaries);
    delete_aspell_config(config);

    QHash<QString, qint64> largest;
    for (const Installed &dictionary : qAsConst(installed))
        largest[dictionary.language] = qMax(largest.value(dictionary.language), dictionary.bytes);
    QStringList names;
    for (const Installed &dictionary : qAsConst(installed)) {
        // What cannot be measured is offered, as before.
        if (dictionary.bytes < 0 || dictionary.bytes * addOnFraction >= largest.value(dictionary.language))
            names.append(dictionary.name);
    }
    names.removeDuplicates();
    return names;
}

} // namespace Lexorn
