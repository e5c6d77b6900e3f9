#include "dictionarymodel_p.h"

#include "settings.h"
#include "speller.h"

#include <iterator>

namespace Lexorn {

DictionaryModel::DictionaryModel(Settings *parent)
    : QAbstractListModel(parent)
    , m_settings(parent)
{
    reload();
}

void DictionaryModel::reload()
{
    beginResetModel();
    const Speller speller {QString()};
    m_preferred = speller.preferredDictionaries();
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
        return m_preferred.contains(entry.key());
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
    Q_UNUSED(value)
    if (role != Qt::CheckStateRole || !isRow(index))
        return false;

    // A toggle: views send whatever they think the new state is, and only
    // the row's current state decides.
    const auto entry = entryAt(index.row());
    if (!m_preferred.remove(entry.key()))
        m_preferred.insert(entry.key(), entry.value());
    m_settings->setPreferredLanguages(m_preferred.values());

    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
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

} // namespace Lexorn
