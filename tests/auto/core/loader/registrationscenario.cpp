/*
 * Tests which plug-in files the loader registers, in what order, and how it ranks the backends for
 * each language. Loading happens once per process, so initTestCase() records its messages in
 * m_loading and later tests search that record instead of loading again. The other tests query the
 * loader that resulted. One test also reads the process's memory map to see which libraries were
 * really loaded.
 */
#include "registrationscenario.h"

#include <LexornCore/client.h>
#include <LexornCore/loader.h>
#include <LexornCore/personalwordlists.h>
#include <LexornCore/spellerplugin.h>

#include <lexorntest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Lexorn::Loader;
using Lexorn::SpellerPlugin;

namespace {

// Whether the library file @p fileName is mapped into this process.
bool isMapped(const QString &fileName)
{
    // Each line for a mapped file ends with its path. Matching from the last slash to the line end
    // compares the whole file name, so "copy.so" would not match "/h_copy.so".
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read /proc/self/maps");
    return QString::fromLocal8Bit(maps.readAll()).contains(QLatin1Char('/') + fileName + QLatin1Char('\n'));
}

} // namespace

void RegistrationScenario::initTestCase()
{
    // A default language no backend serves, and no "en_US" either.
    LexornTest::storedSettings().setValue(QStringLiteral("defaultLanguage"), QStringLiteral("it_IT"));

    // Recording has to begin before the first openLoader() call. The object is kept after stop()
    // because repeatedIdentitySkippedBeforeLoading() and unusableFilesSkipped() read its messages.
    m_loading = std::make_unique<MessageCapture>();
    QVERIFY(Loader::openLoader());
    m_loading->stop();
    QVERIFY(!m_loading->contains(QtWarningMsg, QRegularExpression(QStringLiteral("No speller backends"))));
}

void RegistrationScenario::registrationOrder()
{
    // File names sorted case-insensitively ("E_second" after "d_first"); the
    // repeated identity, the unusable files and the foreign plug-in are left out.
    const Loader *loader = Loader::openLoader();
    // Clients stay in registration order, whatever their reliability: Five comes before Ten. The
    // rankings per language are separate and tested below.
    QCOMPARE(loader->clients(),
             QStringList({QStringLiteral("Five"), QStringLiteral("Ten"), QStringLiteral("Seven"),
                          QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Quiet"),
                          QStringLiteral("Original"), QStringLiteral("Retried"), QStringLiteral("Last")}));
    QCOMPARE(loader->languages(),
             QStringList({QStringLiteral("dup_DU"), QStringLiteral("eq_EQ"), QStringLiteral("re_RE"),
                          QStringLiteral("xx_XX"), QStringLiteral("zz_ZZ")}));

    // Every test backend offers its personal lists, also the one serving no
    // language; the foreign plug-in is no backend at all.
    QStringList offering;
    for (Lexorn::Client *client : loader->personalWordListClients()) {
        QVERIFY(qobject_cast<Lexorn::PersonalWordLists *>(client));
        offering.append(client->name());
    }
    // Equal lists mean the same backends in the same registration order, with none missing.
    QCOMPARE(offering, loader->clients());
}

void RegistrationScenario::rankingPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("ranking");

    // The ranking is not a full sort. Ten moves ahead of Five, but Seven, which does not beat Ten,
    // goes to the end, behind the less reliable Five. What counts is that the most reliable
    // backend stands first, since it is asked first.
    QTest::newRow("reliabilities 5, 10, 7 end up 10, 5, 7")
        << "xx_XX" << QStringList({QStringLiteral("Ten"), QStringLiteral("Five"), QStringLiteral("Seven")});
    QTest::newRow("equal reliabilities: the later registered first")
        << "eq_EQ" << QStringList({QStringLiteral("Second"), QStringLiteral("First")});
    // A file that failed to load must not reserve its identity, or the later working file with the
    // same identity would be skipped as a repeat.
    QTest::newRow("identity taken up again after a failed load") << "re_RE" << QStringList({QStringLiteral("Retried")});
    QTest::newRow("repeated identity: only the first file") << "dup_DU" << QStringList({QStringLiteral("Original")});
}

void RegistrationScenario::rankingPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, ranking);

    Loader *loader = Loader::openLoader();
    QCOMPARE(loader->clientsForLanguage(language), ranking);

    // Each test backend's dictionaries know one word: the backend's name.
    const std::unique_ptr<SpellerPlugin> dictionary(loader->createSpeller(language));
    QVERIFY(dictionary);
    QCOMPARE(dictionary->language(), language);
    // The dictionary must accept the name of the first-ranked backend and reject the others, which
    // shows who made it. For xx_XX, "Ten" is correct while "Five" and "Seven" are not.
    for (const QString &backend : qAsConst(ranking))
        QCOMPARE(dictionary->isCorrect(backend), backend == ranking.first());
}

void RegistrationScenario::repeatedIdentitySkippedBeforeLoading()
{
    QVERIFY(m_loading->contains(QtDebugMsg,
                                QRegularExpression(QStringLiteral("^Skipping already loaded \".*/h_copy\\.so\"$"))));
    QVERIFY(!Loader::openLoader()->languages().contains(QStringLiteral("cp_CP")));
    // Finding the original in the map shows that the lookup works, so the missing copy below means
    // it was never loaded, not that the search failed.
    QVERIFY(isMapped(QStringLiteral("g_original.so")));
    QVERIFY(!isMapped(QStringLiteral("h_copy.so")));
}

void RegistrationScenario::unusableFilesSkipped_data()
{
    // The message type is stored as int, which needs no metatype declaration for QtMsgType;
    // unusableFilesSkipped() casts it back.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("text file named like a plug-in")
        << int(QtDebugMsg) << "^Lexorn: Unable to load plugin \".*/i_broken\\.so\" Error: \".+\"$";
    // Neither text file has an identity. If two empty ones counted as equal, this file would be
    // logged as already loaded instead of getting its own load error.
    QTest::newRow("second text file: empty identities are never repeats")
        << int(QtDebugMsg) << "^Lexorn: Unable to load plugin \".*/j_broken\\.so\" Error: \".+\"$";
    // The error has to name the undefined symbol, which shows that loading was attempted and
    // failed while resolving it.
    QTest::newRow("backend that fails to load")
        << int(QtDebugMsg)
        << "^Lexorn: Unable to load plugin \".*/k_unloadable\\.so\" Error: \".*lexorn_test_symbol_nobody_defines.*\"$";
    // This library does load and fails only the check for being a backend, hence a different text
    // and a warning instead of a debug message.
    QTest::newRow("Qt plug-in that is no backend")
        << int(QtWarningMsg) << "^Lexorn: Invalid plugin loaded \".*/m_foreign\\.so\"$";
}

void RegistrationScenario::unusableFilesSkipped()
{
    QFETCH(int, type);
    QFETCH(QString, pattern);
    // On failure, the recorded messages of the same type are printed, to show what was logged
    // instead.
    QVERIFY2(m_loading->contains(QtMsgType(type), QRegularExpression(pattern)),
             qPrintable(m_loading->messages(QtMsgType(type)).join(QLatin1Char('\n'))));
}

void RegistrationScenario::backendWithoutLanguages()
{
    const Loader *loader = Loader::openLoader();
    QVERIFY(loader->clients().contains(QStringLiteral("Quiet")));
    const QStringList languages = loader->languages();
    // Quiet is registered as a client but serves no language, so it must not turn up in any
    // ranking.
    for (const QString &language : languages)
        QVERIFY2(!loader->clientsForLanguage(language).contains(QStringLiteral("Quiet")), qPrintable(language));
}

void RegistrationScenario::defaultFallbackWithoutEnglish()
{
    // The stored default is not served, so the empty request falls back to
    // "en_US", which is not served either: that failure is reported.
    Loader *loader = Loader::openLoader();
    QSignalSpy failed(loader, &Loader::loadingDictionaryFailed);
    QTest::ignoreMessage(QtDebugMsg,
                         "No language dictionaries for the language: \"it_IT\" trying to load en_US as default");
    QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"en_US\"");
    // Two steps are expected: it_IT is not served, which is logged at debug level, then en_US is
    // not served either, which is a warning and ends the request.
    QVERIFY(!loader->createSpeller(QString(), QString()));
    QCOMPARE(failed.count(), 1);
    // The signal carries the language tried last, not the stored default or the empty string that
    // was requested.
    QCOMPARE(failed.first().first().toString(), QStringLiteral("en_US"));
}
