#ifndef LEXORN_READONLYSTRINGLISTMODEL_P_H
#define LEXORN_READONLYSTRINGLISTMODEL_P_H

#include <QtCore/QStringListModel>

// A string list model whose items can be selected but never edited, so that
// a view over suggestions cannot turn into an editor.
class ReadOnlyStringListModel : public QStringListModel
{
    Q_OBJECT
public:
    explicit ReadOnlyStringListModel(QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
};

#endif
