#ifndef LEXORN_TOOL_CHECKWORDSCOMMAND_H
#define LEXORN_TOOL_CHECKWORDSCOMMAND_H

#include "command.h"

// "lexorn check-words [--language CODE] WORD...": one line per word.
class CheckWordsCommand : public Command
{
    Q_DECLARE_TR_FUNCTIONS(CheckWordsCommand)
public:
    QString name() const override;
    QString summary() const override;

protected:
    void setUpParser(QCommandLineParser &parser) override;
    int run(const QCommandLineParser &parser) override;
};

#endif
