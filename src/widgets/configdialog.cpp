/*
 * Wraps a ConfigWidget in a dialog with OK and Cancel and passes calls and change signals through.
 * The settings are written by the widget's save(), which slotOk() and slotApply() call; rejecting
 * the dialog calls nothing on the widget.
 */
#include "configdialog.h"

#include "configwidget.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QVBoxLayout>

namespace Lexorn {

class ConfigDialogPrivate
{
public:
    // Owned by the dialog as its parent, so it is not deleted here.
    ConfigWidget *ui = nullptr;
};

ConfigDialog::ConfigDialog(QWidget *parent)
    : QDialog(parent)
    , d(new ConfigDialogPrivate)
{
    setObjectName(QStringLiteral("LexornConfigDialog"));
    setModal(true);
    setWindowTitle(tr("Spell Checking Configuration"));

    auto *layout = new QVBoxLayout(this);
    d->ui = new ConfigWidget(this);
    layout->addWidget(d->ui);
    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttonBox);

    // Both through the virtual table, so that subclasses' overrides run.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ConfigDialog::slotOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Qt runs slots in the order they were connected, which puts languageChanged() before
    // configChanged(); swapping these lines would reverse them.
    connect(d->ui, &ConfigWidget::configChanged, this, &ConfigDialog::slotConfigChanged);
    connect(d->ui, &ConfigWidget::configChanged, this, &ConfigDialog::configChanged);
}

// Defined here because QScopedPointer needs the complete private class to delete it.
ConfigDialog::~ConfigDialog() = default;

void ConfigDialog::slotOk()
{
    // Saved before accept(), so whoever waits for the dialog to finish finds the new settings.
    d->ui->save();
    accept();
}

void ConfigDialog::slotApply()
{
    d->ui->save();
}

void ConfigDialog::setLanguage(const QString &language)
{
    d->ui->setLanguage(language);
}

QString ConfigDialog::language() const
{
    return d->ui->language();
}

void ConfigDialog::slotConfigChanged()
{
    Q_EMIT languageChanged(d->ui->language());
}

} // namespace Lexorn
