#ifndef LEXORN_CREATIONSCENARIO_H
#define LEXORN_CREATIONSCENARIO_H

#include <QtCore/QObject>

// The "creation" plug-in set: "Alpha" (reliability 10: en_US, de_DE) and
// "Beta" (5: de_DE, fr_FR), with a stored default language nobody serves.
class CreationScenario : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void createSpeller_data();
    void createSpeller();
    void cacheEntriesPerRequestedString();
    void failedCacheEntryRetried();
    void languageNames();
    void languageNameForCode_data();
    void languageNameForCode();
};

#endif
