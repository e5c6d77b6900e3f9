#include "dialog.h"

#include "readonlystringlistmodel_p.h"
#include "ui_lexornui.h"

#include <LexornCore/backgroundchecker.h>
#include <LexornCore/speller.h>

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QVBoxLayout>

namespace Lexorn {

namespace {

// Return in the replacement field replaces the word. The field passes the
// key on once it has emitted returnPressed(); without this filter the key
// would go on to the dialog and press OK, ending the check.
class ReplacementReturnFilter : public QObject
{
public:
    // Watches both the field and its parent, since the key press is seen first at the one and then
    // at the other. Being a child of @p parent, the filter needs no other owner.
    ReplacementReturnFilter(QLineEdit *field, QObject *parent)
        : QObject(parent)
        , m_field(field)
    {
        field->installEventFilter(this);
        field->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (watched == m_field) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Remembers the event's address, which is only compared and never dereferenced. Any
            // other key clears it, so a stale address does not outlive the next key press in the
            // field.
            m_fieldReturn = key == Qt::Key_Return || key == Qt::Key_Enter ? event : nullptr;
            return false;
        }
        // The same event, passed on by the field to its parent.
        const bool passedOn = event == m_fieldReturn;
        // Forgotten after one use: a later event could be allocated at the same address.
        m_fieldReturn = nullptr;
        // Qt stops offering a key press to further parents only if it was both handled and
        // accepted, so returning true would not be enough.
        if (passedOn)
            event->accept();
        return passedOn;
    }

private:
    QLineEdit *const m_field;
    const QEvent *m_fieldReturn = nullptr;
};

} // namespace

class DialogPrivate
{
public:
    void loadLanguageCodes()
    {
        servedLanguages = checker->speller().availableLanguages();
    }

    void selectCheckerLanguage()
    {
        // Moving the selection from code does not emit textActivated(), so slotChangeLanguage()
        // does not run in response.
        form.m_language->setCurrentByDictionary(checker->speller().language());
    }

    // The code of the item the user picked, when a dictionary serves it.
    QString servedCodeNamed(const QString &name) const
    {
        const int index = form.m_language->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        const QString code = form.m_language->itemData(index).toString();
        return servedLanguages.contains(code) ? code : QString();
    }

    void showMisspelling(const QString &word)
    {
        form.m_unknownWord->setText(word);
        form.m_contextLabel->setText(checker->currentContext());
        // The first suggestion becomes the proposed replacement. Without suggestions the field is
        // emptied, so that the one for the previous word does not linger.
        const QStringList suggestions = checker->suggest(word);
        if (suggestions.isEmpty())
            form.m_replacement->clear();
        else
            form.m_replacement->setText(suggestions.first());
        suggestionModel->setStringList(suggestions);
    }

    // Why a check would find nothing, for the user; empty when it can check.
    // A checker without a dictionary of its own still checks every sentence
    // that detection gives a language with a dictionary.
    QString uncheckableReason() const
    {
        const Speller speller = checker->speller();
        if (!speller.language().isEmpty())
            return QString();
        if (speller.availableBackends().isEmpty())
            return Dialog::tr("Nothing could be checked: no spell-checking backend is installed.");
        if (speller.availableLanguages().isEmpty())
            return Dialog::tr("Nothing could be checked: no dictionary is installed.");
        if (checker->autoDetectLanguageDisabled() || !speller.testAttribute(Speller::AutodetectLanguage))
            return Dialog::tr("Nothing could be checked: there is no dictionary for the chosen language.");
        return QString();
    }

    void rememberText()
    {
        if (checker)
            knownText = checker->text();
    }

    // A language the user picks holds for the rest of the check: detection
    // per sentence would take it back at the next sentence.
    void holdPickedLanguage()
    {
        if (!languageHeld)
            detectionDisabledBeforePick = checker->autoDetectLanguageDisabled();
        languageHeld = true;
        checker->setAutoDetectLanguageDisabled(true);
    }

    void releasePickedLanguage()
    {
        if (languageHeld && checker)
            checker->setAutoDetectLanguageDisabled(detectionDisabledBeforePick);
        languageHeld = false;
    }

    bool hasReplacement() const
    {
        return !form.m_replacement->text().trimmed().isEmpty();
    }

    // Cancel runs inside the indicator's own canceled() signal, where it must
    // not be deleted at once.
    void removeProgressDialog(bool deferred)
    {
        if (!progressDialog)
            return;
        progressDialog->hide();
        if (deferred)
            progressDialog->deleteLater();
        else
            delete progressDialog;
        // Cleared in the deferred case too, so that setProgressDialogVisible() can create a new
        // indicator before the old one is actually deleted.
        progressDialog = nullptr;
    }

    Ui::LexornUi form;
    ReadOnlyStringListModel *suggestionModel = nullptr;
    QWidget *formWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QProgressDialog *progressDialog = nullptr;
    QString originalBuffer;
    // Not owned; a checker destroyed too early leaves the dialog inert
    // rather than dangling.
    QPointer<BackgroundChecker> checker;
    // The checker's text when the dialog last heard from it: what OK hands
    // over once the checker is gone, and what a done() after Cancel carries.
    QString knownText;
    QString currentWord;
    int wordStart = 0;
    QMap<QString, QString> autoReplacements;
    bool restartRequested = false;
    QStringList servedLanguages;
    int progressDelay = -1;
    bool announceCompletion = false;
    bool continueAfterReplace = true;
    bool wasCanceled = false;
    bool languageHeld = false;
    bool detectionDisabledBeforePick = false;
};

Dialog::Dialog(BackgroundChecker *checker, QWidget *parent)
    : QDialog(parent)
    , d(new DialogPrivate)
{
    d->checker = checker;
    setModal(true);
    setWindowTitle(tr("Check Spelling", "@title:window"));

    auto *layout = new QVBoxLayout(this);
    d->formWidget = new QWidget(this);
    d->form.setupUi(d->formWidget);
    layout->addWidget(d->formWidget);
    setGuiEnabled(false);

    d->buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(d->buttonBox);

    if (d->checker) {
        d->loadLanguageCodes();
        d->selectCheckerLanguage();
    }

    d->restartRequested = false;
    d->suggestionModel = new ReadOnlyStringListModel(this);
    d->form.m_suggestions->setModel(d->suggestionModel);

    connect(d->form.m_addBtn, &QPushButton::clicked, this, &Dialog::slotAddWord);
    connect(d->form.m_replaceBtn, &QPushButton::clicked, this, &Dialog::slotReplaceWord);
    connect(d->form.m_replaceAllBtn, &QPushButton::clicked, this, &Dialog::slotReplaceAll);
    connect(d->form.m_skipBtn, &QPushButton::clicked, this, &Dialog::slotSkip);
    connect(d->form.m_skipAllBtn, &QPushButton::clicked, this, &Dialog::slotSkipAll);
    connect(d->form.m_suggestBtn, &QPushButton::clicked, this, &Dialog::slotSuggest);
    connect(d->form.m_language, &QComboBox::textActivated, this, &Dialog::slotChangeLanguage);
    connect(d->form.m_suggestions, &QListView::clicked, this, &Dialog::slotSelectionChanged);
    if (d->checker) {
        connect(d->checker, &BackgroundChecker::misspelling, this, &Dialog::slotMisspelling);
        connect(d->checker, &BackgroundChecker::done, this, &Dialog::slotDone);
    }
    // The replacement field already holds the suggestion from the click
    // that precedes every double click.
    connect(d->form.m_suggestions, &QListView::doubleClicked, this, &Dialog::slotReplaceWord);
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &Dialog::slotFinished);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &Dialog::slotCancel);
    connect(d->form.m_replacement, &QLineEdit::returnPressed, this, &Dialog::slotReplaceWord);
    new ReplacementReturnFilter(d->form.m_replacement, this);
    connect(d->form.m_autoCorrect, &QPushButton::clicked, this, &Dialog::slotAutocorrect);
    d->form.m_autoCorrect->hide();

    // An empty replacement would delete the word: the field is empty
    // whenever there are no suggestions.
    const auto offerReplacement = [this] {
        const bool offered = d->hasReplacement();
        for (QPushButton *button : {d->form.m_replaceBtn, d->form.m_replaceAllBtn, d->form.m_autoCorrect})
            button->setEnabled(offered);
    };
    connect(d->form.m_replacement, &QLineEdit::textChanged, this, offerReplacement);
    offerReplacement();
}

Dialog::~Dialog() = default;

void Dialog::show()
{
    if (!d->checker)
        return;
    d->wasCanceled = false;
    // The list follows the settings, such as the preferred languages.
    d->form.m_language->reloadCombo();
    d->loadLanguageCodes();
    d->selectCheckerLanguage();
    const QString reason = d->uncheckableReason();
    if (!reason.isEmpty()) {
        reportNothingChecked(reason);
        return;
    }
    if (!d->originalBuffer.isEmpty())
        d->checker->setText(d->originalBuffer);
    else
        d->checker->start();
    d->rememberText();
    setProgressDialogVisible(true);
}

void Dialog::reportNothingChecked(const QString &reason)
{
    Q_EMIT spellCheckStatus(reason);
    // The window never shows, so the message is the user's only answer; the
    // dialog ends, unsuccessfully, once it is read.
    auto *box =
        new QMessageBox(QMessageBox::Warning, tr("Check Spelling", "@title:window"), reason, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this] { QDialog::done(QDialog::Rejected); });
    box->open();
}

QString Dialog::originalBuffer() const
{
    return d->originalBuffer;
}

QString Dialog::buffer() const
{
    return d->checker ? d->checker->text() : d->knownText;
}

void Dialog::activeAutoCorrect(bool active)
{
    d->form.m_autoCorrect->setVisible(active);
}

void Dialog::showProgressDialog(int timeout)
{
    d->progressDelay = timeout;
}

void Dialog::showSpellCheckCompletionMessage(bool b)
{
    d->announceCompletion = b;
}

void Dialog::setSpellCheckContinuedAfterReplacement(bool b)
{
    d->continueAfterReplace = b;
}

void Dialog::setBuffer(const QString &buf)
{
    d->originalBuffer = buf;
    d->restartRequested = true;
}

void Dialog::slotMisspelling(const QString &word, int start)
{
    // A canceled check reports nothing more, least of all replacements; the
    // checker stays paused at the word.
    if (d->wasCanceled)
        return;
    d->rememberText();
    setGuiEnabled(true);
    setProgressDialogVisible(false);
    Q_EMIT misspelling(word, start);
    // A host that disables updates handles each word itself.
    if (!updatesEnabled())
        return;

    d->currentWord = word;
    d->wordStart = start;
    // The language the word was judged in, detected or picked.
    d->selectCheckerLanguage();
    const auto replacement = d->autoReplacements.constFind(word);
    if (replacement != d->autoReplacements.cend()) {
        d->form.m_replacement->setText(*replacement);
        slotReplaceWord();
    } else {
        d->showMisspelling(word);
    }
    QDialog::show();
}

void Dialog::slotDone()
{
    d->restartRequested = false;
    if (d->wasCanceled) {
        // A check still busy at Cancel runs to its end: hosts that take the
        // text from done() get it as it was at Cancel, and no success.
        Q_EMIT done(d->knownText);
        Q_EMIT spellCheckDone(d->knownText);
        return;
    }
    d->rememberText();
    const QString text = d->knownText;
    Q_EMIT done(text);
    Q_EMIT spellCheckDone(text);
    if (d->restartRequested && d->checker) {
        d->selectCheckerLanguage();
        d->checker->setText(d->originalBuffer);
        d->rememberText();
        d->restartRequested = false;
        return;
    }
    d->releasePickedLanguage();
    setProgressDialogVisible(false);
    Q_EMIT spellCheckStatus(tr("Spell check complete."));
    accept();
    if (d->announceCompletion) {
        QMessageBox::information(this, tr("Check Spelling", "@title:window"), tr("Spell check complete."),
                                 QMessageBox::Ok, QMessageBox::NoButton);
    }
}

void Dialog::slotFinished()
{
    d->releasePickedLanguage();
    setProgressDialogVisible(false);
    Q_EMIT stop();
    const QString text = buffer();
    Q_EMIT done(text);
    Q_EMIT spellCheckDone(text);
    Q_EMIT spellCheckStatus(tr("Spell check stopped."));
    accept();
}

void Dialog::slotCancel()
{
    d->rememberText();
    d->wasCanceled = true;
    d->releasePickedLanguage();
    d->removeProgressDialog(true);
    Q_EMIT cancel();
    Q_EMIT spellCheckStatus(tr("Spell check canceled."));
    QDialog::reject();
}

void Dialog::reject()
{
    slotCancel();
}

void Dialog::slotAddWord()
{
    if (!beginWordAction())
        return;
    d->checker->addWordToPersonal(d->currentWord);
    d->checker->continueChecking();
}

void Dialog::slotReplaceWord()
{
    if (!d->hasReplacement() || !beginWordAction())
        return;
    const QString replacement = d->form.m_replacement->text();
    Q_EMIT replace(d->currentWord, d->wordStart, replacement);
    // A receiver may have deleted the checker.
    if (!d->checker)
        return;
    if (d->continueAfterReplace) {
        d->checker->replace(d->wordStart, d->currentWord, replacement);
        d->rememberText();
        d->checker->continueChecking();
    } else {
        d->checker->stop();
    }
}

void Dialog::slotReplaceAll()
{
    if (!d->hasReplacement() || !beginWordAction())
        return;
    d->autoReplacements[d->currentWord] = d->form.m_replacement->text();
    slotReplaceWord();
}

void Dialog::slotSkip()
{
    if (!beginWordAction())
        return;
    d->checker->continueChecking();
}

void Dialog::slotSkipAll()
{
    if (!beginWordAction())
        return;
    // Only for this process: the user was told the word stays out of the
    // dictionary.
    d->checker->addWordToSession(d->currentWord);
    d->checker->continueChecking();
}

bool Dialog::beginWordAction()
{
    if (!d->checker)
        return false;
    setGuiEnabled(false);
    setProgressDialogVisible(true);
    return true;
}

void Dialog::slotSuggest()
{
    if (!d->checker)
        return;
    // Looks up what is in the replacement field, which the user may have edited, rather than the
    // reported word.
    d->suggestionModel->setStringList(d->checker->suggest(d->form.m_replacement->text()));
}

void Dialog::slotChangeLanguage(const QString &name)
{
    if (!d->checker)
        return;
    const QString code = d->servedCodeNamed(name);
    if (code.isEmpty()) {
        d->selectCheckerLanguage();
        return;
    }
    d->checker->changeLanguage(code);
    d->holdPickedLanguage();
    Q_EMIT languageChanged(code);
    if (!d->checker || !d->formWidget->isEnabled() || d->currentWord.isEmpty())
        return;
    // The word the user is asked about is judged again in the new language.
    if (d->checker->checkWord(d->currentWord))
        slotSkip();
    else
        d->showMisspelling(d->currentWord);
}

void Dialog::slotSelectionChanged(const QModelIndex &index)
{
    d->form.m_replacement->setText(index.data().toString());
}

void Dialog::slotAutocorrect()
{
    if (!d->hasReplacement() || !beginWordAction())
        return;
    Q_EMIT autoCorrect(d->currentWord, d->form.m_replacement->text());
    slotReplaceWord();
}

// Covers the form but not the button box, which lies outside formWidget: OK and Cancel stay usable
// while the checker is working.
void Dialog::setGuiEnabled(bool b)
{
    d->formWidget->setEnabled(b);
}

void Dialog::setProgressDialogVisible(bool b)
{
    if (!b) {
        d->removeProgressDialog(false);
        return;
    }
    // A second request keeps the indicator already there, so its delay is not started anew.
    if (d->progressDelay < 0 || d->progressDialog)
        return;

    d->progressDialog = new QProgressDialog(this);
    d->progressDialog->setLabelText(tr("Spell checking in progress...", "progress label"));
    d->progressDialog->setWindowTitle(tr("Check Spelling", "@title:window"));
    d->progressDialog->setModal(true);
    // With the range 0 to 0 set below, the value 0 is also the maximum; automatic reset or closing
    // would end the indicator at once.
    d->progressDialog->setAutoClose(false);
    d->progressDialog->setAutoReset(false);
    // Stops the timer that the constructor started with Qt's default delay.
    d->progressDialog->reset();
    // An empty range makes the bar show activity instead of a percentage.
    d->progressDialog->setRange(0, 0);
    d->progressDialog->setValue(0);
    connect(d->progressDialog, &QProgressDialog::canceled, this, &Dialog::slotCancel);
    // Comes last: the timer starts with the new delay because the value is at the minimum by now.
    d->progressDialog->setMinimumDuration(d->progressDelay);
}

} // namespace Lexorn
