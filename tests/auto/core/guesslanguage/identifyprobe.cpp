// Identifies a text in a process of its own, as the language filter asks
// (limits 5 and 0.1), with the trigram models of a binary resource file:
//   identifyprobe MODELS.rcc TEXT [SUGGESTION...] [--text LANGUAGE...]
// The languages after --text are those of the text the item belongs to.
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
        std::fprintf(stderr, "usage: identifyprobe MODELS.rcc TEXT [SUGGESTION...] [--text LANGUAGE...]\n");
        return 2;
    }
    QStringList suggestions = arguments.mid(3);
    const int marker = suggestions.indexOf(QStringLiteral("--text"));
    const QStringList textLanguages = marker < 0 ? QStringList() : suggestions.mid(marker + 1);
    if (marker >= 0)
        suggestions = suggestions.mid(0, marker);
    Lexorn::GuessLanguage guesser;
    guesser.setLimits(5, 0.1);
    const QString language = guesser.identify(arguments.at(2), suggestions, textLanguages);
    std::printf("%s\n", language.isNull() ? "(none)" : qPrintable(language));
    return 0;
}
