#ifndef LEXORN_CONFIGDIALOG_H
#define LEXORN_CONFIGDIALOG_H

#include <LexornWidgets/lexornwidgets_export.h>

#include <QtCore/QScopedPointer>
#include <QtWidgets/QDialog>

namespace Lexorn {

class ConfigDialogPrivate;

/**
 * A modal dialog around one ConfigWidget; OK saves the settings. Every
 * change in the form emits languageChanged() with the current language and
 * then configChanged().
 */
class LEXORNWIDGETS_EXPORT ConfigDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ConfigDialog(QWidget *parent = nullptr);
    ~ConfigDialog() override;

    void setLanguage(const QString &language);
    QString language() const;

protected Q_SLOTS:
    virtual void slotOk();
    virtual void slotApply();

private Q_SLOTS:
    void slotConfigChanged();

Q_SIGNALS:
    void languageChanged(const QString &language);
    void configChanged();

private:
    Q_DISABLE_COPY(ConfigDialog)
    const QScopedPointer<ConfigDialogPrivate> d;
};

} // namespace Lexorn

#endif
