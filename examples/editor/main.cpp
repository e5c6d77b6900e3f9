// A small text editor with as-you-type spell checking, the spell-check
// dialog and the spelling settings: editor [FILE]
#include "mainwindow.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexorn Editor"));
    // Lexorn's widgets bring their own translations; Qt's standard buttons
    // (Cancel, Close) come from Qt's catalogs, which the application loads.
    // This example builds on its own against either major, so it spells out
    // the one call whose name Qt 6 changed.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtCatalogs = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString qtCatalogs = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), qtCatalogs))
        app.installTranslator(&qtTranslator);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("main", "Edits a UTF-8 text file, checking its spelling."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QApplication::translate("main", "The file to open."),
                                 QStringLiteral("[file]"));
    parser.process(app);

    MainWindow window;
    if (!parser.positionalArguments().isEmpty())
        window.openFile(parser.positionalArguments().constFirst());
    window.show();
    return app.exec();
}
