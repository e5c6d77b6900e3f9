/*
 * Shows the stored spell-checking settings in the form and writes them back on save(). The private
 * class keeps the language, preferred languages and ignored words as they were last shown, and
 * save() compares the form with them to find what the user changed. The edits stay in the widgets
 * and in ignoreList until then. After saving, the form is loaded from the settings again, which
 * sets the starting point for the next comparison.
 */
#include "configwidget.h"

#include "configview_p.h"

#include <LexornCore/settings.h>
#include <LexornCore/speller.h>

namespace Lexorn {

class ConfigWidgetPrivate
{
public:
    // The code the default language is checked in: the stored one, or the
    // dictionary it falls back on ("C" checks in "en_US").
    QString defaultLanguageInUse() const
    {
        const QString inUse = Speller(QString()).language();
        // With no language from the speller, the stored code is shown instead.
        return inUse.isEmpty() ? settings->defaultLanguage() : inUse;
    }

    // The form as the settings are now, for save() to tell the user's
    // changes from what it shows.
    void showStoredLanguages()
    {
        form.m_langCombo->setCurrentByDictionary(defaultLanguageInUse());
        // Read back from the combo box, not taken from the settings, so that save() compares like
        // with like even if the box shows another code than the one asked for.
        languageAsShown = ConfigForm::currentLanguage(form);
        // Taken from the list for the same reason: a preferred code that matches no item is
        // missing on both sides of the comparison and does not look like a change.
        preferredAsShown = ConfigForm::checkedLanguages(form.languageList);
    }

    void showStoredIgnoreList()
    {
        ignoreListAsShown = settings->currentIgnoreList();
        ignoreListAsShown.sort(Qt::CaseSensitive);
        ignoreList = ignoreListAsShown;
        ConfigForm::showIgnoreList(form.ignoreListWidget, ignoreList);
    }

    void showIgnoreList(ConfigWidget *widget, const QStringList &words)
    {
        // Replaces the edited words and leaves ignoreListAsShown alone, since the difference
        // between the two is what save() applies.
        ignoreList = words;
        ConfigForm::showIgnoreList(form.ignoreListWidget, words);
        Q_EMIT widget->configChanged();
    }

    // The words the user added and removed, applied to the list of the
    // default language as it is now: the one just saved, and words other
    // parts of the process added meanwhile, stay.
    QStringList editedIgnoreList() const
    {
        // Example: a and b were shown, the user removed b and added c, and the settings now hold
        // a, b and d. The first loop takes out b, the second adds c, and the result is a, c, d.
        QStringList words = settings->currentIgnoreList();
        for (const QString &word : ignoreListAsShown) {
            if (!ignoreList.contains(word))
                words.removeAll(word);
        }
        for (const QString &word : ignoreList) {
            // The second test avoids a double entry when the same word reached the settings by
            // another way in the meantime.
            if (!ignoreListAsShown.contains(word) && !words.contains(word))
                words.append(word);
        }
        words.sort(Qt::CaseSensitive);
        return words;
    }

    Ui::LexornConfigUI form;
    Settings *settings = nullptr;
    QWidget *formWidget = nullptr;
    // Nothing the user does reaches the settings before save(): what a
    // canceled dialog holds must not go to storage with someone's save.
    QStringList ignoreList;
    // What the settings held when the list was last loaded, and the base for editedIgnoreList().
    // Changing it with the user's edits would make those edits vanish on save().
    QStringList ignoreListAsShown;
    QString languageAsShown;
    QStringList preferredAsShown;
};

ConfigWidget::ConfigWidget(QWidget *parent)
    : QWidget(parent)
    , d(new ConfigWidgetPrivate)
{
    d->settings = new Settings(this);

    d->formWidget = ConfigForm::setUpForm(d->form, this);

    const QStringList preferred = d->settings->preferredLanguages();
    // Has to come before showStoredLanguages(), which records the checked items as the starting
    // point. Recorded from an empty list, the preferences would look changed on every save().
    ConfigForm::fillLanguageList(d->form, &preferred);
    d->showStoredLanguages();

    d->form.optn_skipUppercase->setChecked(d->settings->skipUppercase());
    d->form.optn_skipRunTogether->setChecked(d->settings->skipRunTogether());
    d->form.optn_checkerEnabledByDefault->setChecked(d->settings->checkerEnabledByDefault());
    d->form.optn_autodetectLanguage->setChecked(d->settings->autodetectLanguage());

    d->showStoredIgnoreList();

    // Set even though the box is hidden, because save() stores its state in any case.
    d->form.optn_backgroundCheckerEnabled->setChecked(d->settings->backgroundCheckerEnabled());
    d->form.optn_backgroundCheckerEnabled->hide();

    connect(d->form.addButton, &QPushButton::clicked, this, &ConfigWidget::slotIgnoreWordAdded);
    connect(d->form.removeButton, &QPushButton::clicked, this, &ConfigWidget::slotIgnoreWordRemoved);
    // Connected after the form is filled, so that loading the stored values does not emit
    // configChanged().
    ConfigForm::forwardChanges(d->form, this);

    connect(d->form.newIgnoreEdit, &QLineEdit::textChanged, this, &ConfigWidget::slotUpdateButton);
    connect(d->form.ignoreListWidget, &QListWidget::itemSelectionChanged, this, &ConfigWidget::slotSelectionChanged);

    // Tells two causes apart: without any client the label keeps the text of the form, and with
    // clients but no languages it speaks of missing dictionaries.
    if (d->settings->clients().isEmpty()) {
        d->form.nobackendfound->show();
    } else if (Speller(QString()).availableLanguages().isEmpty()) {
        d->form.nobackendfound->setText(tr("No dictionary found for spell checking"));
        d->form.nobackendfound->show();
    } else {
        d->form.nobackendfound->hide();
    }
    d->form.addButton->setEnabled(false);
    d->form.removeButton->setEnabled(false);
}

ConfigWidget::~ConfigWidget() = default;

void ConfigWidget::save()
{
    // Only what the user changed: a box that shows the language in use,
    // stored under another code ("C", or "de" beside "de_DE"), keeps it.
    const QString language = ConfigForm::currentLanguage(d->form);
    // The language is null when the combo box is empty; the stored default then stays.
    if (!language.isNull() && language != d->languageAsShown)
        d->settings->setDefaultLanguage(language);
    // Comes after setDefaultLanguage(), because the current ignore list is that of the default
    // language. If the user picked another language, the edits go to that language's list.
    d->settings->setCurrentIgnoreList(d->editedIgnoreList());
    const QStringList preferred = ConfigForm::checkedLanguages(d->form.languageList);
    // Writing an unchanged selection would replace the stored list with just the codes that have
    // an item here.
    if (preferred != d->preferredAsShown)
        d->settings->setPreferredLanguages(preferred);

    d->settings->setSkipUppercase(d->form.optn_skipUppercase->isChecked());
    d->settings->setSkipRunTogether(d->form.optn_skipRunTogether->isChecked());
    d->settings->setBackgroundCheckerEnabled(d->form.optn_backgroundCheckerEnabled->isChecked());
    d->settings->setCheckerEnabledByDefault(d->form.optn_checkerEnabledByDefault->isChecked());
    d->settings->setAutodetectLanguage(d->form.optn_autodetectLanguage->isChecked());

    if (d->settings->modified())
        d->settings->save();
    // Sets the new starting point. Otherwise a later save() would apply the same edits again, for
    // instance removing a word that was added back elsewhere since.
    d->showStoredLanguages();
    d->showStoredIgnoreList();
}

void ConfigWidget::slotDefault()
{
    // setChecked() does not emit clicked(), the signal that forwardChanges() listens to, so
    // resetting the boxes does not by itself emit configChanged().
    d->form.optn_autodetectLanguage->setChecked(Settings::defaultAutodetectLanguage());
    d->form.optn_skipUppercase->setChecked(Settings::defaultSkipUppercase());
    d->form.optn_skipRunTogether->setChecked(Settings::defauktSkipRunTogether());
    d->form.optn_checkerEnabledByDefault->setChecked(Settings::defaultCheckerEnabledByDefault());
    d->form.optn_backgroundCheckerEnabled->setChecked(Settings::defaultBackgroundCheckerEnabled());

    // Shown only: save() stores it, Cancel keeps the user's words.
    QStringList defaults = Settings::defaultIgnoreList();
    defaults.sort(Qt::CaseSensitive);
    // Skips the redraw and the signal when the default words are already shown.
    if (defaults != d->ignoreList)
        d->showIgnoreList(this, defaults);

    d->form.m_langCombo->setCurrentByDictionary(d->defaultLanguageInUse());
}

void ConfigWidget::setBackgroundCheckingButtonShown(bool shown)
{
    d->form.optn_backgroundCheckerEnabled->setVisible(shown);
}

bool ConfigWidget::backgroundCheckingButtonShown() const
{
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
    // Works on a copy, which showIgnoreList() then stores, displays and reports in one step. An
    // empty or known word returns before that, with the field already cleared.
    QStringList words = d->ignoreList;
    const QString word = d->form.newIgnoreEdit->text();
    d->form.newIgnoreEdit->clear();
    if (word.isEmpty() || words.contains(word))
        return;
    words.append(word);
    d->showIgnoreList(this, words);
}

void ConfigWidget::slotIgnoreWordRemoved()
{
    QStringList words = d->ignoreList;
    const QStringList selected = ConfigForm::selectedWords(d->form.ignoreListWidget);
    // The selected texts were copied out beforehand, as showIgnoreList() refills the widget and so
    // deletes its items.
    for (const QString &word : selected)
        words.removeAll(word);
    d->showIgnoreList(this, words);
}

void ConfigWidget::slotUpdateButton(const QString &text)
{
    // Also runs when slotIgnoreWordAdded() clears the field, which disables the button again.
    d->form.addButton->setEnabled(!text.isEmpty());
}

void ConfigWidget::slotSelectionChanged()
{
    d->form.removeButton->setEnabled(!d->form.ignoreListWidget->selectedItems().isEmpty());
}

} // namespace Lexorn
