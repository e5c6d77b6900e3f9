#ifndef LEXORN_CLIENT_H
#define LEXORN_CLIENT_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace Lexorn {

class SpellerPlugin;

/**
 * The root object of a spelling backend plug-in. The Loader keeps it for the
 * life of the process and asks it for one dictionary per language.
 */
class LEXORNCORE_EXPORT Client : public QObject
{
    Q_OBJECT
public:
    explicit Client(QObject *parent = nullptr);

    /// How trustworthy the backend is; larger is better.
    virtual int reliability() const = 0;

    /// A new dictionary for one of languages(), or null. The caller owns it.
    virtual SpellerPlugin *createSpeller(const QString &language) = 0;

    /// Codes of the dictionaries this backend serves, such as "en_US".
    virtual QStringList languages() const = 0;

    /// The backend's name, as stored in the "defaultClient" setting.
    virtual QString name() const = 0;
};

} // namespace Lexorn

#define LexornClient_iid "orvel.lexorn.Client"
Q_DECLARE_INTERFACE(Lexorn::Client, LexornClient_iid)

#endif
