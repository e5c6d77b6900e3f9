#ifndef EDITOR_MAINWINDOW_H
#define EDITOR_MAINWINDOW_H

#include <QtWidgets/QMainWindow>

class QLabel;
class QTextEdit;

namespace Lexorn {
class DictionaryComboBox;
class SpellCheckDecorator;
} // namespace Lexorn

// A plain-text editor that checks spelling as the user types, proofreads the
// whole document in the spell-check dialog and edits the spelling settings.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    bool openFile(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void open();
    bool save();
    bool saveAs();
    void checkSpelling();
    void configureSpellChecking();
    void changeLanguage(const QString &language);
    void applyReplacement(const QString &oldWord, int start, const QString &newWord);

private:
    void createActions();
    bool writeFile(const QString &path);
    bool maybeSave();
    void setCurrentFile(const QString &path);
    void showCurrentLanguage();

    QTextEdit *m_edit;
    Lexorn::SpellCheckDecorator *m_decorator;
    Lexorn::DictionaryComboBox *m_languageCombo;
    QLabel *m_languageLabel;
    QString m_currentFile;
};

#endif
