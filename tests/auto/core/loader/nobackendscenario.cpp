/*
 * Tests that a loader without backends still opens, with empty lists and a single warning, and
 * signals every failed request.
 */
#include "nobackendscenario.h"

#include "messagecapture.h"

#include <LexornCore/loader.h>
#include <LexornCore/speller.h>
#include <LexornCore/spellerplugin.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Lexorn::Loader;

void NoBackendScenario::loading()
{
    // Must start before the process first opens the loader: backends are loaded once, so the
    // warning cannot be provoked again later.
    MessageCapture capture;
    const Loader *loader = Loader::openLoader();
    capture.stop();

    QVERIFY(loader);
    const QString warning = QStringLiteral("Lexorn: No speller backends available!");
    QCOMPARE(capture.messages(QtWarningMsg).filter(warning), QStringList {warning});
    QVERIFY(loader->clients().isEmpty());
    QVERIFY(loader->languages().isEmpty());
    QVERIFY(loader->languageNames().isEmpty());
}

void NoBackendScenario::everyRequestFails()
{
    Loader *loader = Loader::openLoader();
    QSignalSpy failures(loader, &Loader::loadingDictionaryFailed);

    QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"de_DE\"");
    QVERIFY(!loader->createSpeller(QStringLiteral("de_DE"), QString()));

    QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"en_US\"");
    const Lexorn::Speller speller {QString()};
    QVERIFY(!speller.isValid());
    // An invalid speller accepts any word, so validity has to be checked separately.
    QVERIFY(speller.isCorrect(QStringLiteral("anything")));

    QCOMPARE(failures.count(), 2);
}
