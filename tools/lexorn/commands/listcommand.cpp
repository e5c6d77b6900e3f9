/*
 * Prints the backends, the dictionaries and the default language as the loader and DefaultLanguage
 * report them. The codes are gone through twice, first to find the widest and then to print
 * aligned rows.
 */
#include "listcommand.h"

#include "defaultlanguage.h"

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>

QString ListCommand::name() const
{
    return QStringLiteral("list");
}

QString ListCommand::summary() const
{
    return tr("Lists the spelling backends and the dictionaries they serve, in order of preference. "
              "The default language, as the checks resolve it, is marked with *.");
}

void ListCommand::setUpParser(QCommandLineParser &) { }

int ListCommand::run(const QCommandLineParser &parser)
{
    if (!parser.positionalArguments().isEmpty())
        return fail(tr("list takes no arguments"));

    const Lexorn::Loader *loader = Lexorn::Loader::openLoader();
    const QStringList backends = loader->clients();
    out() << tr("Backends:") << '\n';
    if (backends.isEmpty())
        out() << "  " << tr("(none)") << '\n';
    for (const QString &backend : backends)
        out() << "  " << shown(backend) << '\n';

    const QStringList codes = loader->languages();
    const DefaultLanguage defaultLanguage;
    // Measured on the shown form, which is also the one padded below: if the shown codes are "de"
    // and "en_US", the width is 5 and "de" gets three spaces.
    int codeWidth = 0;
    for (const QString &code : codes)
        codeWidth = qMax(codeWidth, shown(code).size());

    out() << tr("Dictionaries:") << '\n';
    if (codes.isEmpty())
        out() << "  " << tr("(none)") << '\n';
    for (const QString &code : codes) {
        // No row is marked when the resolved default is not among the listed codes; the last line
        // describes the default in either case.
        const char mark = code == defaultLanguage.resolved() ? '*' : ' ';
        out() << mark << ' ' << shown(code).leftJustified(codeWidth) << "  " << shown(loader->languageNameForCode(code))
              << "  [" << shown(loader->clientsForLanguage(code), QStringLiteral(", ")) << "]\n";
    }
    out() << shown(tr("Default language: %1").arg(defaultLanguage.describe())) << '\n';
    return Success;
}
