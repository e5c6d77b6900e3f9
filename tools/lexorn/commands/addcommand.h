#ifndef LEXORN_TOOL_ADDCOMMAND_H
#define LEXORN_TOOL_ADDCOMMAND_H

#include "command.h"

// "lexorn add [--language CODE] WORD...": adds words to the personal word list.
class AddCommand : public Command
{
    Q_DECLARE_TR_FUNCTIONS(AddCommand)
public:
    QString name() const override;
    QString summary() const override;

protected:
    void setUpParser(QCommandLineParser &parser) override;
    int run(const QCommandLineParser &parser) override;
};

#endif
