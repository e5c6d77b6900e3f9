/*
 * Reads each input in turn, runs a FileChecker over its prose and prints every finding as a text
 * line or a JSON object. run() turns the command line into Options, one speller and a decision on
 * language detection, all before the first input is opened, and then hands each opened device to
 * checkInput(). That method joins source, filter and checker, and gives the checker two callbacks,
 * one to print a finding and one to move the progress bar. The counts it returns are added up to
 * choose the exit status.
 */
#include "checkcommand.h"

#include "filechecker.h"
#include "progressbar.h"
#include "textsource.h"

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <memory>

#include <unistd.h>

namespace {

// Inputs smaller than this finish before a progress bar would be of use.
constexpr qint64 progressThreshold = 4 << 20;

const QString standardInputName = QStringLiteral("-");

} // namespace

QString CheckCommand::name() const
{
    return QStringLiteral("check");
}

QString CheckCommand::summary() const
{
    return tr("Checks files (standard input when none or \"-\") and prints one line per misspelling: "
              "FILE:LINE:COLUMN: WORD. Exit status: 0 none found, 1 some found, 2 error.");
}

// run() asks for these options by the same names, so a name changed here must be changed there
// too.
void CheckCommand::setUpParser(QCommandLineParser &parser)
{
    addLanguageOption(parser);
    parser.addOption({QStringLiteral("detect"),
                      tr("Detect the language of every sentence (the default unless --language is given or the "
                         "stored setting is off).")});
    parser.addOption({QStringLiteral("no-detect"), tr("Check every sentence in one language.")});
    parser.addOption({QStringLiteral("suggest"), tr("Add up to N suggestions to every misspelling."), tr("N")});
    parser.addOption({QStringLiteral("json"),
                      tr("Write one JSON object per line and misspelling, with the keys file, line, column, "
                         "offset (characters from the start of the file), word, language and suggestions.")});
    parser.addOption({QStringLiteral("mode"),
                      tr("What the input is: %1. Everything but its prose is skipped. The default comes from "
                         "each file's extension (.md, .html, .tex, .1 to .9, source files); text for others and "
                         "for standard input.")
                          .arg(ProseFilter::modeNames().join(QStringLiteral(", "))),
                      tr("MODE")});
    parser.addPositionalArgument(QStringLiteral("files"), tr("Files to check; \"-\" is standard input."),
                                 tr("[FILE...]"));
}

int CheckCommand::run(const QCommandLineParser &parser)
{
    // Options are validated before the speller is opened, so bad usage is reported without loading
    // a dictionary.
    Options options;
    if (parser.isSet(QStringLiteral("suggest"))) {
        bool ok = false;
        options.suggestions = parser.value(QStringLiteral("suggest")).toInt(&ok);
        // Text such as "abc" clears ok, while "-1" parses well and is refused by the range test. 0
        // is allowed and is the same as leaving the option out.
        if (!ok || options.suggestions < 0)
            return fail(tr("--suggest takes a whole number of 0 or more"));
    }
    options.json = parser.isSet(QStringLiteral("json"));
    if (parser.isSet(QStringLiteral("mode"))) {
        options.mode = ProseFilter::modeNamed(parser.value(QStringLiteral("mode")));
        if (!options.mode)
            return fail(
                tr("unknown mode \"%1\"; the modes are %2")
                    .arg(parser.value(QStringLiteral("mode")), ProseFilter::modeNames().join(QStringLiteral(", "))));
    }
    // The bar is drawn on standard error, so that is the stream tested: with the findings
    // redirected to a file, the bar still shows on the terminal.
    options.progress = isatty(STDERR_FILENO);

    // Without this test, --no-detect would win silently, as it is applied last below.
    if (parser.isSet(QStringLiteral("detect")) && parser.isSet(QStringLiteral("no-detect")))
        return fail(tr("--detect and --no-detect exclude each other"));
    const std::optional<Lexorn::Speller> speller = openSpeller(parser);
    if (!speller)
        return Failure;

    Lexorn::SettingsImpl *settings = Lexorn::Loader::openLoader()->settings();
    // Later lines override earlier ones. With the stored setting on, "--language de" alone turns
    // detection off, and "--language de --detect" turns it on again with de as the speller's
    // language.
    bool detect = settings->autodetectLanguage() && !parser.isSet(QStringLiteral("language"));
    if (parser.isSet(QStringLiteral("detect")))
        detect = true;
    if (parser.isSet(QStringLiteral("no-detect")))
        detect = false;
    // The checker reads the option from the settings; this process never
    // saves them, so the stored value stays as it is.
    if (detect)
        settings->setAutodetectLanguage(true);

    // No file names is the same as the single name "-".
    QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        files.append(standardInputName);

    // An input that cannot be read is remembered here and does not stop the loop, so the remaining
    // files are still checked.
    bool failed = false;
    qint64 findings = 0;
    for (const QString &file : qAsConst(files)) {
        QFile device;
        bool opened = false;
        if (file == standardInputName) {
            opened = device.open(stdin, QIODevice::ReadOnly);
        } else if (QFileInfo(file).isDir()) {
            fail(tr("%1: is a directory").arg(file));
            failed = true;
            continue;
        } else {
            device.setFileName(file);
            opened = device.open(QIODevice::ReadOnly);
        }
        if (!opened) {
            fail(tr("%1: cannot read: %2").arg(file, device.errorString()));
            failed = true;
            continue;
        }
        // The last but one argument has the opposite sense of detect: true means that detection is
        // disabled.
        const qint64 found = checkInput(file, device, *speller, !detect, options);
        if (found < 0)
            failed = true;
        else
            findings += found;
    }
    out().flush();
    // An error outranks findings: three misspellings in one file and one unreadable file give
    // Failure, not Findings.
    if (failed)
        return Failure;
    return findings > 0 ? Findings : Success;
}

// Findings are printed while the checker runs, so a result of -1 can follow lines that are already
// written; those findings are then left out of the total in run().
qint64 CheckCommand::checkInput(const QString &displayName, QFile &device, const Lexorn::Speller &speller,
                                bool detectionDisabled, const Options &options)
{
    TextSource source(&device);
    // A binary file counts as 0 misspellings, so it draws a warning but does not make the exit
    // status an error.
    if (source.isBinary()) {
        warn(tr("lexorn: %1: binary file, skipped").arg(displayName));
        return 0;
    }

    std::unique_ptr<ProgressBar> progress;
    // A pipe has no size to measure progress against. It gets 0, which is below the threshold of
    // 4194304 bytes, so no bar is made for it.
    const qint64 size = device.isSequential() ? 0 : device.size();
    if (options.progress && size >= progressThreshold)
        progress = std::make_unique<ProgressBar>(err(), displayName, size);

    // Both callbacks capture local variables by reference, so they are only valid while this call
    // lasts. They test progress each time, because it stays null when no bar is wanted.
    const auto report = [&](const FileChecker::Finding &finding) {
        // The bar may be on the same terminal as the findings: each finding
        // gets a line of its own, written out before the bar is drawn again.
        if (progress)
            progress->clear();
        // The JSON strings are not passed through shown(), so that a reader gets back the exact
        // name and word. The compact form writes a line break inside a string as an escape, which
        // keeps every object on one line.
        if (options.json) {
            const QJsonObject object {
                {QStringLiteral("file"), displayName},
                {QStringLiteral("line"), finding.location.line},
                {QStringLiteral("column"), finding.location.column},
                {QStringLiteral("offset"), finding.location.offset},
                {QStringLiteral("word"), finding.word},
                {QStringLiteral("language"), finding.language},
                {QStringLiteral("suggestions"), QJsonArray::fromStringList(finding.suggestions)},
            };
            out() << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
        } else {
            // With suggestions a line reads like "notes.txt:3:7: teh -> the, ten"; without any, it
            // ends after the word.
            out() << shown(displayName) << ':' << finding.location.line << ':' << finding.location.column << ": "
                  << shown(finding.word);
            if (!finding.suggestions.isEmpty())
                out() << " -> " << shown(finding.suggestions, QStringLiteral(", "));
            out() << '\n';
        }
        // Without a bar the lines stay buffered, which spares a write for each finding.
        if (progress)
            out().flush();
    };
    const auto advance = [&](qint64 bytesRead) {
        if (progress)
            progress->update(bytesRead);
    };

    const bool standardInput = displayName == standardInputName;
    // An explicit --mode goes before everything else and holds for all inputs of the call.
    // Otherwise standard input is plain text, and a file's mode comes from its name.
    const ProseFilter::Mode mode = options.mode ? *options.mode
        : standardInput                         ? ProseFilter::Text
                                                : ProseFilter::modeForFile(displayName);
    // Standard input passes an empty name, so that "-" is not taken for the name of a file.
    const ProseFilter filter(mode, standardInput ? QString() : displayName);
    FileChecker checker(source, filter, speller, report, advance);
    checker.setSuggestionCount(options.suggestions);
    checker.setAutoDetectLanguageDisabled(detectionDisabled);
    const qint64 found = checker.run();
    // The bar goes away before the messages below are written to the same stream.
    progress.reset();

    // This is tested before the read error and the UTF-8 warning, so an input that is too large
    // gets this one message only.
    if (checker.tooLarge()) {
        fail(tr("%1: too large for --mode %2: its markup runs on for hundreds of millions of characters without a "
                "place to cut it; check it with --mode text")
                 .arg(displayName, ProseFilter::nameOf(mode)));
        return -1;
    }

    // A failed read looks like the end of the input to the checker.
    if (device.error() == QFileDevice::ReadError) {
        fail(tr("%1: read error: %2").arg(displayName, device.errorString()));
        return -1;
    }
    // This is only a warning: the findings stand and the count is returned as usual. A negative
    // position means that every byte read was valid.
    if (source.firstInvalidByte() >= 0) {
        warn(tr("lexorn: %1: not valid UTF-8 at byte %2; invalid bytes were read as U+FFFD")
                 .arg(displayName)
                 .arg(source.firstInvalidByte()));
    }
    return found;
}
