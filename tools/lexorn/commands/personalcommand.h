#ifndef LEXORN_TOOL_PERSONALCOMMAND_H
#define LEXORN_TOOL_PERSONALCOMMAND_H

#include "command.h"

// "lexorn personal list|remove|path": the personal word lists of every
// backend that offers them through Lexorn::PersonalWordLists. Backends that
// keep one list in the same file (Hunspell and Nuspell) are shown as one.
class PersonalCommand : public Command
{
    Q_DECLARE_TR_FUNCTIONS(PersonalCommand)
public:
    QString name() const override;
    QString summary() const override;

protected:
    void setUpParser(QCommandLineParser &parser) override;
    int run(const QCommandLineParser &parser) override;

private:
    // Every list, or only those of @p code when it is not empty.
    int list(const QString &code);
    int remove(const QString &code, const QStringList &words);
    int path();

    // The code of the lists @p typed means: a stored list's own, also when
    // no dictionary serves it any more, or else the dictionary's, as the
    // other commands take it; nothing after reporting the closest codes.
    static std::optional<QString> listCode(const QString &typed);
};

#endif
