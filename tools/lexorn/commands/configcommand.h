#ifndef LEXORN_TOOL_CONFIGCOMMAND_H
#define LEXORN_TOOL_CONFIGCOMMAND_H

#include "command.h"

// "lexorn config" shows the stored settings; "lexorn config set KEY VALUE"
// validates one value and stores it.
class ConfigCommand : public Command
{
    Q_DECLARE_TR_FUNCTIONS(ConfigCommand)
public:
    QString name() const override;
    QString summary() const override;

protected:
    void setUpParser(QCommandLineParser &parser) override;
    int run(const QCommandLineParser &parser) override;

private:
    int show() const;
    int set(const QString &key, const QString &value) const;
};

#endif
