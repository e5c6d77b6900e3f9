// Checks the words given on the command line in the default language.
#include <LexornCore/speller.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    Lexorn::Speller speller;
    int misspelled = 0;
    for (const QString &word : app.arguments().mid(1)) {
        if (speller.isCorrect(word)) {
            out << word << ": correct\n";
        } else {
            ++misspelled;
            out << word << ": did you mean " << speller.suggest(word).join(QStringLiteral(", ")) << "?\n";
        }
    }
    return misspelled == 0 ? 0 : 1;
}
