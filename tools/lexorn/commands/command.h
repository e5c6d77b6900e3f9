#ifndef LEXORN_TOOL_COMMAND_H
#define LEXORN_TOOL_COMMAND_H

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

#include <LexornCore/speller.h>

#include "languagecodes.h"

#include <optional>

// One sub-command of the lexorn tool: "lexorn NAME [options] [arguments]".
class Command
{
    Q_DECLARE_TR_FUNCTIONS(Command)
public:
    enum ExitStatus {
        Success = 0, // nothing to report: every word correct
        Findings = 1, // some words misspelled
        Failure = 2, // bad usage, unreadable input, unknown language
    };

    virtual ~Command() = default;

    virtual QString name() const = 0;
    virtual QString summary() const = 0;

    // Parses the arguments (the first is the command's name) and runs.
    int execute(const QStringList &arguments);

    static QTextStream &out();
    static QTextStream &err();

    // @p text with each control character written as an escape ("\x1b"):
    // names from the disk or from the user's files are printed this way, so
    // that none can end a line of the output early or send the terminal a
    // command.
    static QString shown(const QString &text);
    static QString shown(const QStringList &texts, const QString &separator);
    // Writes @p message, shown, as a line of its own on standard error.
    static void warn(const QString &message);

    // The tool's message handler: shows a message of the library as the
    // tool's own are, unless a KeptWarnings keeps it.
    static void showMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // While one lives, the library's warnings are kept in it, not shown: a
    // failure can then say why in its own words.
    class KeptWarnings
    {
    public:
        KeptWarnings();
        ~KeptWarnings();
        Q_DISABLE_COPY(KeptWarnings)

        // The warnings so far, and none from now on.
        QStringList take();

    private:
        friend class Command;
        // Each as the library gave it, and as it would have been shown.
        QList<QPair<QString, QString>> m_warnings;
        KeptWarnings *m_outer;
    };

    // Why @p typed names no dictionary, with the codes meant most likely.
    static QString unknownLanguageMessage(const QString &typed, const LanguageCodes::Match &match, bool noneInstalled);

    // Remembers which of the program's arguments are not valid UTF-8, which
    // Qt decodes with U+FFFD in place of the bad bytes.
    static void noteUndecodableArguments(int argc, char *argv[]);
    // Flushes standard output; false, with the message grep gives, when
    // anything written to it was lost.
    static bool finishOutput();

protected:
    // Adds the command's options and positional arguments.
    virtual void setUpParser(QCommandLineParser &parser) = 0;
    virtual int run(const QCommandLineParser &parser) = 0;

    // Reports an error on standard error and returns Failure.
    static int fail(const QString &message);
    // The dictionary code the user means by @p typed ("en-us", "en"), or
    // nothing after reporting the closest codes.
    static std::optional<QString> resolveLanguage(const QString &typed);

    // Fails unless every word was given as valid UTF-8: a word with U+FFFD
    // in place of what the user typed must not be checked or stored.
    static bool checkWords(const QStringList &words);
    // Fails, saying why, when there is no home folder for word lists.
    static bool checkHome();

    // --language CODE, for commands that work on one dictionary.
    static void addLanguageOption(QCommandLineParser &parser);
    // The speller for --language, or for the default language; reports why
    // there is none.
    static std::optional<Lexorn::Speller> openSpeller(const QCommandLineParser &parser);
};

#endif
