#ifndef LEXORN_TOOL_LISTCOMMAND_H
#define LEXORN_TOOL_LISTCOMMAND_H

#include "command.h"

// "lexorn list": the backends, then every dictionary with the backends serving it.
class ListCommand : public Command
{
    Q_DECLARE_TR_FUNCTIONS(ListCommand)
public:
    QString name() const override;
    QString summary() const override;

protected:
    void setUpParser(QCommandLineParser &parser) override;
    int run(const QCommandLineParser &parser) override;
};

#endif
