#include "dictionarymodel_p.h"

#include "settings.h"
#include "speller.h"

#include <QtCore/QGlobalStatic>
#include <QtCore/QPointer>
#include <QtCore/QVector>

#include <iterator>
#include <optional>
#include <utility>

namespace Lexorn {

namespace {

// Every model of the process: all of them show the one store. A global
// static, since a model may outlive it at exit.
Q_GLOBAL_STATIC(QVector<DictionaryModel *>, liveModels)

// What a check-state value asks for: views send Qt::CheckState values,
// QML delegates booleans. Anything else, a partial check included, asks for
// nothing.
std::optional<bool> requestedPreference(const QVariant &value)
{
    if (value.userType() == QMetaType::Bool)
        return value.toBool();
    bool isNumber = false;
    const int state = value.toInt(&isNumber);
    if (isNumber && state == Qt::Checked)
        return true;
    if (isNumber && state == Qt::Unchecked)
        return false;
    return std::nullopt;
}

} // namespace

DictionaryModel::DictionaryModel(Settings *parent)
    : QAbstractListModel(parent)
    , m_settings(parent)
{
    reload();
    liveModels->append(this);
}

DictionaryModel::~DictionaryModel()
{
    if (!liveModels.isDestroyed())
        liveModels->removeOne(this);
}

void DictionaryModel::reload()
{
    beginResetModel();
    const Speller speller {QString()};
    m_preferred = m_settings->preferredLanguages();
    m_dictionaries = speller.availableDictionaries();
    endResetModel();
}

int DictionaryModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_dictionaries.size();
}

bool DictionaryModel::isRow(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() < m_dictionaries.size();
}

QMap<QString, QString>::const_iterator DictionaryModel::entryAt(int row) const
{
    return std::next(m_dictionaries.cbegin(), row);
}

QVariant DictionaryModel::data(const QModelIndex &index, int role) const
{
    if (!isRow(index))
        return QVariant();
    const auto entry = entryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entry.key();
    case Qt::CheckStateRole:
        return m_preferred.contains(entry.value());
    case LanguageCodeRole:
        return entry.value();
    case DefaultRole:
        return entry.value() == m_defaultLanguage;
    default:
        // PreferredRole is named for views but has no value: the check state carries it.
        return QVariant();
    }
}

bool DictionaryModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !isRow(index))
        return false;
    const std::optional<bool> preferred = requestedPreference(value);
    if (!preferred)
        return false;

    // Start from the store's list, not from what the rows show: another
    // Settings object, or a restore() after another process wrote, may have
    // changed it since. Only this row's code changes; the user's order stays.
    const QString code = entryAt(index.row()).value();
    QStringList languages = m_settings->preferredLanguages();
    if (*preferred && !languages.contains(code))
        languages.append(code);
    else if (!*preferred)
        languages.removeAll(code);
    m_settings->setPreferredLanguages(languages);
    // Also when nothing was stored: the rows may lag behind the store.
    refreshPreferred();
    return true;
}

QHash<int, QByteArray> DictionaryModel::roleNames() const
{
    return {
        {Qt::DisplayRole, QByteArrayLiteral("display")},       {Qt::CheckStateRole, QByteArrayLiteral("checked")},
        {LanguageCodeRole, QByteArrayLiteral("languageCode")}, {PreferredRole, QByteArrayLiteral("isPreferred")},
        {DefaultRole, QByteArrayLiteral("isDefault")},
    };
}

void DictionaryModel::setDefaultLanguage(const QString &lang)
{
    m_defaultLanguage = lang;
    if (m_dictionaries.isEmpty())
        return;
    Q_EMIT dataChanged(index(0), index(m_dictionaries.size() - 1), {DefaultRole});
}

void DictionaryModel::refreshPreferredEverywhere()
{
    // A copy: a slot of dataChanged may delete a model.
    const QVector<DictionaryModel *> models = *liveModels;
    for (DictionaryModel *model : models) {
        if (liveModels->contains(model))
            model->refreshPreferred();
    }
}

void DictionaryModel::refreshPreferred()
{
    const QStringList previous = std::exchange(m_preferred, m_settings->preferredLanguages());
    QVector<int> changedRows;
    int row = 0;
    for (auto it = m_dictionaries.cbegin(); it != m_dictionaries.cend(); ++it, ++row) {
        if (previous.contains(it.value()) != m_preferred.contains(it.value()))
            changedRows.append(row);
    }
    const QPointer<DictionaryModel> guard(this);
    for (const int changed : qAsConst(changedRows)) {
        if (!guard)
            return;
        Q_EMIT dataChanged(index(changed), index(changed), {Qt::CheckStateRole});
    }
}

} // namespace Lexorn
