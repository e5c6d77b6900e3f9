#ifndef LEXORN_NOBACKENDSCENARIO_H
#define LEXORN_NOBACKENDSCENARIO_H

#include <QtCore/QObject>

// Plug-in sets without a single backend: no folder, a file that is no
// plug-in, or a Qt plug-in that is no backend (which takes an identity, yet
// is no backend, so the warning must come all the same).
class NoBackendScenario : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loading();
    void everyRequestFails();
};

#endif
