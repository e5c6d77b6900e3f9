/*
 * Declares a subcommand through four overrides: two that describe it, one that registers its
 * argument and one that does the work.
 */
#ifndef LEXORN_TOOL_IDENTIFYCOMMAND_H
#define LEXORN_TOOL_IDENTIFYCOMMAND_H

#include "command.h"

// "lexorn identify [TEXT|-]": the language of every sentence.
class IdentifyCommand : public Command
{
    Q_DECLARE_TR_FUNCTIONS(IdentifyCommand)
public:
    QString name() const override;
    QString summary() const override;

protected:
    void setUpParser(QCommandLineParser &parser) override;
    int run(const QCommandLineParser &parser) override;
};

#endif
