#include "command.h"

#include <LexornCore/loader.h>

#include <cstdio>

int Command::execute(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    parser.addHelpOption();
    setUpParser(parser);
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        const QString program = QCoreApplication::arguments().constFirst();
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
    out().flush();
    err() << "lexorn: " << message << Qt::endl;
    return Failure;
}

bool Command::checkLanguage(const QString &code)
{
    const QStringList available = Lexorn::Loader::openLoader()->languages();
    if (available.contains(code))
        return true;
    if (available.isEmpty())
        fail(tr("unknown language \"%1\": no dictionaries are installed").arg(code));
    else
        fail(tr("unknown language \"%1\"; available: %2").arg(code, available.join(QStringLiteral(", "))));
    return false;
}

void Command::addLanguageOption(QCommandLineParser &parser)
{
    parser.addOption({{QStringLiteral("l"), QStringLiteral("language")},
                      tr("Dictionary to use (default: the stored default language)."),
                      tr("CODE")});
}

std::optional<Lexorn::Speller> Command::openSpeller(const QCommandLineParser &parser)
{
    const QString language = parser.value(QStringLiteral("language"));
    if (parser.isSet(QStringLiteral("language")) && !checkLanguage(language))
        return std::nullopt;
    Lexorn::Speller speller(language);
    if (!speller.isValid()) {
        fail(tr("no dictionary is available for the default language \"%1\"").arg(speller.defaultLanguage()));
        return std::nullopt;
    }
    return speller;
}
