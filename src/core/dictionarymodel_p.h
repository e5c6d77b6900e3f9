#ifndef LEXORN_DICTIONARYMODEL_P_H
#define LEXORN_DICTIONARYMODEL_P_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QMap>

namespace Lexorn {

class Settings;

/**
 * The available dictionaries, one row each in display-name order, with
 * whether each is preferred (the check state, toggled through setData) and
 * whether it is the default. Filled once, when it is made.
 */
class DictionaryModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        LanguageCodeRole = Qt::UserRole + 1,
        PreferredRole,
        DefaultRole,
    };

    explicit DictionaryModel(Settings *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    void setDefaultLanguage(const QString &lang);

private:
    void reload();
    bool isRow(const QModelIndex &index) const;
    QMap<QString, QString>::const_iterator entryAt(int row) const;

    Settings *const m_settings;
    // Display name to language code.
    QMap<QString, QString> m_dictionaries;
    QMap<QString, QString> m_preferred;
    QString m_defaultLanguage;
};

} // namespace Lexorn

#endif
