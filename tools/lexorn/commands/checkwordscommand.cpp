/*
 * Checks the words given as arguments one by one and prints a line for each, with suggestions
 * after a misspelled one. A word passes when it is on the ignore list or when the speller accepts
 * it. Everything that can fail is done before the loop, so no word is reported until the speller
 * is ready.
 */
#include "checkwordscommand.h"

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>

QString CheckWordsCommand::name() const
{
    return QStringLiteral("check-words");
}

QString CheckWordsCommand::summary() const
{
    return tr("Checks each word and suggests replacements for the misspelled ones. "
              "Exit status: 0 all correct, 1 some misspelled, 2 error.");
}

void CheckWordsCommand::setUpParser(QCommandLineParser &parser)
{
    addLanguageOption(parser);
    parser.addPositionalArgument(QStringLiteral("words"), tr("Words to check."), tr("WORD..."));
}

int CheckWordsCommand::run(const QCommandLineParser &parser)
{
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return fail(tr("no words given; see lexorn check-words --help"));
    if (!checkWords(words))
        return Failure;
    const std::optional<Lexorn::Speller> speller = openSpeller(parser);
    if (!speller)
        return Failure;

    const Lexorn::SettingsImpl *settings = Lexorn::Loader::openLoader()->settings();
    int status = Success;
    for (const QString &word : words) {
        // A new list for each word keeps the suggestions of one word from showing up after the
        // next.
        QStringList suggestions;
        // A word the user chose to ignore is never reported as misspelled.
        if (settings->ignore(word) || speller->checkAndSuggest(word, suggestions)) {
            out() << shown(word) << ": " << tr("correct") << '\n';
            continue;
        }
        // Later correct words do not reset this, so one misspelling decides the exit status.
        status = Findings;
        out() << shown(word) << ": " << tr("misspelled");
        if (!suggestions.isEmpty())
            out() << "; " << tr("suggestions: %1").arg(shown(suggestions, QStringLiteral(", ")));
        out() << '\n';
    }
    return status;
}
