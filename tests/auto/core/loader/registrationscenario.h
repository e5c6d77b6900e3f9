#ifndef LEXORN_REGISTRATIONSCENARIO_H
#define LEXORN_REGISTRATIONSCENARIO_H

#include "messagecapture.h"

#include <QtCore/QObject>

#include <memory>

// The "registration" plug-in set: backends ranked by reliability, a repeated
// identity, files that are no plug-in or fail to load, a Qt plug-in that is
// no backend, and a backend without languages.
class RegistrationScenario : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void registrationOrder();
    void rankingPerLanguage_data();
    void rankingPerLanguage();
    void repeatedIdentitySkippedBeforeLoading();
    void unusableFilesSkipped_data();
    void unusableFilesSkipped();
    void backendWithoutLanguages();
    void defaultFallbackWithoutEnglish();

private:
    std::unique_ptr<MessageCapture> m_loading;
};

#endif
