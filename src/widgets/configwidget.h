#ifndef LEXORN_CONFIGWIDGET_H
#define LEXORN_CONFIGWIDGET_H

#include <LexornWidgets/lexornwidgets_export.h>

#include <QtCore/QScopedPointer>
#include <QtWidgets/QWidget>

namespace Lexorn {

class ConfigWidgetPrivate;

/**
 * The spell-checking settings page bound to the stored settings: filled
 * from them when built, written back by save(). Nothing the user changes
 * reaches the settings before save(), so a canceled page leaves no trace;
 * save() writes only what the user changed, and the ignored words the user
 * added and removed go to the list of the default language it saves.
 */
class LEXORNWIDGETS_EXPORT ConfigWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigWidget(QWidget *parent = nullptr);
    ~ConfigWidget() override;

    bool backgroundCheckingButtonShown() const;

    void setLanguage(const QString &language);
    /** The current dictionary code; null when there are no dictionaries. */
    QString language() const;

public Q_SLOTS:
    void save();
    void setBackgroundCheckingButtonShown(bool);
    /**
     * Puts the built-in defaults into the form, returns the combo box to the
     * default language in use and shows Settings::defaultIgnoreList(), for
     * save() to store.
     */
    void slotDefault();

protected Q_SLOTS:
    void slotIgnoreWordRemoved();
    void slotIgnoreWordAdded();

private Q_SLOTS:
    void slotUpdateButton(const QString &text);
    void slotSelectionChanged();

Q_SIGNALS:
    void configChanged();

private:
    Q_DISABLE_COPY(ConfigWidget)
    const QScopedPointer<ConfigWidgetPrivate> d;
};

} // namespace Lexorn

#endif
