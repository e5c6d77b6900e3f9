#ifndef LEXORN_TOOL_LSPCOMMAND_H
#define LEXORN_TOOL_LSPCOMMAND_H

#include "command.h"

// "lexorn lsp": a language server on standard input and output, so that
// editors check with the same dictionaries, settings and personal word
// lists as the Qt applications.
class LspCommand : public Command
{
    Q_DECLARE_TR_FUNCTIONS(LspCommand)
public:
    QString name() const override;
    QString summary() const override;

protected:
    void setUpParser(QCommandLineParser &parser) override;
    int run(const QCommandLineParser &parser) override;
};

#endif
