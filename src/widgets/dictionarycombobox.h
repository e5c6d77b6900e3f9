#ifndef LEXORN_DICTIONARYCOMBOBOX_H
#define LEXORN_DICTIONARYCOMBOBOX_H

#include <LexornWidgets/lexornwidgets_export.h>

#include <QtCore/QScopedPointer>
#include <QtWidgets/QComboBox>

namespace Lexorn {

class DictionaryComboBoxPrivate;

/**
 * A combo box of the available dictionaries by display name, the preferred
 * ones first and set apart by a separator, each part sorted by name in the
 * user's locale. Each item carries the dictionary code as its Qt::UserRole
 * data.
 *
 * Dictionaries a user cannot tell apart in a list share one item: Aspell's
 * size and accent variants go with their language, and a plain code such
 * as "de" with its country's "de_DE". The item offers the plain code with a
 * country where one is served, or the code the user prefers; selected by
 * any of its other codes, it carries and names that code from then on.
 */
class LEXORNWIDGETS_EXPORT DictionaryComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DictionaryComboBox(QWidget *parent = nullptr);
    ~DictionaryComboBox() override;

    QString currentDictionaryName() const;
    QString currentDictionary() const;

    /**
     * Selects the item named @p name. Returns true when the selection moved
     * to it; false for an empty or unknown name and for the current one.
     */
    bool assignDictionnaryName(const QString &name);
    void setCurrentByDictionaryName(const QString &name);

    /**
     * Selects the item whose code is @p dictionary, or the item of its
     * language, which then carries it. Returns true when that item is now
     * current (also when it already was), false otherwise.
     */
    bool assignByDictionnary(const QString &dictionary);
    void setCurrentByDictionary(const QString &dictionary);

    void reloadCombo();

Q_SIGNALS:
    void dictionaryChanged(const QString &dictionary);
    void dictionaryNameChanged(const QString &dictionaryName);

private Q_SLOTS:
    void slotDictionaryChanged(int index);

private:
    Q_DISABLE_COPY(DictionaryComboBox)
    const QScopedPointer<DictionaryComboBoxPrivate> d;
};

} // namespace Lexorn

#endif
