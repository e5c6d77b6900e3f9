// spellerprobe LANGUAGE WORD...: prints "WORD correct" or "WORD misspelled"
// for each word. It keeps the home folder it is started with (the caller's
// temporary one) and looks at it the way the tests do.
#include <LexornCore/speller.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextStream>

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;

    const Lexorn::Speller speller(arguments.at(1));
    if (!speller.isValid())
        return 3;
    QTextStream out(stdout);
    for (int i = 2; i < arguments.size(); ++i) {
        const QString &word = arguments.at(i);
        out << word << (speller.isMisspelled(word) ? " misspelled" : " correct") << '\n';
    }
    return 0;
}
