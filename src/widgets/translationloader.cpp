#include "translationcatalogroot_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QThread>
#include <QtCore/QTranslator>

namespace {

void loadCatalogs(bool isReload);

// Runs the catalog loading in the application's thread when the library was
// loaded from another one.
class Loader : public QObject
{
    Q_OBJECT

protected:
    void timerEvent(QTimerEvent *) override
    {
        loadCatalogs(false);
        deleteLater();
    }
};

// Loads the catalogs again when a language change comes with a new system
// locale.
class LanguageChangeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit LanguageChangeWatcher(QObject *parent)
        : QObject(parent)
        , loadedLanguage(QLocale::system().name())
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            const QString language = QLocale::system().name();
            if (language != loadedLanguage) {
                // Set first: the reload's own installations send language
                // changes that must not start another reload.
                loadedLanguage = language;
                loadCatalogs(true);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString loadedLanguage;
};

bool loadCatalog(const QString &language)
{
    const QString root = Lexorn::translationCatalogRoot();
    // Without a root the path would be relative to the working folder.
    if (root.isEmpty())
        return false;
    const QString path = root + QStringLiteral("locale/") + language + QStringLiteral("/LC_MESSAGES/" LEXORN_CATALOG_NAME ".qm");
    if (!QFile::exists(path))
        return false;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void loadCatalogs(bool isReload)
{
    loadCatalog(QStringLiteral("en"));
    const QLocale locale = QLocale::system();
    const QString name = locale.name();
    if (name != QLatin1String("en") && !loadCatalog(name) && !loadCatalog(locale.bcp47Name())) {
        const int underscore = name.indexOf(QLatin1Char('_'));
        if (underscore > 0)
            loadCatalog(name.left(underscore));
    }
    if (!isReload) {
        QCoreApplication *application = QCoreApplication::instance();
        application->installEventFilter(new LanguageChangeWatcher(application));
    }
}

void startCatalogLoading()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (QThread::currentThread() == application->thread()) {
        loadCatalogs(false);
        return;
    }
    auto *loader = new Loader;
    loader->moveToThread(application->thread());
    QCoreApplication::postEvent(loader, new QTimerEvent(0), Qt::HighEventPriority);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startCatalogLoading)

#include "translationloader.moc"
