/*
 * Holds what the sub-commands share: parsing, the two output streams, error messages, and finding
 * a language and its speller. execute() drives a command: it lets the subclass set up the parser,
 * parses, and calls run() unless help was asked for or parsing failed. Messages of the tool and of
 * the library meet in warn(), except for library warnings held back by a living KeptWarnings. The
 * streams, the list of undecodable arguments and the current keeper are shared by the whole
 * process.
 */
#include "command.h"

#include "controlcharacter_p.h"
#include "homefolder_p.h"
#include "languagecodes.h"
#include "qtcompat_p.h"

#include <LexornCore/loader.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

int Command::execute(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    parser.addHelpOption();
    setUpParser(parser);
    // parse() reports a bad option through its result, where process() would print its own message
    // and end the program. The options must be set up before it, or they would count as unknown.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        // Qt's usage line names the program as it was started; it is replaced to read, for
        // example, "lexorn add".
        const QString program = QCoreApplication::arguments().constFirst();
        out() << parser.helpText().replace(program, QStringLiteral("lexorn ") + name());
        return Success;
    }
    return run(parser);
}

namespace {

// Its codec is set once: setting it on every use took a share of a check's
// time, one call per finding.
class Utf8Stream : public QTextStream
{
public:
    explicit Utf8Stream(FILE *file)
        : QTextStream(file)
    {
        QtCompat::setUtf8(*this);
    }
};

} // namespace

QTextStream &Command::out()
{
    static Utf8Stream stream(stdout);
    return stream;
}

QTextStream &Command::err()
{
    static Utf8Stream stream(stderr);
    return stream;
}

namespace {

// Filled by noteUndecodableArguments() and read by checkWords().
QStringList &undecodableArguments()
{
    static QStringList arguments;
    return arguments;
}

} // namespace

// This has to run before any command does: with an empty list, checkWords() lets every word pass.
// The decoded form is stored because commands see their arguments in that form. The program's own
// name at index 0 is skipped.
void Command::noteUndecodableArguments(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        QString decoded;
        if (!QtCompat::decodeUtf8(argv[i], qstrlen(argv[i]), &decoded))
            undecodableArguments().append(decoded);
    }
}

bool Command::finishOutput()
{
    out().flush();
    // Data passes through two buffers, the text stream's and then that of stdout, so both are
    // flushed and tested. ferror() also catches a write that failed earlier, when the last flush
    // has nothing left to do.
    if (out().status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    // Saved at once, since the calls below may change errno.
    const int error = errno;
    out().resetStatus();
    err() << "lexorn: " << tr("write error: %1").arg(QString::fromLocal8Bit(std::strerror(error))) << Qt::endl;
    return false;
}

bool Command::checkWords(const QStringList &words)
{
    for (const QString &word : words) {
        // The whole word is compared, not searched for U+FFFD, so a U+FFFD typed as valid UTF-8 is
        // not refused for that alone.
        if (undecodableArguments().contains(word)) {
            fail(tr("\"%1\" is not valid UTF-8").arg(word));
            return false;
        }
    }
    return true;
}

bool Command::checkHome()
{
    if (!Lexorn::homeFolder().isEmpty())
        return true;
    fail(tr("HOME is not set: personal word lists are only written in a home folder"));
    return false;
}

QString Command::shown(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        // The code is written in hexadecimal, padded to two digits: 27 becomes "\x1b" and 7
        // becomes "\x07".
        if (Lexorn::isControlCharacter(c.unicode()))
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

// Only the texts are escaped; the separator is written as given.
QString Command::shown(const QStringList &texts, const QString &separator)
{
    QStringList escaped;
    escaped.reserve(texts.size());
    for (const QString &text : texts)
        escaped.append(shown(text));
    return escaped.join(separator);
}

namespace {

// The innermost living keeper, or null when warnings are shown at once.
Command::KeptWarnings *keptWarnings = nullptr;

} // namespace

// Keepers nest: the new one takes over and remembers the one before it. They must therefore be
// destroyed in reverse order, as local variables are.
Command::KeptWarnings::KeptWarnings()
    : m_outer(std::exchange(keptWarnings, this))
{
}

Command::KeptWarnings::~KeptWarnings()
{
    // Warnings nobody took are printed here in their formatted form, so none is lost. They go
    // straight to standard error, not to the outer keeper.
    keptWarnings = m_outer;
    for (const auto &warning : qAsConst(m_warnings))
        warn(warning.second);
}

QStringList Command::KeptWarnings::take()
{
    QStringList messages;
    // The exchange leaves the list empty, so the destructor has nothing to print for these.
    for (const auto &warning : std::exchange(m_warnings, {}))
        messages.append(warning.first);
    return messages;
}

void Command::showMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString shownMessage = qFormatLogMessage(type, context, message);
    // Only warnings are kept; messages of other types are shown even while a keeper lives.
    if (keptWarnings && type == QtWarningMsg)
        keptWarnings->m_warnings.append({message, shownMessage});
    else
        warn(shownMessage);
}

void Command::warn(const QString &message)
{
    // Output written so far goes out first, so that both streams keep their order on a shared
    // terminal.
    out().flush();
    err() << shown(message) << Qt::endl;
}

int Command::fail(const QString &message)
{
    warn(QStringLiteral("lexorn: ") + message);
    return Failure;
}

std::optional<QString> Command::resolveLanguage(const QString &typed)
{
    const QStringList available = Lexorn::Loader::openLoader()->languages();
    const LanguageCodes::Match match = LanguageCodes::resolve(typed, available);
    // The code is empty both for an unknown name and for an ambiguous one; the message tells them
    // apart.
    if (!match.code.isEmpty())
        return match.code;
    fail(unknownLanguageMessage(typed, match, available.isEmpty()));
    return std::nullopt;
}

QString Command::unknownLanguageMessage(const QString &typed, const LanguageCodes::Match &match, bool noneInstalled)
{
    const QString suggestions = match.suggestions.join(QStringLiteral(", "));
    // The order matters: without dictionaries there is nothing to suggest, and an ambiguous name
    // has to be caught before the general case that also lists suggestions.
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
    QString language;
    if (parser.isSet(QStringLiteral("language"))) {
        const std::optional<QString> resolved = resolveLanguage(parser.value(QStringLiteral("language")));
        if (!resolved)
            return std::nullopt;
        language = *resolved;
    }
    // An empty language stands for the stored default, which is why the two errors below differ.
    Lexorn::Speller speller(language);
    if (!speller.isValid()) {
        if (parser.isSet(QStringLiteral("language")))
            fail(tr("the dictionary \"%1\" could not be loaded").arg(language));
        else
            fail(tr("no dictionary is available for the default language \"%1\"").arg(speller.defaultLanguage()));
        return std::nullopt;
    }
    return speller;
}
