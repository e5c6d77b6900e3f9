#ifndef LEXORN_CONFIGVIEW_P_H
#define LEXORN_CONFIGVIEW_P_H

#include "ui_lexornconfigui.h"

#include <QtCore/QStringList>

namespace Lexorn {

// What ConfigView and ConfigWidget do alike with the form "LexornConfigUI".
namespace ConfigForm {

// Builds the form on a new child of @p owner that fills it without margins;
// returns that child.
QWidget *setUpForm(Ui::LexornConfigUI &form, QWidget *owner);

// Every user change in the form emits the owner's configChanged().
template<typename Owner>
void forwardChanges(const Ui::LexornConfigUI &form, Owner *owner)
{
    QObject::connect(form.m_langCombo, &DictionaryComboBox::dictionaryChanged, owner, &Owner::configChanged);
    QObject::connect(form.languageList, &QListWidget::itemChanged, owner, &Owner::configChanged);
    for (QCheckBox *box : {form.optn_backgroundCheckerEnabled, form.optn_skipUppercase, form.optn_skipRunTogether,
                           form.optn_checkerEnabledByDefault, form.optn_autodetectLanguage}) {
        QObject::connect(box, &QCheckBox::clicked, owner, &Owner::configChanged);
    }
}

// The current dictionary code; null when the combo box is empty.
QString currentLanguage(const Ui::LexornConfigUI &form);

// One item per entry of the form's combo box, in its order, carrying its
// code as Qt::UserRole data and the codes it stands for. With @p preferred
// the items get a check box, as showPreference() sets it; without it they
// have none.
void fillLanguageList(Ui::LexornConfigUI &form, const QStringList *preferred);

// Checks @p item when @p preferred holds one of its codes, which then
// becomes the item's code; unchecks it otherwise.
void showPreference(QListWidgetItem *item, const QStringList &preferred);

// The codes of the items whose check box is not unchecked, in list order.
QStringList checkedLanguages(const QListWidget *languageList);

void showIgnoreList(QListWidget *ignoreListWidget, const QStringList &words);

// The words of the selected items of @p ignoreListWidget.
QStringList selectedWords(const QListWidget *ignoreListWidget);

} // namespace ConfigForm
} // namespace Lexorn

#endif
