/*
 * Reads the optional file named on the command line into a string, hands it to a QML scene as a
 * context property and runs the event loop; a file that cannot be opened or a scene that cannot be
 * created ends the process with status 1.
 */
#include "qtcompat_p.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>

int main(int argc, char *argv[])
{
    // Has to precede the application object, because Qt reads its high-DPI attributes while
    // constructing it.
    QtCompat::enableHighDpiScaling();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QGuiApplication::translate("main", "Lexorn QML Editor"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QGuiApplication::translate("main", "A Qt Quick editor checked as you type."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QGuiApplication::translate("main", "UTF-8 text to open."));
    parser.process(app);

    QString text;
    if (!parser.positionalArguments().isEmpty()) {
        QFile file(parser.positionalArguments().constFirst());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream(stderr)
                << QGuiApplication::translate("main", "Cannot open %1: %2").arg(file.fileName(), file.errorString())
                << '\n';
            return 1;
        }
        text = QString::fromUtf8(file.readAll());
    }

    QQmlApplicationEngine engine;
    // Set before load(), since bindings evaluated while the scene is being created may already
    // read it.
    engine.rootContext()->setContextProperty(QStringLiteral("initialText"), text);
    engine.load(QUrl(QStringLiteral("qrc:/qmleditor/main.qml")));
    // A failed load() shows only as a missing root object; without this test exec() would run with
    // no window to close.
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
