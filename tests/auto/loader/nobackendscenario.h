#ifndef LEXORN_NOBACKENDSCENARIO_H
#define LEXORN_NOBACKENDSCENARIO_H

#include <QtCore/QObject>

// Plug-in sets without a single backend. The "no backends" warning depends
// on the identities taken, not on the backends registered: a Qt plug-in that
// is no backend silences it, a file that is no plug-in does not.
class NoBackendScenario : public QObject
{
    Q_OBJECT
public:
    explicit NoBackendScenario(bool identityTaken);

private Q_SLOTS:
    void loading();
    void everyRequestFails();

private:
    const bool m_identityTaken;
};

#endif
