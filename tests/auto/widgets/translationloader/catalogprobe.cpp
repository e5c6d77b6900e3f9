// Loads a copy of the widgets library under a system locale of its own and
// prints, as one JSON object, which probe catalogs the library installed.
//
// catalogprobe LIBRARY LOCALE WHEN [CHANGE...]
//   WHEN: "before-application" (loaded before the application object exists),
//         "main-thread" or "worker-thread" (loaded once the application runs).
//   CHANGE: a locale to switch the system locale to, followed by a language
//           change event; "same" sends the event without a switch.
#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLibrary>
#include <QtCore/QThread>
#include <QtCore/QTranslator>
#include <QtCore/private/qlocale_p.h>

#include <cstdio>
#include <memory>

namespace {

const char *const probeCatalogs[] = {"en", "en_US", "de", "de_DE", "de_AT", "de-AT", "pt", "pt_BR", "C"};

// A system locale fixed by name; "en" gives a locale without a country.
class FixedSystemLocale : public QSystemLocale
{
public:
    explicit FixedSystemLocale(const QString &name)
        : locale(name)
        , country(name.contains(QLatin1Char('_')) ? locale.country() : QLocale::AnyCountry)
    {
    }

    QVariant query(QueryType type, QVariant) const override
    {
        switch (type) {
        case LanguageId:
            return locale.language();
        case territoryQuery:
            return country;
        case ScriptId:
            return locale.script();
        default:
            return QVariant();
        }
    }

    // The locale Qt falls back to; named differently in Qt 6.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    static constexpr QueryType territoryQuery = TerritoryId;
    QLocale fallbackLocale() const override
#else
    static constexpr QueryType territoryQuery = CountryId;
    QLocale fallbackUiLocale() const override
#endif
    {
        return locale;
    }

private:
    QLocale locale;
    QLocale::Country country;
};

// Counts the language changes the application receives, and whether any
// came from a thread other than the application's.
class LanguageChangeCounter : public QObject
{
public:
    int count = 0;
    bool outsideMainThread = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            ++count;
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                outsideMainThread = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

class LibraryLoadingThread : public QThread
{
public:
    explicit LibraryLoadingThread(QLibrary *library)
        : library(library)
    {
    }

    bool loaded = false;

protected:
    void run() override
    {
        loaded = library->load();
    }

private:
    QLibrary *library;
};

QJsonObject catalogState(const LanguageChangeCounter &counter)
{
    QJsonArray active;
    for (const char *catalog : probeCatalogs) {
        if (QCoreApplication::translate("probe", catalog) == QLatin1String("yes"))
            active.append(QLatin1String(catalog));
    }
    QJsonObject state;
    state.insert(QStringLiteral("active"), active);
    state.insert(QStringLiteral("top"), QCoreApplication::translate("probe", "catalog"));
    state.insert(QStringLiteral("translators"), QCoreApplication::instance()->findChildren<QTranslator *>().size());
    state.insert(QStringLiteral("installs"), counter.count);
    state.insert(QStringLiteral("outsideMainThread"), counter.outsideMainThread);
    return state;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: catalogprobe LIBRARY LOCALE WHEN [CHANGE...]\n");
        return 2;
    }
    const QString when = QString::fromLocal8Bit(argv[3]);
    auto systemLocale = std::make_unique<FixedSystemLocale>(QString::fromLocal8Bit(argv[2]));
    QLibrary library(QString::fromLocal8Bit(argv[1]));
    if (when == QLatin1String("before-application") && !library.load()) {
        std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
        return 1;
    }

    QCoreApplication app(argc, argv);
    LanguageChangeCounter counter;
    app.installEventFilter(&counter);
    QJsonObject result;
    result.insert(QStringLiteral("locale"), QLocale::system().name());

    if (when == QLatin1String("main-thread")) {
        if (!library.load()) {
            std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
            return 1;
        }
    } else if (when == QLatin1String("worker-thread")) {
        LibraryLoadingThread thread(&library);
        thread.start();
        thread.wait();
        if (!thread.loaded) {
            std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
            return 1;
        }
        result.insert(QStringLiteral("beforeEventLoop"), catalogState(counter));
        QCoreApplication::processEvents();
    }
    result.insert(QStringLiteral("loaded"), catalogState(counter));

    QJsonArray changes;
    for (int i = 4; i < argc; ++i) {
        const QString change = QString::fromLocal8Bit(argv[i]);
        if (change != QLatin1String("same")) {
            systemLocale.reset();
            systemLocale = std::make_unique<FixedSystemLocale>(change);
        }
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&app, &languageChange);
        changes.append(catalogState(counter));
    }
    result.insert(QStringLiteral("changes"), changes);

    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
