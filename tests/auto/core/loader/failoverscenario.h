#ifndef LEXORN_FAILOVERSCENARIO_H
#define LEXORN_FAILOVERSCENARIO_H

#include <QtCore/QObject>

// The "failover" plug-in set: backends that list a language but cannot make
// its dictionary. "Fragile" (reliability 10: de_DE, fr_FR, es_ES, pt_PT;
// fails all but fr_FR), "Sturdy" (5: de_DE, fr_FR) and "Spare" (1: de_DE,
// fr_FR, pt_PT; fails fr_FR and pt_PT).
class FailoverScenario : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void createSpeller_data();
    void createSpeller();
    void spellerOfAFailingLanguage();
};

#endif
