#ifndef LEXORN_DICTIONARYMODEL_P_H
#define LEXORN_DICTIONARYMODEL_P_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QMap>
#include <QtCore/QStringList>

namespace Lexorn {

class Settings;

/**
 * The available dictionaries, one row each in display-name order, with
 * whether each is preferred (the check state, set through setData) and
 * whether it is the default. The rows are filled once, when it is made; the
 * check states follow the store's preferred list.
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
    ~DictionaryModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    void setDefaultLanguage(const QString &lang);

    /// Brings the check states of every model of the process up to the
    /// store's preferred list, announcing the rows that changed.
    static void refreshPreferredEverywhere();

private:
    void reload();
    void refreshPreferred();
    bool isRow(const QModelIndex &index) const;
    QMap<QString, QString>::const_iterator entryAt(int row) const;

    Settings *const m_settings;
    // Display name to language code.
    QMap<QString, QString> m_dictionaries;
    // The preferred codes as the rows last showed them.
    QStringList m_preferred;
    QString m_defaultLanguage;
};

} // namespace Lexorn

#endif
