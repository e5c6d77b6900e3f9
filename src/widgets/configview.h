#ifndef LEXORN_CONFIGVIEW_H
#define LEXORN_CONFIGVIEW_H

#include <LexornWidgets/lexornwidgets_export.h>

#include <QtCore/QScopedPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

namespace Lexorn {

class ConfigViewPrivate;

/**
 * The spell-checking settings form without storage of its own: the host
 * moves the values in and out through the properties. The check boxes are
 * named "optn_" plus the matching Settings property, so a host can bind
 * them by object name.
 */
class LEXORNWIDGETS_EXPORT ConfigView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage)
    Q_PROPERTY(QStringList ignoreList READ ignoreList WRITE setIgnoreList)
    Q_PROPERTY(QStringList preferredLanguages READ preferredLanguages WRITE setPreferredLanguages)
    Q_PROPERTY(
        bool backgroundCheckingButtonShown READ backgroundCheckingButtonShown WRITE setBackgroundCheckingButtonShown)
    Q_PROPERTY(bool showNoBackendFound READ noBackendFoundVisible WRITE setNoBackendFoundVisible)
public:
    explicit ConfigView(QWidget *parent = nullptr);
    ~ConfigView() override;

    /** Whether the label is on screen: false while the view is not shown. */
    bool noBackendFoundVisible() const;
    /** Whether the box is not hidden, even while the view is not shown. */
    bool backgroundCheckingButtonShown() const;
    QStringList preferredLanguages() const;
    /** The current dictionary code; null when there are no dictionaries. */
    QString language() const;
    QStringList ignoreList() const;

public Q_SLOTS:
    void setNoBackendFoundVisible(bool show);
    void setBackgroundCheckingButtonShown(bool);
    void setPreferredLanguages(const QStringList &);
    void setLanguage(const QString &language);
    void setIgnoreList(const QStringList &ignoreList);

Q_SIGNALS:
    void configChanged();

private:
    Q_DISABLE_COPY(ConfigView)
    const QScopedPointer<ConfigViewPrivate> d;
};

} // namespace Lexorn

#endif
