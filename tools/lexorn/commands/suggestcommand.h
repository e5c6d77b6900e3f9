#ifndef LEXORN_TOOL_SUGGESTCOMMAND_H
#define LEXORN_TOOL_SUGGESTCOMMAND_H

#include "command.h"

// "lexorn suggest [--language CODE] WORD...": the suggestions for each word.
class SuggestCommand : public Command
{
    Q_DECLARE_TR_FUNCTIONS(SuggestCommand)
public:
    QString name() const override;
    QString summary() const override;

protected:
    void setUpParser(QCommandLineParser &parser) override;
    int run(const QCommandLineParser &parser) override;
};

#endif
