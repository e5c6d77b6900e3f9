// A small text editor with as-you-type spell checking, the spell-check
// dialog and the spelling settings: editor [FILE]
#include "mainwindow.h"

#include <QtCore/QCommandLineParser>
#include <QtWidgets/QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexorn Editor"));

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
