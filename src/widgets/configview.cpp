/*
 * Provides the shared helpers for the settings form and the view that shows it without storing
 * anything. The helpers in ConfigForm fill and read the form's widgets and keep no state.
 * ConfigView holds the ignored words in its private class and redraws their list widget after each
 * change; the other values live in the form's widgets. Its constructor fills the form before it
 * connects the change signals, so setting up does not report changes.
 */
#include "configview.h"

#include "configview_p.h"
#include "dictionarycombobox_p.h"

#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace Lexorn {

namespace ConfigForm {

QWidget *setUpForm(Ui::LexornConfigUI &form, QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setObjectName(QStringLiteral("LexornConfigUILayout"));
    auto *formWidget = new QWidget(owner);
    form.setupUi(formWidget);
    layout->addWidget(formWidget);
    return formWidget;
}

QString currentLanguage(const Ui::LexornConfigUI &form)
{
    if (form.m_langCombo->count() == 0)
        return QString();
    return form.m_langCombo->currentDictionary();
}

void fillLanguageList(Ui::LexornConfigUI &form, const QStringList *preferred)
{
    for (int i = 0; i < form.m_langCombo->count(); ++i) {
        // Separators carry no code.
        const QString code = form.m_langCombo->itemData(i).toString();
        if (code.isEmpty())
            continue;
        // Passing the list as parent appends the item at once, which keeps the order of the combo
        // box.
        auto *item = new QListWidgetItem(form.m_langCombo->itemText(i), form.languageList);
        item->setData(Qt::UserRole, code);
        // The codes that showPreference() later matches against the user's list; without them no
        // item could be checked.
        item->setData(DictionaryGroupRole, form.m_langCombo->itemData(i, DictionaryGroupRole));
        // Without a list no check state is set, and the item shows no box until showPreference()
        // is called on it.
        if (preferred)
            showPreference(item, *preferred);
    }
}

void showPreference(QListWidgetItem *item, const QStringList &preferred)
{
    // The item stands for all the codes of its language; the one the user
    // prefers is what it hands back.
    const QStringList codes = item->data(DictionaryGroupRole).toStringList();
    // Searches in the user's order, so the earliest preferred code wins. For an item with de_DE
    // and de_AT and the preference en_US, de_AT, de_DE, the item gets de_AT.
    const auto code =
        std::find_if(preferred.cbegin(), preferred.cend(), [&](const QString &code) { return codes.contains(code); });
    // With no match the item keeps the code it had, which can be one from an earlier preference.
    if (code != preferred.cend())
        item->setData(Qt::UserRole, *code);
    item->setCheckState(code != preferred.cend() ? Qt::Checked : Qt::Unchecked);
}

QStringList checkedLanguages(const QListWidget *languageList)
{
    QStringList codes;
    for (int i = 0; i < languageList->count(); ++i) {
        const QListWidgetItem *item = languageList->item(i);
        // An item without a check box has no such data; toInt() then gives 0, which is
        // Qt::Unchecked, and the item is left out.
        if (item->data(Qt::CheckStateRole).toInt() != Qt::Unchecked)
            codes.append(item->data(Qt::UserRole).toString());
    }
    return codes;
}

void showIgnoreList(QListWidget *ignoreListWidget, const QStringList &words)
{
    ignoreListWidget->clear();
    ignoreListWidget->addItems(words);
}

QStringList selectedWords(const QListWidget *ignoreListWidget)
{
    QStringList words;
    const QList<QListWidgetItem *> selected = ignoreListWidget->selectedItems();
    for (const QListWidgetItem *item : selected)
        words.append(item->text());
    return words;
}

} // namespace ConfigForm

class ConfigViewPrivate
{
public:
    void addIgnoredWord(ConfigView *view)
    {
        // Read before the field is cleared. Clearing it also disables the add button through
        // textChanged(). A word already in the list is cleared from the field too, but changes
        // nothing and emits nothing.
        const QString word = form.newIgnoreEdit->text();
        form.newIgnoreEdit->clear();
        if (word.isEmpty() || ignoreWordList.contains(word))
            return;
        // Goes to the end; the list is sorted only when setIgnoreList() sets it anew.
        ignoreWordList.append(word);
        ConfigForm::showIgnoreList(form.ignoreListWidget, ignoreWordList);
        Q_EMIT view->configChanged();
    }

    void removeSelectedWords(ConfigView *view)
    {
        const QStringList words = ConfigForm::selectedWords(form.ignoreListWidget);
        // removeAll() also takes out repeats, which a list set by the host may contain.
        for (const QString &word : words)
            ignoreWordList.removeAll(word);
        ConfigForm::showIgnoreList(form.ignoreListWidget, ignoreWordList);
        Q_EMIT view->configChanged();
    }

    Ui::LexornConfigUI form;
    QWidget *formWidget = nullptr;
    // The list that counts: the list widget is refilled from it, and ignoreList() returns it.
    QStringList ignoreWordList;
};

ConfigView::ConfigView(QWidget *parent)
    : QWidget(parent)
    , d(new ConfigViewPrivate)
{
    d->formWidget = ConfigForm::setUpForm(d->form, this);

    ConfigForm::fillLanguageList(d->form, nullptr);
    // Stays hidden until the host calls setBackgroundCheckingButtonShown(true).
    d->form.optn_backgroundCheckerEnabled->hide();

    connect(d->form.addButton, &QPushButton::clicked, this, [this] { d->addIgnoredWord(this); });
    connect(d->form.removeButton, &QPushButton::clicked, this, [this] { d->removeSelectedWords(this); });
    connect(d->form.newIgnoreEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { d->form.addButton->setEnabled(!text.isEmpty()); });
    connect(d->form.ignoreListWidget, &QListWidget::itemSelectionChanged, this,
            [this] { d->form.removeButton->setEnabled(!d->form.ignoreListWidget->selectedItems().isEmpty()); });
    // The connections above act only on a change, so the state for an empty field and no selection
    // is set by hand.
    d->form.addButton->setEnabled(false);
    d->form.removeButton->setEnabled(false);

    // Connected after the list is filled, since setting an item's data emits itemChanged() and
    // would be forwarded as a change by the user.
    ConfigForm::forwardChanges(d->form, this);
}

ConfigView::~ConfigView() = default;

void ConfigView::setNoBackendFoundVisible(bool show)
{
    d->form.nobackendfound->setVisible(show);
}

bool ConfigView::noBackendFoundVisible() const
{
    return d->form.nobackendfound->isVisible();
}

void ConfigView::setBackgroundCheckingButtonShown(bool shown)
{
    d->form.optn_backgroundCheckerEnabled->setVisible(shown);
}

bool ConfigView::backgroundCheckingButtonShown() const
{
    // isHidden() reads the box's own flag, so the answer follows the setter even before the view
    // is on screen.
    return !d->form.optn_backgroundCheckerEnabled->isHidden();
}

void ConfigView::setLanguage(const QString &language)
{
    d->form.m_langCombo->setCurrentByDictionary(language);
}

QString ConfigView::language() const
{
    return ConfigForm::currentLanguage(d->form);
}

void ConfigView::setPreferredLanguages(const QStringList &preferredLanguages)
{
    // Each item that changes emits itemChanged(), which is forwarded as configChanged(). One call
    // can therefore emit the signal several times, and emits it once at the end even if nothing
    // changed.
    for (int i = 0; i < d->form.languageList->count(); ++i)
        ConfigForm::showPreference(d->form.languageList->item(i), preferredLanguages);
    Q_EMIT configChanged();
}

QStringList ConfigView::preferredLanguages() const
{
    return ConfigForm::checkedLanguages(d->form.languageList);
}

void ConfigView::setIgnoreList(const QStringList &ignoreList)
{
    d->ignoreWordList = ignoreList;
    // ignoreList() thus returns the words in sorted order, not in the order the host passed.
    d->ignoreWordList.sort(Qt::CaseSensitive);
    ConfigForm::showIgnoreList(d->form.ignoreListWidget, d->ignoreWordList);
    Q_EMIT configChanged();
}

QStringList ConfigView::ignoreList() const
{
    return d->ignoreWordList;
}

} // namespace Lexorn
