/*
 * Fills a combo box with dictionary names, each carrying its code, and reports changes by code and
 * by name. A choice by the user arrives through activated(), one made by code through the assign
 * methods; both end in slotDictionaryChanged(), which emits the two signals.
 */
#include "dictionarycombobox.h"

#include "lexornui_debug_p.h"

#include <LexornCore/speller.h>

namespace Lexorn {

class DictionaryComboBoxPrivate
{
public:
    explicit DictionaryComboBoxPrivate(DictionaryComboBox *combo)
        : q(combo)
    {
    }

    DictionaryComboBox *const q;
};

DictionaryComboBox::DictionaryComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(new DictionaryComboBoxPrivate(this))
{
    reloadCombo();
    // activated() is not emitted by setCurrentIndex(), so the assign methods call the slot
    // themselves and a change is not reported twice.
    connect(this, SIGNAL(activated(int)), SLOT(slotDictionaryChanged(int)));
}

DictionaryComboBox::~DictionaryComboBox()
{
    delete d;
}

QString DictionaryComboBox::currentDictionaryName() const
{
    return currentText();
}

QString DictionaryComboBox::currentDictionary() const
{
    // Null when the box is empty, as there is no current index to read data from.
    return itemData(currentIndex()).toString();
}

bool DictionaryComboBox::assignDictionnaryName(const QString &name)
{
    if (name.isEmpty() || name == currentText())
        return false;

    const int idx = findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (idx == -1) {
        qCDebug(LEXORN_UI_LOG) << "name not found" << name;
        return false;
    }
    setCurrentIndex(idx);
    slotDictionaryChanged(idx);
    return true;
}

void DictionaryComboBox::setCurrentByDictionaryName(const QString &name)
{
    assignDictionnaryName(name);
}

bool DictionaryComboBox::assignByDictionnary(const QString &dictionary)
{
    if (dictionary.isEmpty())
        return false;
    // Already current counts as success here, but no signal is emitted.
    if (dictionary == currentDictionary())
        return true;

    const int idx = findData(dictionary);
    if (idx == -1) {
        qCDebug(LEXORN_UI_LOG) << "dictionary not found" << dictionary;
        return false;
    }
    setCurrentIndex(idx);
    slotDictionaryChanged(idx);
    return true;
}

void DictionaryComboBox::setCurrentByDictionary(const QString &dictionary)
{
    assignByDictionnary(dictionary);
}

// Lists both maps in name order, leaving out of the second part the names already in the first.
// With English preferred and English, French and German available, the result is English,
// separator, French, German. The first item added becomes current without dictionaryChanged(), so
// a caller that wants the former choice must select it again.
void DictionaryComboBox::reloadCombo()
{
    clear();
    const Speller speller(QString {});
    const QMap<QString, QString> preferred = speller.preferredDictionaries();
    const QMap<QString, QString> available = speller.availableDictionaries();
    for (auto it = preferred.cbegin(); it != preferred.cend(); ++it)
        addItem(it.key(), it.value());
    if (count() > 0)
        insertSeparator(count());
    for (auto it = available.cbegin(); it != available.cend(); ++it) {
        if (!preferred.contains(it.key()))
            addItem(it.key(), it.value());
    }
}

void DictionaryComboBox::slotDictionaryChanged(int index)
{
    Q_EMIT dictionaryChanged(itemData(index).toString());
    Q_EMIT dictionaryNameChanged(itemText(index));
}

} // namespace Lexorn
