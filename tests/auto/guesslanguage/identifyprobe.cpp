// Identifies texts in a process of its own, as the language filter asks
// (limits 5 and 0.1), with the trigram models of a binary resource file:
//   identifyprobe MODELS.rcc TEXT [SUGGESTION...]
// Prints the language found, or "(none)". The dictionaries are those of the
// test backend (LEXORN_TESTBACKEND_WORDS).

#include "lexorntest.h"

#include <LexornCore/guesslanguage.h>

#include <QtCore/QResource>

#include <cstdio>

int main(int argc, char *argv[])
{
    LexornTest::isolateUserFolders();
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3 || !QResource::registerResource(arguments.at(1))) {
        std::fprintf(stderr, "usage: identifyprobe MODELS.rcc TEXT [SUGGESTION...]\n");
        return 2;
    }
    Lexorn::GuessLanguage guesser;
    guesser.setLimits(5, 0.1);
    const QString language = guesser.identify(arguments.at(2), arguments.mid(3));
    std::printf("%s\n", language.isNull() ? "(none)" : qPrintable(language));
    return 0;
}
