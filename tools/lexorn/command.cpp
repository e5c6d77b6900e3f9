/*
 * Carries what the tool's subcommands share: parsing their arguments, writing to the two output
 * streams, and turning a typed language into a dictionary or speller. execute() builds a parser,
 * lets the subcommand add its options and hands the result to its run(). The language helpers
 * report a problem through fail() themselves, so a caller that gets false or nullopt only has to
 * stop.
 */
#include "command.h"

#include "languagecodes.h"

#include <LexornCore/loader.h>

#include <cstdio>

int Command::execute(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    parser.addHelpOption();
    setUpParser(parser);
    // parse() is used because process() would exit the program by itself on an error or on --help.
    // It skips the first argument as the program's name.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        const QString program = QCoreApplication::arguments().constFirst();
        // The help text names the program as it was started; "Usage: ./lexorn" becomes "Usage:
        // lexorn list" for a subcommand named "list".
        out() << parser.helpText().replace(program, QStringLiteral("lexorn ") + name());
        return Success;
    }
    return run(parser);
}

QTextStream &Command::out()
{
    static QTextStream stream(stdout);
    stream.setCodec("UTF-8");
    return stream;
}

QTextStream &Command::err()
{
    static QTextStream stream(stderr);
    stream.setCodec("UTF-8");
    return stream;
}

int Command::fail(const QString &message)
{
    // Pushes out buffered output first, so that the message follows it when both streams share a
    // terminal.
    out().flush();
    err() << "lexorn: " << message << Qt::endl;
    return Failure;
}

// Accepts only an exact code; resolving serves just the suggestions in the message, unlike in
// resolveLanguage().
bool Command::checkLanguage(const QString &code)
{
    const QStringList available = Lexorn::Loader::openLoader()->languages();
    if (available.contains(code))
        return true;
    fail(unknownLanguageMessage(code, LanguageCodes::resolve(code, available), available.isEmpty()));
    return false;
}

std::optional<QString> Command::resolveLanguage(const QString &typed)
{
    const QStringList available = Lexorn::Loader::openLoader()->languages();
    const LanguageCodes::Match match = LanguageCodes::resolve(typed, available);
    if (!match.code.isEmpty())
        return match.code;
    fail(unknownLanguageMessage(typed, match, available.isEmpty()));
    return std::nullopt;
}

QString Command::unknownLanguageMessage(const QString &typed, const LanguageCodes::Match &match, bool noneInstalled)
{
    const QString suggestions = match.suggestions.join(QStringLiteral(", "));
    if (noneInstalled)
        return tr("unknown language \"%1\": no dictionaries are installed").arg(typed);
    if (match.ambiguous)
        return tr("language \"%1\" is ambiguous; did you mean %2?").arg(typed, suggestions);
    if (!match.suggestions.isEmpty())
        return tr("unknown language \"%1\"; did you mean %2?").arg(typed, suggestions);
    return tr("unknown language \"%1\"; \"lexorn list\" shows the dictionaries").arg(typed);
}

void Command::addLanguageOption(QCommandLineParser &parser)
{
    parser.addOption({{QStringLiteral("l"), QStringLiteral("language")},
                      tr("Dictionary to use (default: the stored default language)."),
                      tr("CODE")});
}

std::optional<Lexorn::Speller> Command::openSpeller(const QCommandLineParser &parser)
{
    // Stays empty without the option, which makes the speller use the stored default.
    QString language;
    if (parser.isSet(QStringLiteral("language"))) {
        const std::optional<QString> resolved = resolveLanguage(parser.value(QStringLiteral("language")));
        if (!resolved)
            return std::nullopt;
        language = *resolved;
    }
    Lexorn::Speller speller(language);
    if (!speller.isValid()) {
        fail(tr("no dictionary is available for the default language \"%1\"").arg(speller.defaultLanguage()));
        return std::nullopt;
    }
    return speller;
}
