/*
 * Tests what the loader does when a backend lists a language but then cannot make its dictionary.
 * The request passes to the next backend in the ranking with one warning per failure, and the
 * failure signal comes once, when none is left to try. createSpeller() captures the messages and
 * compares the whole list of warnings, so their number and order count too. The last test repeats
 * this through the public Speller class. cleanup() resets the shared loader after every row.
 */
#include "failoverscenario.h"

#include "messagecapture.h"

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornCore/spellerplugin.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using Lexorn::Loader;
using Lexorn::SpellerPlugin;

namespace {

// Expected warning when a failed backend has a successor, for example Fragile failing de_DE with
// Sturdy next. The three-argument arg() replaces all markers in one pass, so a percent sign in a
// name is not expanded again.
QString handedOver(const QString &failed, const QString &language, const QString &next)
{
    return QStringLiteral("Lexorn: The \"%1\" plugin could not load the dictionary for language \"%2\" trying the "
                          "\"%3\" plugin")
        .arg(failed, language, next);
}

// Expected warning when no other backend will be tried, either because the ranking is exhausted or
// because the caller named the client.
QString lastFailure(const QString &failed, const QString &language)
{
    return QStringLiteral("Lexorn: The \"%1\" plugin could not load the dictionary for language \"%2\"")
        .arg(failed, language);
}

} // namespace

void FailoverScenario::initTestCase()
{
    const Loader *loader = Loader::openLoader();
    // The rows of createSpeller_data() build on these rankings, which follow the reliabilities 10,
    // 5 and 1. A backend is listed here even if it will fail to make the dictionary.
    QCOMPARE(loader->clientsForLanguage(QStringLiteral("de_DE")),
             QStringList({QStringLiteral("Fragile"), QStringLiteral("Sturdy"), QStringLiteral("Spare")}));
    QCOMPARE(loader->clientsForLanguage(QStringLiteral("pt_PT")),
             QStringList({QStringLiteral("Fragile"), QStringLiteral("Spare")}));
}

void FailoverScenario::cleanup()
{
    Loader *loader = Loader::openLoader();
    loader->settings()->restore();
    // Restoring the values is followed by clearing the modified mark, so a default client set by
    // one row does not leave the settings marked as changed for the next.
    loader->settings()->setModified(false);
    loader->clearSpellerCache();
}

void FailoverScenario::createSpeller_data()
{
    QTest::addColumn<QString>("defaultClient");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("backend"); // empty: no dictionary
    QTest::addColumn<QStringList>("warnings");

    const QString de = QStringLiteral("de_DE");
    const QString fr = QStringLiteral("fr_FR");
    const QString pt = QStringLiteral("pt_PT");
    const QString es = QStringLiteral("es_ES");
    const QString fragile = QStringLiteral("Fragile");
    const QString sturdy = QStringLiteral("Sturdy");
    const QString spare = QStringLiteral("Spare");

    // Rows: default client, language, client, backend that made the dictionary, warnings.
    // clang-format off
    QTest::newRow("preferred backend works")
        << "" << fr << "" << fragile << QStringList();
    // Fragile fails and Sturdy succeeds, so Spare is not asked and a single warning is expected.
    QTest::newRow("preferred backend fails: the next one")
        << "" << de << "" << sturdy << QStringList {handedOver(fragile, de, sturdy)};
    QTest::newRow("only backend fails")
        << "" << es << "" << "" << QStringList {lastFailure(fragile, es)};
    // Two failures give two warnings: the first names Spare as the successor, the second ends the
    // chain.
    QTest::newRow("every backend fails")
        << "" << pt << "" << "" << QStringList {handedOver(fragile, pt, spare), lastFailure(spare, pt)};
    QTest::newRow("default client works")
        << spare << de << "" << spare << QStringList();
    // The default client goes first despite its reliability of 1. After it fails, the normal
    // ranking applies, and Fragile, at 10, can make fr_FR.
    QTest::newRow("default client fails: the others in order")
        << spare << fr << "" << fragile << QStringList {handedOver(spare, fr, fragile)};
    // Spare has already been tried as the default client, so it is not asked again after Fragile,
    // although it also stands behind Fragile in the ranking.
    QTest::newRow("default client and the others fail")
        << spare << pt << "" << "" << QStringList {handedOver(spare, pt, fragile), lastFailure(fragile, pt)};
    // Sturdy could make de_DE but is not tried, as the caller asked for Fragile. The failure is
    // signalled here, unlike in CreationScenario, where the named client does not list the
    // language at all.
    QTest::newRow("explicit client fails: no stand-in")
        << "" << de << fragile << "" << QStringList {lastFailure(fragile, de)};
    QTest::newRow("explicit client works")
        << "" << de << spare << spare << QStringList();
    // clang-format on
}

void FailoverScenario::createSpeller()
{
    QFETCH(QString, defaultClient);
    QFETCH(QString, language);
    QFETCH(QString, client);
    QFETCH(QString, backend);
    QFETCH(QStringList, warnings);

    Loader *loader = Loader::openLoader();
    if (!defaultClient.isEmpty())
        QVERIFY(loader->settings()->setDefaultClient(defaultClient));
    QSignalSpy failures(loader, &Loader::loadingDictionaryFailed);

    // Started after the default client is set and stopped right after the call, so that the lists
    // below hold just the messages of createSpeller().
    MessageCapture capture;
    const std::unique_ptr<SpellerPlugin> dictionary(loader->createSpeller(language, client));
    capture.stop();

    QCOMPARE(capture.messages(QtWarningMsg), warnings);
    if (backend.isEmpty()) {
        QVERIFY(!dictionary);
        // One signal per failed request, however many backends were tried: the pt_PT rows have two
        // warnings and still a count of 1.
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.first().first().toString(), language);
        return;
    }
    QVERIFY(dictionary);
    QCOMPARE(dictionary->language(), language);
    // Each test backend's dictionaries know one word: the backend's name.
    QVERIFY(dictionary->isCorrect(backend));
    // A failure that a later backend makes good is not signalled; the warnings are its only trace.
    QCOMPARE(failures.count(), 0);
    // Exactly one such line may appear, naming the backend that made the dictionary and none of
    // those that failed before it.
    QCOMPARE(capture.messages(QtDebugMsg).filter(QStringLiteral("Using the")),
             QStringList {QStringLiteral("Using the \"%1\" plugin for language \"%2\"").arg(backend, language)});
}

void FailoverScenario::spellerOfAFailingLanguage()
{
    // What applications see: the Speller reports the failure through the
    // Loader's signal and stays invalid, instead of accepting every word
    // without a word said.
    Loader *loader = Loader::openLoader();
    QSignalSpy failures(loader, &Loader::loadingDictionaryFailed);
    // Fragile is the sole backend listing es_ES, so there is no successor to name.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(lastFailure(QStringLiteral("Fragile"), QStringLiteral("es_ES"))));
    const Lexorn::Speller spanish(QStringLiteral("es_ES"));
    QVERIFY(!spanish.isValid());
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.first().first().toString(), QStringLiteral("es_ES"));

    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(handedOver(QStringLiteral("Fragile"), QStringLiteral("de_DE"), QStringLiteral("Sturdy"))));
    const Lexorn::Speller german(QStringLiteral("de_DE"));
    QVERIFY(german.isValid());
    QVERIFY(german.isCorrect(QStringLiteral("Sturdy")));
    // Each dictionary knows just its backend's name, so rejecting "Fragile" confirms that Sturdy's
    // dictionary is in use.
    QVERIFY(german.isMisspelled(QStringLiteral("Fragile")));
    // Still 1 from the Spanish speller: the German one recovered and added no signal.
    QCOMPARE(failures.count(), 1);
}
