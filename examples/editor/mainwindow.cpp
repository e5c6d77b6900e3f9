#include "mainwindow.h"

#include <LexornCore/backgroundchecker.h>
#include <LexornCore/loader.h>
#include <LexornCore/speller.h>
#include <LexornWidgets/configdialog.h>
#include <LexornWidgets/dialog.h>
#include <LexornWidgets/dictionarycombobox.h>
#include <LexornWidgets/highlighter.h>
#include <LexornWidgets/spellcheckdecorator.h>

// QAction is in Qt Widgets for Qt 5, in Qt Gui for Qt 6.
#include <QAction>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QCloseEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>

// The order matters: createActions() and showCurrentLanguage() both read the decorator's
// highlighter, so the decorator has to exist before either is called.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_edit(new QTextEdit(this))
    , m_decorator(nullptr)
    , m_languageCombo(nullptr)
    , m_languageLabel(new QLabel(this))
{
    // Saving writes toPlainText(), so pasted formatting would be lost anyway; it is refused from
    // the start.
    m_edit->setAcceptRichText(false);
    setCentralWidget(m_edit);
    m_decorator = new Lexorn::SpellCheckDecorator(m_edit);
    connect(m_decorator->highlighter(), &Lexorn::Highlighter::activeChanged, this,
            [this](const QString &description) { statusBar()->showMessage(description, 5000); });

    createActions();
    statusBar()->addPermanentWidget(m_languageLabel);
    showCurrentLanguage();

    connect(m_edit->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    setCurrentFile(QString());
    resize(800, 520);
    m_edit->setFocus();
}

void MainWindow::createActions()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    QAction *openAction = fileMenu->addAction(tr("&Open..."), this, &MainWindow::open);
    openAction->setShortcut(QKeySequence::Open);
    QAction *saveAction = fileMenu->addAction(tr("&Save"), this, &MainWindow::save);
    saveAction->setShortcut(QKeySequence::Save);
    QAction *saveAsAction = fileMenu->addAction(tr("Save &As..."), this, &MainWindow::saveAs);
    saveAsAction->setShortcut(QKeySequence::SaveAs);
    fileMenu->addSeparator();
    QAction *quitAction = fileMenu->addAction(tr("&Quit"), this, &QWidget::close);
    quitAction->setShortcut(QKeySequence::Quit);

    QMenu *toolsMenu = menuBar()->addMenu(tr("&Tools"));
    QAction *checkAction = toolsMenu->addAction(tr("Check &Spelling..."), this, &MainWindow::checkSpelling);
    checkAction->setShortcut(Qt::Key_F7);

    QMenu *settingsMenu = menuBar()->addMenu(tr("&Settings"));
    settingsMenu->addAction(tr("&Spell Checking..."), this, &MainWindow::configureSpellChecking);

    QToolBar *toolBar = addToolBar(tr("Language"));
    toolBar->setObjectName(QStringLiteral("languageToolBar"));
    auto *languageLabel = new QLabel(tr("&Language: "), toolBar);
    m_languageCombo = new Lexorn::DictionaryComboBox(toolBar);
    m_languageCombo->setToolTip(tr("Language of the spell checking"));
    // The buddy makes the label's mnemonic, Alt+L, move the focus to the combo box.
    languageLabel->setBuddy(m_languageCombo);
    toolBar->addWidget(languageLabel);
    // Selected before the connection below is made, so that this first choice does not reach
    // changeLanguage() and switch language detection off.
    m_languageCombo->setCurrentByDictionary(m_decorator->highlighter()->currentLanguage());
    toolBar->addWidget(m_languageCombo);
    connect(m_languageCombo, &Lexorn::DictionaryComboBox::dictionaryChanged, this, &MainWindow::changeLanguage);
}

bool MainWindow::openFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("Open"),
                             tr("Cannot read %1:\n%2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    // Text in another encoding would come back changed on the next save: UTF-8
    // is what reads back to the same bytes (the reading drops a byte order mark).
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != (bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes)) {
        QMessageBox::warning(this, tr("Open"), tr("%1 is not a UTF-8 text file.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    m_edit->setPlainText(text);
    setCurrentFile(path);
    statusBar()->showMessage(tr("Opened %1").arg(QFileInfo(path).fileName()), 3000);
    return true;
}

void MainWindow::open()
{
    if (!maybeSave())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), QFileInfo(m_currentFile).absolutePath(),
                                                      tr("Text files (*.txt);;All files (*)"));
    if (!path.isEmpty())
        openFile(path);
}

// False means that nothing was saved, be it through an error or a cancelled file dialog;
// maybeSave() passes this on, which keeps the window open.
bool MainWindow::save()
{
    if (m_currentFile.isEmpty())
        return saveAs();
    return writeFile(m_currentFile);
}

bool MainWindow::saveAs()
{
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save As"), m_currentFile, tr("Text files (*.txt);;All files (*)"));
    // A cancelled dialog gives an empty path, which counts as not saved.
    return !path.isEmpty() && writeFile(path);
}

bool MainWindow::writeFile(const QString &path)
{
    // Written to a temporary file and renamed over the old one, so a crash
    // mid-write leaves the previous version intact.
    QSaveFile file(path);
    // The steps stop at the first failure, and without commit() the target file is not replaced.
    // write() returns -1 on an error but 0 for an empty document, hence the test for less than
    // zero.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_edit->toPlainText().toUtf8()) < 0 || !file.commit()) {
        QMessageBox::warning(this, tr("Save"),
                             tr("Cannot write %1:\n%2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    // Reached only after the commit, so a failed save leaves the document marked as modified.
    setCurrentFile(path);
    statusBar()->showMessage(tr("Saved %1").arg(QFileInfo(path).fileName()), 3000);
    return true;
}

// Tells whether the current text may be given up: true if it is unmodified, was saved just now or
// is to be discarded; false after Cancel or a save that did not succeed.
bool MainWindow::maybeSave()
{
    if (!m_edit->document()->isModified())
        return true;
    const QMessageBox::StandardButton answer =
        QMessageBox::warning(this, tr("Lexorn Editor"), tr("The document has been modified. Save your changes?"),
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void MainWindow::setCurrentFile(const QString &path)
{
    m_currentFile = path;
    m_edit->document()->setModified(false);
    // setModified() signals only a change of the flag, so the window's mark is also cleared
    // directly.
    setWindowModified(false);
    const QString shownName = path.isEmpty() ? tr("untitled.txt") : QFileInfo(path).fileName();
    // Qt shows the [*] placeholder as an asterisk while the window is marked as modified and hides
    // it otherwise; setWindowModified() needs it in the title.
    setWindowTitle(tr("%1[*] - Lexorn Editor").arg(shownName));
}

void MainWindow::checkSpelling()
{
    // The dialog checks a copy of the text; each replacement is applied to
    // the document as the user makes it, so positions stay in step. It
    // checks as the highlighter does, in the same language.
    auto *checker = new Lexorn::BackgroundChecker(Lexorn::Speller(m_languageCombo->currentDictionary()), this);
    checker->setAutoDetectLanguageDisabled(m_decorator->highlighter()->autoDetectLanguageDisabled());
    auto *dialog = new Lexorn::Dialog(checker, this);
    connect(dialog, &Lexorn::Dialog::replace, this, &MainWindow::applyReplacement);
    connect(dialog, &Lexorn::Dialog::spellCheckStatus, this,
            [this](const QString &status) { statusBar()->showMessage(status, 5000); });
    // Words ignored or added in the dialog lose their underlines at once.
    connect(dialog, &QDialog::finished, m_decorator->highlighter(), &Lexorn::Highlighter::rehighlight);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    connect(dialog, &QObject::destroyed, checker, &QObject::deleteLater);
    dialog->showSpellCheckCompletionMessage(true);
    dialog->setBuffer(m_edit->toPlainText());
    dialog->show();
}

// Selects the old word by its position: start 4 and "teh" select from 4 to 7. If the text has
// become too short, setPosition() does not move the cursor, the selection stays empty and the
// comparison below rejects it.
void MainWindow::applyReplacement(const QString &oldWord, int start, const QString &newWord)
{
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(start);
    cursor.setPosition(start + oldWord.size(), QTextCursor::KeepAnchor);
    // Never overwrite text that is no longer the reported word.
    if (cursor.selectedText() != oldWord)
        return;
    // Inserting replaces the selection, and the change goes through the document's undo history.
    cursor.insertText(newWord);
}

void MainWindow::configureSpellChecking()
{
    // The dialog's box is the default language: it starts on the one in use,
    // not on the tool bar's, so that OK without a change keeps it.
    Lexorn::ConfigDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The preferred languages may have changed, and with them the list.
    const QString language = m_decorator->highlighter()->currentLanguage();
    m_languageCombo->blockSignals(true);
    m_languageCombo->reloadCombo();
    m_languageCombo->setCurrentByDictionary(language);
    m_languageCombo->blockSignals(false);
    m_decorator->highlighter()->rehighlight();
}

void MainWindow::changeLanguage(const QString &language)
{
    // The highlighter checks the whole text in the language picked.
    m_decorator->highlighter()->setCurrentLanguage(language);
    showCurrentLanguage();
}

void MainWindow::showCurrentLanguage()
{
    const Lexorn::Highlighter *highlighter = m_decorator->highlighter();
    const Lexorn::Loader *loader = Lexorn::Loader::openLoader();
    // Both cases end here because the loader is dereferenced below, and a language name would
    // mislead when no speller was found for it.
    if (!highlighter->spellCheckerFound() || !loader) {
        m_languageLabel->setText(tr("No dictionary"));
        return;
    }
    m_languageLabel->setText(loader->languageNameForCode(highlighter->currentLanguage()));
}
