/*
 * Loads the Hunspell plug-in directly with QPluginLoader and tests its Client object, without
 * going through the Loader. initTestCase sets the dictionary path, creates the client, then turns
 * on the debug messages and installs a handler that counts dictionary loads. The tests share that
 * one client and compare the count to see when spellers share an engine. cleanupTestCase puts the
 * earlier handler back.
 */
#include <LexornCore/client.h>
#include <LexornCore/spellerplugin.h>

#include <lexorntest.h>

#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPluginLoader>
#include <QtCore/QRegularExpression>

using Lexorn::Client;
using Lexorn::SpellerPlugin;

namespace {

// Counts the debug messages of the backend that announce a dictionary load.
int s_loads = 0;
// Gets every message that is not counted, so the expected warnings still reach QtTest, whose
// ignoreMessage waits for them.
QtMessageHandler s_previousHandler = nullptr;

void countLoads(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && qstrcmp(context.category, "tavik.lexorn.hunspell") == 0
        && message.startsWith(QLatin1String("Loaded the dictionary"))) {
        ++s_loads;
        return;
    }
    s_previousHandler(type, context, message);
}

} // namespace

class tst_HunspellClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void metadataCarriesItsOwnInterfaceId();
    void describesItself();
    void servesTheFixturesAndTheSystemDictionaries();
    void linkedCodesShareOneEngine();
    void unloadableDictionaryGivesNull_data();
    void unloadableDictionaryGivesNull();
    void unknownCodeGivesNull();

private:
    QPluginLoader m_plugin {QStringLiteral(LEXORN_HUNSPELL_PLUGIN)};
    Client *m_client = nullptr;
};

void tst_HunspellClient::initTestCase()
{
    // The backend looks for dictionaries once, when it is created.
    qputenv("DICPATH", LEXORN_HUNSPELL_FIXTURES);
    // instance() loads the library and creates its root object. The cast gives null if that failed
    // or the object is no Client, and errorString() is then printed.
    m_client = qobject_cast<Client *>(m_plugin.instance());
    QVERIFY2(m_client, qPrintable(m_plugin.errorString()));
    // The count relies on debug messages, which would not arrive if their category were switched
    // off.
    QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.hunspell.debug=true"));
    s_previousHandler = qInstallMessageHandler(countLoads);
}

void tst_HunspellClient::cleanupTestCase()
{
    qInstallMessageHandler(s_previousHandler);
}

void tst_HunspellClient::metadataCarriesItsOwnInterfaceId()
{
    // The Loader skips a second plug-in file with an interface id it has
    // already taken, so the id must name this backend.
    const QString iid = m_plugin.metaData().value(QStringLiteral("IID")).toString();
    QVERIFY(!iid.isEmpty());
    QVERIFY(iid != QLatin1String(LexornClient_iid));
    QCOMPARE(m_plugin.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Name")).toString(),
             QStringLiteral("Hunspell"));
}

void tst_HunspellClient::describesItself()
{
    QCOMPARE(m_client->name(), QStringLiteral("Hunspell"));
    QCOMPARE(m_client->reliability(), 50);
}

void tst_HunspellClient::servesTheFixturesAndTheSystemDictionaries()
{
    const QStringList languages = m_client->languages();
    // lx_NOCOUNT and lx_BADSET are listed although createSpeller refuses them: being listed says
    // nothing about whether a dictionary can be loaded.
    for (const char *code : {"lx_UTF8", "lx_LATIN1", "lx_SHARED", "lx_ALIAS", "lx_NOCOUNT", "lx_BADSET"})
        QVERIFY2(languages.contains(QLatin1String(code)), code);
    if (QFile::exists(QStringLiteral("/usr/share/hunspell/en_US.aff")))
        QVERIFY(languages.contains(QStringLiteral("en_US")));
    QVERIFY(std::is_sorted(languages.cbegin(), languages.cend()));
    // removeDuplicates() returns how many entries it removed, and works on a copy because the list
    // is const.
    QCOMPARE(QStringList(languages).removeDuplicates(), 0);
}

void tst_HunspellClient::linkedCodesShareOneEngine()
{
    // Other tests may have loaded dictionaries, so the count starts afresh.
    s_loads = 0;
    QScopedPointer<SpellerPlugin> shared(m_client->createSpeller(QStringLiteral("lx_SHARED")));
    QScopedPointer<SpellerPlugin> alias(m_client->createSpeller(QStringLiteral("lx_ALIAS")));
    QScopedPointer<SpellerPlugin> again(m_client->createSpeller(QStringLiteral("lx_SHARED")));
    QVERIFY(shared && alias && again);
    // Three objects under two codes, but one load: the engine is shared by the files behind the
    // codes, not by the code.
    QCOMPARE(s_loads, 1);
    QCOMPARE(shared->language(), QStringLiteral("lx_SHARED"));
    QCOMPARE(alias->language(), QStringLiteral("lx_ALIAS"));
    QVERIFY(alias->isCorrect(QStringLiteral("linked")));

    QScopedPointer<SpellerPlugin> other(m_client->createSpeller(QStringLiteral("lx_UTF8")));
    // This speller has other files and stays alive to the end, so it accounts for load 2. Load 3
    // below can then only come from the shared engine being read again.
    QCOMPARE(s_loads, 2);

    // The engine goes with its last dictionary and is loaded anew later.
    shared.reset();
    alias.reset();
    again.reset();
    QScopedPointer<SpellerPlugin> later(m_client->createSpeller(QStringLiteral("lx_ALIAS")));
    QVERIFY(later);
    QCOMPARE(s_loads, 3);
    QVERIFY(later->isCorrect(QStringLiteral("engine")));
}

void tst_HunspellClient::unloadableDictionaryGivesNull_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no word count") << QStringLiteral("lx_NOCOUNT")
                                   << QStringLiteral("^The dictionary file .*/lx_NOCOUNT\\.dic.* does not start");
    QTest::newRow("unknown character set")
        << QStringLiteral("lx_BADSET") << QStringLiteral("^Unknown character set .*NO-SUCH-CHARSET.*/lx_BADSET\\.aff");
}

void tst_HunspellClient::unloadableDictionaryGivesNull()
{
    QFETCH(QString, code);
    QFETCH(QString, warning);
    // Has to come before the call that warns. The test fails if no message matches, so null
    // without the right reason is not enough.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(!m_client->createSpeller(code));
}

void tst_HunspellClient::unknownCodeGivesNull()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No dictionary for the language .*xx_NONE")));
    QVERIFY(!m_client->createSpeller(QStringLiteral("xx_NONE")));
}

LEXORN_TEST_MAIN(tst_HunspellClient)
#include "tst_hunspellclient.moc"
