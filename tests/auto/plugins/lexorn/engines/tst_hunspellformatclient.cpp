// A backend that reads Hunspell-format dictionaries, as its plug-in file
// shows it: built once for each such backend, which the definitions
// LEXORN_BACKEND_PLUGIN, LEXORN_BACKEND_NAME, LEXORN_BACKEND_LOG and
// LEXORN_BACKEND_RELIABILITY name.

#include <LexornCore/client.h>
#include <LexornCore/sharedwordlists.h>
#include <LexornCore/spellerplugin.h>

#include <lexorntest.h>

#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPluginLoader>
#include <QtCore/QRegularExpression>

using Lexorn::Client;
using Lexorn::SpellerPlugin;

namespace {

const QString backendName = QStringLiteral(LEXORN_BACKEND_NAME);

// Counts the debug messages of the backend that announce a dictionary load.
int s_loads = 0;
QtMessageHandler s_previousHandler = nullptr;

void countLoads(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && qstrcmp(context.category, LEXORN_BACKEND_LOG) == 0
        && message.startsWith(QLatin1String("Loaded the dictionary"))) {
        ++s_loads;
        return;
    }
    s_previousHandler(type, context, message);
}

} // namespace

class tst_HunspellFormatClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void metadataCarriesItsOwnInterfaceId();
    void describesItself();
    void servesTheFixturesAndTheSystemDictionaries();
    void linkedCodesShareOneEngine();
    void linkedCodesShareOneWordList();
    void unloadableDictionaryGivesNull_data();
    void unloadableDictionaryGivesNull();
    void vanishedFilesGiveNull();
    void unknownCodeGivesNull();

private:
    QPluginLoader m_plugin {QStringLiteral(LEXORN_BACKEND_PLUGIN)};
    Client *m_client = nullptr;
    // Holds a dictionary that is deleted before the backend asks for it.
    QTemporaryDir m_vanishing;
};

void tst_HunspellFormatClient::initTestCase()
{
    QVERIFY(m_vanishing.isValid());
    for (const char *suffix : {".aff", ".dic"}) {
        QVERIFY(QFile::copy(QStringLiteral(LEXORN_HUNSPELL_FIXTURES "/lx_UTF8") + QLatin1String(suffix),
                            m_vanishing.filePath(QStringLiteral("lx_VANISHED") + QLatin1String(suffix))));
    }
    // The backend looks for dictionaries once, when it is created.
    qputenv("DICPATH", QFile::encodeName(QStringLiteral(LEXORN_HUNSPELL_FIXTURES ":") + m_vanishing.path()));
    m_client = qobject_cast<Client *>(m_plugin.instance());
    QVERIFY2(m_client, qPrintable(m_plugin.errorString()));
    QLoggingCategory::setFilterRules(QStringLiteral(LEXORN_BACKEND_LOG ".debug=true"));
    s_previousHandler = qInstallMessageHandler(countLoads);
}

void tst_HunspellFormatClient::cleanupTestCase()
{
    qInstallMessageHandler(s_previousHandler);
}

void tst_HunspellFormatClient::metadataCarriesItsOwnInterfaceId()
{
    // The Loader skips a second plug-in file with an interface id it has
    // already taken, so the id must name this backend.
    const QString iid = m_plugin.metaData().value(QStringLiteral("IID")).toString();
    QCOMPARE(iid, QLatin1String(LexornClient_iid ".") + backendName);
    QCOMPARE(m_plugin.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Name")).toString(),
             backendName);
}

void tst_HunspellFormatClient::describesItself()
{
    QCOMPARE(m_client->name(), backendName);
}

void tst_HunspellFormatClient::servesTheFixturesAndTheSystemDictionaries()
{
    const QStringList languages = m_client->languages();
    for (const char *code : {"lx_UTF8", "lx_LATIN1", "lx_SHARED", "lx_ALIAS", "lx_NOCOUNT", "lx_BADSET"})
        QVERIFY2(languages.contains(QLatin1String(code)), code);
    if (QFile::exists(QStringLiteral("/usr/share/hunspell/en_US.aff")))
        QVERIFY(languages.contains(QStringLiteral("en_US")));
    QVERIFY(std::is_sorted(languages.cbegin(), languages.cend()));
    QCOMPARE(QStringList(languages).removeDuplicates(), 0);
}

void tst_HunspellFormatClient::linkedCodesShareOneEngine()
{
    s_loads = 0;
    QScopedPointer<SpellerPlugin> shared(m_client->createSpeller(QStringLiteral("lx_SHARED")));
    QScopedPointer<SpellerPlugin> alias(m_client->createSpeller(QStringLiteral("lx_ALIAS")));
    QScopedPointer<SpellerPlugin> again(m_client->createSpeller(QStringLiteral("lx_SHARED")));
    QVERIFY(shared && alias && again);
    QCOMPARE(s_loads, 1);
    QCOMPARE(shared->language(), QStringLiteral("lx_SHARED"));
    QCOMPARE(alias->language(), QStringLiteral("lx_ALIAS"));
    QVERIFY(alias->isCorrect(QStringLiteral("linked")));

    QScopedPointer<SpellerPlugin> other(m_client->createSpeller(QStringLiteral("lx_UTF8")));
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

void tst_HunspellFormatClient::linkedCodesShareOneWordList()
{
    const auto *lists = qobject_cast<Lexorn::SharedWordLists *>(m_client);
    QVERIFY(lists);
    const QString shared = lists->wordListOf(QStringLiteral("lx_SHARED"));
    QVERIFY(!shared.isEmpty());
    QCOMPARE(lists->wordListOf(QStringLiteral("lx_ALIAS")), shared);
    QVERIFY(lists->wordListOf(QStringLiteral("lx_UTF8")) != shared);
    QVERIFY(lists->wordListOf(QStringLiteral("xx_UNKNOWN")).isEmpty());
}

void tst_HunspellFormatClient::unloadableDictionaryGivesNull_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("warning");
    // Hunspell loads a list without a count without complaint, so the
    // backend checks first; Nuspell throws, and the backend passes on its
    // reason. An unknown character set would crash Nuspell: both backends
    // refuse it before loading, in the same words.
    const bool hunspell = backendName == QLatin1String("Hunspell");
    QTest::newRow("no word count") << QStringLiteral("lx_NOCOUNT")
                                   << (hunspell
                                           ? QStringLiteral("^The dictionary file .*/lx_NOCOUNT\\.dic.* does not start")
                                           : QStringLiteral(
                                               "^Cannot load the dictionary .*/lx_NOCOUNT\\.dic.*no number"));
    QTest::newRow("unknown character set")
        << QStringLiteral("lx_BADSET") << QStringLiteral("^Unknown character set .*NO-SUCH-CHARSET.*/lx_BADSET\\.aff");
    QTest::newRow("unknown character set, then another line")
        << QStringLiteral("lx_SETTRY") << QStringLiteral("^Unknown character set .*abc.*/lx_SETTRY\\.aff");
    // Under SET UTF-8: a bad flag would make Nuspell use memory it never
    // set, and bad TRY or KEY lines crash Hunspell.
    QTest::newRow("flag that is not valid UTF-8 under FLAG UTF-8")
        << QStringLiteral("lx_BADFLAG") << QStringLiteral("^Not valid UTF-8 in .*/lx_BADFLAG\\.aff.* 3$");
    QTest::newRow("word list flag that is not valid UTF-8 under FLAG UTF-8")
        << QStringLiteral("lx_BADDICFLAG") << QStringLiteral("^A flag is not valid UTF-8 in .*/lx_BADDICFLAG\\.dic.* 2$");
    QTest::newRow("word count far beyond the lines")
        << QStringLiteral("lx_HUGECOUNT")
        << QStringLiteral("^The word count 99999999 of .*/lx_HUGECOUNT\\.dic.* is far more than its 3 lines$");
    QTest::newRow("TRY line that is not valid UTF-8")
        << QStringLiteral("lx_BADTRY") << QStringLiteral("^Not valid UTF-8 in .*/lx_BADTRY\\.aff.* 2$");
    QTest::newRow("TRY line that is not valid UTF-8 under a SET joined to more letters")
        << QStringLiteral("lx_JOINEDSET") << QStringLiteral("^Not valid UTF-8 in .*/lx_JOINEDSET\\.aff.* 2$");
    // Nuspell reads the directive in any case; Hunspell only in upper case.
    if (!hunspell)
        QTest::newRow("unknown character set in a lower-case directive")
            << QStringLiteral("lx_LOWERSET") << QStringLiteral("^Unknown character set .*abc.*/lx_LOWERSET\\.aff");
    QTest::newRow("PHONE table shorter than its count")
        << QStringLiteral("lx_BADPHONE") << QStringLiteral("^Incomplete PHONE table in .*/lx_BADPHONE\\.aff.* 1$");
    QTest::newRow("KEY line that is not valid UTF-8")
        << QStringLiteral("lx_BADKEY") << QStringLiteral("^Not valid UTF-8 in .*/lx_BADKEY\\.aff.* 2$");
}

void tst_HunspellFormatClient::unloadableDictionaryGivesNull()
{
    QFETCH(QString, code);
    QFETCH(QString, warning);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(!m_client->createSpeller(code));
    // Not remembered as loaded: asked again, it tries again.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(!m_client->createSpeller(code));
}

void tst_HunspellFormatClient::vanishedFilesGiveNull()
{
    QVERIFY(m_client->languages().contains(QStringLiteral("lx_VANISHED")));
    QVERIFY(QFile::remove(m_vanishing.filePath(QStringLiteral("lx_VANISHED.dic"))));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^The dictionary files are gone: .*/lx_VANISHED\\.aff")));
    QVERIFY(!m_client->createSpeller(QStringLiteral("lx_VANISHED")));
}

void tst_HunspellFormatClient::unknownCodeGivesNull()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No dictionary for the language .*xx_NONE")));
    QVERIFY(!m_client->createSpeller(QStringLiteral("xx_NONE")));
}

LEXORN_TEST_MAIN(tst_HunspellFormatClient)
#include "tst_hunspellformatclient.moc"
