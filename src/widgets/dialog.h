#ifndef LEXORN_DIALOG_H
#define LEXORN_DIALOG_H

#include <LexornWidgets/lexornwidgets_export.h>

#include <QtCore/QScopedPointer>
#include <QtWidgets/QDialog>

class QModelIndex;

namespace Lexorn {

class BackgroundChecker;
class DialogPrivate;

/**
 * The interactive proofreading dialog. It drives a BackgroundChecker that
 * the caller owns and keeps alive for the dialog's lifetime: show() starts
 * the check, the window appears at the first misspelled word, and every
 * correction is reported with replace() before done() hands over the
 * corrected text. A text without misspellings accepts the dialog unseen.
 * After Cancel the host hears of no further word or replacement; a check
 * still busy at Cancel ends with done() carrying the text as it was then.
 */
class LEXORNWIDGETS_EXPORT Dialog : public QDialog
{
    Q_OBJECT
public:
    Dialog(BackgroundChecker *checker, QWidget *parent);
    ~Dialog() override;

    QString originalBuffer() const;
    QString buffer() const;

    /**
     * Starts checking; hides QWidget::show() and is not virtual. Where no
     * dictionary can check anything, a message and spellCheckStatus() say
     * why, and the dialog ends rejected without done().
     */
    void show();

    void activeAutoCorrect(bool active);

    /**
     * The busy indicator appears when checking takes @p timeout milliseconds
     * or more; a negative value (the default) turns it off.
     */
    void showProgressDialog(int timeout);

    void showSpellCheckCompletionMessage(bool b);

    /**
     * With @p b false a replacement is only reported and the checker is
     * stopped; the host continues it.
     */
    void setSpellCheckContinuedAfterReplacement(bool b);

    /**
     * Escape, the window's close button and a host's call all cancel the
     * check as the Cancel button does, so that the host hears of it.
     */
    void reject() override;

public Q_SLOTS:
    /** The next show() checks @p buf; called inside done() it checks it at once. */
    void setBuffer(const QString &buf);

Q_SIGNALS:
    void done(const QString &newBuffer);
    void spellCheckDone(const QString &newBuffer);
    void misspelling(const QString &word, int start);
    void replace(const QString &oldWord, int start, const QString &newWord);
    void stop();
    void cancel();
    void autoCorrect(const QString &currentWord, const QString &replaceWord);
    void spellCheckStatus(const QString &);
    void languageChanged(const QString &language);

private Q_SLOTS:
    void slotMisspelling(const QString &word, int start);
    void slotDone();
    void slotFinished();
    void slotCancel();
    void slotAddWord();
    void slotReplaceWord();
    void slotReplaceAll();
    void slotSkip();
    void slotSkipAll();
    void slotSuggest();
    void slotChangeLanguage(const QString &);
    void slotSelectionChanged(const QModelIndex &);
    void slotAutocorrect();
    void setGuiEnabled(bool b);
    void setProgressDialogVisible(bool b);

private:
    // Disables the body and requests the busy indicator; false without a checker.
    bool beginWordAction();
    // Tells the user why nothing can be checked, then ends the dialog.
    void reportNothingChecked(const QString &reason);

    Q_DISABLE_COPY(Dialog)
    const QScopedPointer<DialogPrivate> d;
};

} // namespace Lexorn

#endif
