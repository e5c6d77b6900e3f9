/*
 * Tests which backend the loader picks for a requested language and client, how its speller cache
 * keeps entries, and how it turns language codes into display names. initTestCase() stores a
 * default language before the process first opens the loader, and the tests then share that one
 * loader. Tests may therefore change its settings and fill its cache, as cleanup() undoes both
 * after every test function and data row. The two data-driven tests take their expectations from
 * the matching _data() tables.
 */
#include "creationscenario.h"

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/spellerplugin.h>

#include <lexorntest.h>

#include <QtCore/QSettings>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using Lexorn::Loader;
using Lexorn::SpellerPlugin;

void CreationScenario::initTestCase()
{
    // Written before the first openLoader() call, so that the loader finds it when it reads its
    // settings. Neither backend serves it_IT, which the fallback rows of createSpeller_data()
    // depend on.
    LexornTest::storedSettings().setValue(QStringLiteral("defaultLanguage"), QStringLiteral("it_IT"));

    const Loader *loader = Loader::openLoader();
    QCOMPARE(loader->clients(), QStringList({QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    // The list is sorted and free of repeats: de_DE appears once although both backends serve it.
    QCOMPARE(loader->languages(),
             QStringList({QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("fr_FR")}));
    QCOMPARE(loader->settings()->defaultLanguage(), QStringLiteral("it_IT"));
}

void CreationScenario::cleanup()
{
    // Nothing here is saved: reading storage again undoes every change.
    Loader *loader = Loader::openLoader();
    loader->settings()->restore();
    // A dictionary cached by one test would otherwise answer the next test's request without the
    // loader creating anything.
    loader->clearSpellerCache();
}

void CreationScenario::createSpeller_data()
{
    QTest::addColumn<QString>("defaultClient");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("servedLanguage"); // empty: no dictionary
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("debug");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("failed"); // the language reported as failing

    // The %1 takes the language that was not served: the stored default for an empty request, or
    // "C" when that was asked for.
    const QString fallback =
        QStringLiteral("No language dictionaries for the language: \"%1\" trying to load en_US as default");
    const QString usingAlphaForEnglish = QStringLiteral("Using the \"Alpha\" plugin for language \"en_US\"");

    // Rows: default client, language, client, served language, backend; then debug, warning, failed language.
    // clang-format off
    QTest::newRow("default language not served: en_US")
        << "" << "" << "" << "en_US" << "Alpha"
        << fallback.arg(QStringLiteral("it_IT")) << "" << "";
    // "C" is handled like an empty request: it falls back to en_US with a debug message, and no
    // failure is signalled.
    QTest::newRow("C: en_US")
        << "" << "C" << "" << "en_US" << "Alpha"
        << fallback.arg(QStringLiteral("C")) << "" << "";
    // The same it_IT that falls back to en_US as a stored default gets no substitute when the
    // caller names it. The result is null, with a warning and one failure signal.
    QTest::newRow("explicit code not served: no fallback")
        << "" << "it_IT" << "" << "" << ""
        << "" << "No language dictionaries for the language: \"it_IT\"" << "it_IT";
    // Both backends serve de_DE, so reliability decides: Alpha's 10 beats Beta's 5.
    QTest::newRow("most reliable backend first")
        << "" << "de_DE" << "" << "de_DE" << "Alpha"
        << "Using the \"Alpha\" plugin for language \"de_DE\"" << "" << "";
    QTest::newRow("explicit client")
        << "" << "de_DE" << "Beta" << "de_DE" << "Beta"
        << "Using the \"Beta\" plugin for language \"de_DE\"" << "" << "";
    // Naming a client rules out the others, so Alpha is not used although it serves en_US. The
    // last column is empty because this refusal gives a warning but no failure signal.
    QTest::newRow("explicit client not serving the language: none")
        << "" << "en_US" << "Beta" << "" << ""
        << "" << "The default client \"Beta\" has no language dictionaries for the language: \"en_US\"" << "";
    QTest::newRow("explicit client unknown: none")
        << "" << "de_DE" << "Gamma" << "" << ""
        << "" << "The default client \"Gamma\" has no language dictionaries for the language: \"de_DE\"" << "";
    QTest::newRow("default client serving the language")
        << "Beta" << "de_DE" << "" << "de_DE" << "Beta"
        << "Using the \"Beta\" plugin for language \"de_DE\"" << "" << "";
    // Unlike a client named in the call, the default client is just a preference: Beta lacks
    // en_US, so a warning is logged and Alpha serves the request.
    QTest::newRow("default client not serving the language: preferred backend")
        << "Beta" << "en_US" << "" << "en_US" << "Alpha"
        << usingAlphaForEnglish << "Default client \"Beta\" doesn't support language: \"en_US\"" << "";
    // The client in the call is looked at before the default one, so no warning about Beta is
    // expected here.
    QTest::newRow("explicit client overrides the default client")
        << "Beta" << "en_US" << "Alpha" << "en_US" << "Alpha"
        << usingAlphaForEnglish << "" << "";
    // clang-format on
}

void CreationScenario::createSpeller()
{
    QFETCH(QString, defaultClient);
    QFETCH(QString, language);
    QFETCH(QString, client);
    QFETCH(QString, servedLanguage);
    QFETCH(QString, backend);
    QFETCH(QString, debug);
    QFETCH(QString, warning);
    QFETCH(QString, failed);

    Loader *loader = Loader::openLoader();
    // An empty column leaves the default client as cleanup() restored it from storage.
    if (!defaultClient.isEmpty())
        QVERIFY(loader->settings()->setDefaultClient(defaultClient));
    QSignalSpy failures(loader, &Loader::loadingDictionaryFailed);
    // ignoreMessage() also makes the test fail if the message never arrives, so each non-empty
    // text is a required message. Further messages are let through: the fallback rows do not list
    // the one naming the chosen plug-in.
    if (!debug.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    // The caller owns the returned dictionary, unlike the shared ones from cachedSpeller().
    const std::unique_ptr<SpellerPlugin> dictionary(loader->createSpeller(language, client));

    if (servedLanguage.isEmpty()) {
        QVERIFY(!dictionary);
    } else {
        QVERIFY(dictionary);
        QCOMPARE(dictionary->language(), servedLanguage);
        // Each test backend's dictionaries know one word: the backend's name.
        QVERIFY(dictionary->isCorrect(backend));
    }
    // A null dictionary does not imply a signal: the rows with an unsuitable explicit client
    // expect null and a count of 0.
    QCOMPARE(failures.count(), failed.isEmpty() ? 0 : 1);
    if (!failed.isEmpty())
        QCOMPARE(failures.first().first().toString(), failed);
}

void CreationScenario::cacheEntriesPerRequestedString()
{
    Loader *loader = Loader::openLoader();
    // With this default, an empty request and "de_DE" lead to the same language, so the two
    // entries below can differ by the requested string alone.
    QVERIFY(loader->settings()->setDefaultLanguage(QStringLiteral("de_DE")));

    const QSharedPointer<SpellerPlugin> byDefault = loader->cachedSpeller(QString());
    const QSharedPointer<SpellerPlugin> byCode = loader->cachedSpeller(QStringLiteral("de_DE"));
    QVERIFY(byDefault);
    QVERIFY(byCode);
    QCOMPARE(byDefault->language(), QStringLiteral("de_DE"));
    QCOMPARE(byCode->language(), QStringLiteral("de_DE"));
    // The cache is keyed by the string as requested, not by the language it resolves to, so "" and
    // "de_DE" hold two separate dictionaries.
    QVERIFY(byDefault != byCode);

    // Equal pointers show that the second request returned the stored object instead of building
    // another.
    QCOMPARE(loader->cachedSpeller(QString()), byDefault);
    QCOMPARE(loader->cachedSpeller(QStringLiteral("de_DE")), byCode);

    // Clearing the cache drops only the cache's share.
    QWeakPointer<SpellerPlugin> released = loader->cachedSpeller(QStringLiteral("fr_FR"));
    loader->clearSpellerCache();
    // The temporary shared pointer is gone after the assignment, so the cache was the sole owner
    // of the fr_FR dictionary and clearing destroyed it.
    QVERIFY(released.isNull());
    QCOMPARE(byCode->language(), QStringLiteral("de_DE"));
    // byCode still keeps the old object alive, so a new one cannot reuse its address and the
    // comparison reliably shows a fresh dictionary.
    QVERIFY(loader->cachedSpeller(QStringLiteral("de_DE")) != byCode);
}

void CreationScenario::failedCacheEntryRetried()
{
    Loader *loader = Loader::openLoader();
    QSignalSpy failures(loader, &Loader::loadingDictionaryFailed);
    // If the first failure were cached as a null entry, the second round would return it silently:
    // its expected warning would be missing and the signal count would stay at 1.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"it_IT\"");
        QVERIFY(!loader->cachedSpeller(QStringLiteral("it_IT")));
    }
    QCOMPARE(failures.count(), 2);
}

void CreationScenario::languageNames()
{
    const Loader *loader = Loader::openLoader();
    QStringList expected;
    const QStringList languages = loader->languages();
    for (const QString &code : languages)
        expected.append(loader->languageNameForCode(code));
    // Names come in the order of languages(). The second call must return the same list, neither
    // longer nor reordered.
    QCOMPARE(loader->languageNames(), expected);
    QCOMPARE(loader->languageNames(), expected);
}

void CreationScenario::languageNameForCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    // clang-format off
    QTest::newRow("language and country")
        << "de_DE" << "Deutsch (Deutschland)";
    QTest::newRow("variant")
        << "en_GB-ize" << "British English (United Kingdom) [-ize suffixes]";
    // The code is split at its first minus: locale "en_GB", variant "ize-wo_accents". A split at
    // the last one would leave "en_GB-ize" as the locale.
    QTest::newRow("variant with a minus of its own")
        << "en_GB-ize-wo_accents" << "British English (United Kingdom) [-ize suffixes and without accents]";
    QTest::newRow("variant matched exactly, not by prefix")
        << "ru_RU-yeyo" << "русский (Россия) [with yeyo, modern and old russian]";
    // A variant without a description is shown as it is written in the code.
    QTest::newRow("variant not in the table")
        << "de_DE-frak" << "Deutsch (Deutschland) [frak]";
    QTest::newRow("variant compared case-sensitively")
        << "de_DE-IZE" << "Deutsch (Deutschland) [IZE]";
    // Nothing follows the minus, so the name carries no empty brackets.
    QTest::newRow("empty variant")
        << "de_DE-" << "Deutsch (Deutschland)";
    QTest::newRow("unknown locale")
        << "xyz" << "xyz";
    // Without a known locale the bare locale part is returned, and the variant is dropped even
    // though "ize" has a description.
    QTest::newRow("unknown locale with a variant")
        << "xyz-ize" << "xyz";
    // clang-format on
}

void CreationScenario::languageNameForCode()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(Loader::openLoader()->languageNameForCode(code), name);
}
