#ifndef LEXORN_DICTIONARYCOMBOBOX_P_H
#define LEXORN_DICTIONARYCOMBOBOX_P_H

#include <QtCore/Qt>

namespace Lexorn {

// Item data of DictionaryComboBox beside the code of Qt::UserRole: a
// QStringList of every code the item stands for, those a user cannot tell
// apart from its own (Aspell's size and accent variants, "de" beside
// "de_DE"). The item's code is always one of them.
constexpr int DictionaryGroupRole = Qt::UserRole + 1;

} // namespace Lexorn

#endif
