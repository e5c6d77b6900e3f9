/*
 * Looks up replacements for the given words and prints one line for each, in the order they were
 * typed. The words are checked first and the speller is opened after that; if either step fails,
 * the command ends before any word is looked up. A word without suggestions still gets its line.
 */
#include "suggestcommand.h"

QString SuggestCommand::name() const
{
    return QStringLiteral("suggest");
}

QString SuggestCommand::summary() const
{
    return tr("Prints the suggested replacements for each word, best first, whether or not it is misspelled.");
}

void SuggestCommand::setUpParser(QCommandLineParser &parser)
{
    addLanguageOption(parser);
    parser.addPositionalArgument(QStringLiteral("words"), tr("Words to find replacements for."), tr("WORD..."));
}

int SuggestCommand::run(const QCommandLineParser &parser)
{
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return fail(tr("no words given; see lexorn suggest --help"));
    if (!checkWords(words))
        return Failure;
    const std::optional<Lexorn::Speller> speller = openSpeller(parser);
    if (!speller)
        return Failure;

    for (const QString &word : words) {
        // Asked first: a warning it gives goes on a line of its own.
        const QStringList suggestions = speller->suggest(word);
        out() << shown(word) << ": " << shown(suggestions, QStringLiteral(", ")) << '\n';
    }
    return Success;
}
