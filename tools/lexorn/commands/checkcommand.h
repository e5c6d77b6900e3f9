#ifndef LEXORN_TOOL_CHECKCOMMAND_H
#define LEXORN_TOOL_CHECKCOMMAND_H

#include "command.h"
#include "prosefilter.h"

class FileChecker;
class QFile;

// "lexorn check [options] [FILE...]": reports every misspelling of the files
// (or of standard input) as FILE:LINE:COLUMN: WORD, or as JSON lines.
class CheckCommand : public Command
{
    Q_DECLARE_TR_FUNCTIONS(CheckCommand)
public:
    QString name() const override;
    QString summary() const override;

protected:
    void setUpParser(QCommandLineParser &parser) override;
    int run(const QCommandLineParser &parser) override;

private:
    struct Options {
        int suggestions = 0;
        bool json = false;
        bool progress = false;
        // Unset: chosen by each file's name.
        std::optional<ProseFilter::Mode> mode;
    };

    // Checks one input; returns the number of misspellings, or -1 when it
    // could not be read.
    qint64 checkInput(const QString &displayName, QFile &device, const Lexorn::Speller &speller, bool detectionDisabled,
                      const Options &options);
};

#endif
