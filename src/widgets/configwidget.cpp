/*
 * Fills a settings form from a Settings object when the widget is built and copies the form back
 * when save() is called. The check boxes, the default language and the preferred languages live in
 * the form until then, while edits of the ignore list go to the Settings object at once through
 * setIgnoreList(). The constructor fills the form before it connects the change signals, so
 * loading the stored values does not emit configChanged().
 */
#include "configwidget.h"

#include "configview_p.h"

#include <LexornCore/settings.h>

namespace Lexorn {

class ConfigWidgetPrivate
{
public:
    // Stores the words, redraws the list and then emits, so that a slot on configChanged() already
    // finds the new list in both the settings and the form.
    void setIgnoreList(ConfigWidget *widget, const QStringList &words)
    {
        settings->setCurrentIgnoreList(words);
        ConfigForm::showIgnoreList(form.ignoreListWidget, words);
        Q_EMIT widget->configChanged();
    }

    Ui::LexornConfigUI form;
    Settings *settings = nullptr;
    QWidget *formWidget = nullptr;
};

ConfigWidget::ConfigWidget(QWidget *parent)
    : QWidget(parent)
    , d(new ConfigWidgetPrivate)
{
    d->settings = new Settings(this);

    d->formWidget = ConfigForm::setUpForm(d->form, this);

    d->form.m_langCombo->setCurrentByDictionary(d->settings->defaultLanguage());
    const QStringList preferred = d->settings->preferredLanguages();
    // Passing the list rather than a null pointer gives the items the check boxes that save()
    // later reads through checkedLanguages().
    ConfigForm::fillLanguageList(d->form, &preferred);

    d->form.optn_skipUppercase->setChecked(d->settings->skipUppercase());
    d->form.optn_skipRunTogether->setChecked(d->settings->skipRunTogether());
    d->form.optn_checkerEnabledByDefault->setChecked(d->settings->checkerEnabledByDefault());
    d->form.optn_autodetectLanguage->setChecked(d->settings->autodetectLanguage());

    QStringList ignored = d->settings->currentIgnoreList();
    // Sorts a local copy: the display is ordered, the list in the settings keeps its order.
    ignored.sort(Qt::CaseSensitive);
    ConfigForm::showIgnoreList(d->form.ignoreListWidget, ignored);

    d->form.optn_backgroundCheckerEnabled->setChecked(d->settings->backgroundCheckerEnabled());
    // Hidden until setBackgroundCheckingButtonShown(true). The box is filled all the same, because
    // save() writes its state back whether it is shown or not.
    d->form.optn_backgroundCheckerEnabled->hide();

    connect(d->form.addButton, &QPushButton::clicked, this, &ConfigWidget::slotIgnoreWordAdded);
    connect(d->form.removeButton, &QPushButton::clicked, this, &ConfigWidget::slotIgnoreWordRemoved);
    ConfigForm::forwardChanges(d->form, this);

    connect(d->form.newIgnoreEdit, &QLineEdit::textChanged, this, &ConfigWidget::slotUpdateButton);
    connect(d->form.ignoreListWidget, &QListWidget::itemSelectionChanged, this, &ConfigWidget::slotSelectionChanged);

    d->form.nobackendfound->setVisible(d->settings->clients().isEmpty());
    // Nothing is typed or selected yet; slotUpdateButton() and slotSelectionChanged() switch the
    // buttons from here on.
    d->form.addButton->setEnabled(false);
    d->form.removeButton->setEnabled(false);
}

ConfigWidget::~ConfigWidget()
{
    // Frees the struct alone. The form's widgets and the Settings object are children of this
    // widget and are destroyed with it afterwards.
    delete d;
}

void ConfigWidget::save()
{
    // An empty combo box has no current code; storing it would replace the default language with
    // an empty string.
    if (d->form.m_langCombo->count() > 0)
        d->settings->setDefaultLanguage(d->form.m_langCombo->currentDictionary());
    d->settings->setPreferredLanguages(ConfigForm::checkedLanguages(d->form.languageList));

    d->settings->setSkipUppercase(d->form.optn_skipUppercase->isChecked());
    d->settings->setSkipRunTogether(d->form.optn_skipRunTogether->isChecked());
    d->settings->setBackgroundCheckerEnabled(d->form.optn_backgroundCheckerEnabled->isChecked());
    d->settings->setCheckerEnabledByDefault(d->form.optn_checkerEnabledByDefault->isChecked());
    d->settings->setAutodetectLanguage(d->form.optn_autodetectLanguage->isChecked());

    if (d->settings->modified())
        d->settings->save();
}

void ConfigWidget::slotDefault()
{
    d->form.optn_autodetectLanguage->setChecked(Settings::defaultAutodetectLanguage());
    d->form.optn_skipUppercase->setChecked(Settings::defaultSkipUppercase());
    d->form.optn_skipRunTogether->setChecked(Settings::defauktSkipRunTogether());
    d->form.optn_checkerEnabledByDefault->setChecked(Settings::defaultCheckerEnabledByDefault());
    d->form.optn_backgroundCheckerEnabled->setChecked(Settings::defaultBackgroundCheckerEnabled());

    // The list shown is the one a following save() stores.
    const QStringList before = d->settings->currentIgnoreList();
    d->settings->setCurrentIgnoreList(Settings::defaultIgnoreList());
    const QStringList after = d->settings->currentIgnoreList();
    ConfigForm::showIgnoreList(d->form.ignoreListWidget, after);
    if (after != before)
        Q_EMIT configChanged();

    // If this moves the selection, the combo box emits dictionaryChanged(), which forwardChanges()
    // turns into configChanged().
    d->form.m_langCombo->setCurrentByDictionary(d->settings->defaultLanguage());
}

void ConfigWidget::setBackgroundCheckingButtonShown(bool shown)
{
    d->form.optn_backgroundCheckerEnabled->setVisible(shown);
}

bool ConfigWidget::backgroundCheckingButtonShown() const
{
    // isHidden() tells whether the box itself was hidden; isVisible() would also be false while
    // the page is not on screen.
    return !d->form.optn_backgroundCheckerEnabled->isHidden();
}

void ConfigWidget::setLanguage(const QString &language)
{
    d->form.m_langCombo->setCurrentByDictionary(language);
}

QString ConfigWidget::language() const
{
    return ConfigForm::currentLanguage(d->form);
}

void ConfigWidget::slotIgnoreWordAdded()
{
    QStringList words = d->settings->currentIgnoreList();
    const QString word = d->form.newIgnoreEdit->text();
    // Clearing emits textChanged(), through which slotUpdateButton() disables the add button, so
    // the text is read beforehand. A word already listed empties the field too, but changes
    // nothing else.
    d->form.newIgnoreEdit->clear();
    if (word.isEmpty() || words.contains(word))
        return;
    words.append(word);
    d->setIgnoreList(this, words);
}

void ConfigWidget::slotIgnoreWordRemoved()
{
    QStringList words = d->settings->currentIgnoreList();
    const QStringList selected = ConfigForm::selectedWords(d->form.ignoreListWidget);
    // Removes every occurrence: with "foo", "bar", "foo" stored and "foo" selected, "bar" remains.
    for (const QString &word : selected)
        words.removeAll(word);
    d->setIgnoreList(this, words);
}

void ConfigWidget::slotUpdateButton(const QString &text)
{
    d->form.addButton->setEnabled(!text.isEmpty());
}

void ConfigWidget::slotSelectionChanged()
{
    d->form.removeButton->setEnabled(!d->form.ignoreListWidget->selectedItems().isEmpty());
}

} // namespace Lexorn
