/*
 * Item flags without Qt::ItemIsEditable keep views from opening an editor on items.
 */
#include "readonlystringlistmodel_p.h"

ReadOnlyStringListModel::ReadOnlyStringListModel(QObject *parent)
    : QStringListModel(parent)
{
}

Qt::ItemFlags ReadOnlyStringListModel::flags(const QModelIndex &index) const
{
    Q_UNUSED(index)
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
