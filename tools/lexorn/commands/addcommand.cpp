/*
 * Stores each word given on the command line in the personal word list of one dictionary. The
 * words, the home folder and the dictionary are checked before the first word is stored, so a
 * failure there adds nothing. From then on each word stands alone: a failure is reported and the
 * loop goes on.
 */
#include "addcommand.h"

QString AddCommand::name() const
{
    return QStringLiteral("add");
}

QString AddCommand::summary() const
{
    return tr("Adds words to the personal word list of a language, so that they count as correct from now on.");
}

void AddCommand::setUpParser(QCommandLineParser &parser)
{
    addLanguageOption(parser);
    parser.addPositionalArgument(QStringLiteral("words"), tr("Words to add."), tr("WORD..."));
}

int AddCommand::run(const QCommandLineParser &parser)
{
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return fail(tr("no words given; see lexorn add --help"));
    if (!checkWords(words))
        return Failure;
    if (!checkHome())
        return Failure;
    std::optional<Lexorn::Speller> speller = openSpeller(parser);
    if (!speller)
        return Failure;

    // One failed word makes the exit status Failure, even when later words are added.
    int status = Success;
    for (const QString &word : words) {
        // The backend warns why it did not add the word.
        KeptWarnings warnings;
        if (speller->addToPersonal(word)) {
            out() << shown(tr("added \"%1\" to %2").arg(word, speller->language())) << '\n';
            continue;
        }
        const QString message =
            tr("could not add \"%1\" to the personal word list of %2").arg(word, speller->language());
        // Taking the warnings empties the keeper, so its destructor does not print them again.
        const QStringList reasons = warnings.take();
        status = fail(reasons.isEmpty() ? message : tr("%1: %2").arg(message, reasons.join(QStringLiteral("; "))));
    }
    return status;
}
