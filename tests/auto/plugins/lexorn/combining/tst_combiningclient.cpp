// The Lexorn backend as the Loader sees it, over the system's dictionaries:
// which codes it serves, that it checks words as the backend it takes the
// place of, and that its suggestions follow the misspelling's case.

#include "suggestionranker.h"
#include "wordfrequencies.h"

#include <LexornCore/client.h>
#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornCore/spellerplugin.h>

#include <lexorntest.h>
#include <messagecapture.h>

#include <QtCore/QFile>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPluginLoader>
#include <QtCore/QRegularExpression>

#include <memory>

using Lexorn::Client;
using Lexorn::Loader;
using Lexorn::Speller;
using Lexorn::SpellerPlugin;
using Lexorn::SuggestionRanker;
using Lexorn::WordFrequencies;

namespace {

// The backend's name as the Loader lists it, not the namespace, which is spelled with a capital.
const QString lexorn = QStringLiteral("Lexorn");
// Must stay sorted from most to least reliable, because previousPick() returns the first entry
// that serves the code.
const QStringList engineBackends = {QStringLiteral("Nuspell"), QStringLiteral("Hunspell"), QStringLiteral("Aspell")};

// The backend the Loader picked for @p code before there was a Lexorn one:
// the most reliable of the engine backends that serve it (Nuspell 60,
// Hunspell 50, Aspell 20).
QString previousPick(const QString &code)
{
    const QStringList backends = Loader::openLoader()->clientsForLanguage(code);
    // The combining backend is not in engineBackends and is thus never returned. If Lexorn,
    // Hunspell and Aspell serve a code, the result is Hunspell; if no engine does, it is an empty
    // string.
    for (const QString &backend : engineBackends) {
        if (backends.contains(backend))
            return backend;
    }
    return QString();
}

// Real words and misspellings of every shape: the system word list when it
// is installed, with its words in capitals and lower case, and a few more.
QStringList checkedWords()
{
    // These words are used even where no system list exists. They cover both apostrophes, accents,
    // a hyphen, a digit, changed case, and a word of 120 letters, longer than the 101 letters that
    // tst_combiningdictionary.cpp expects no engine to be asked about.
    QStringList words = {QStringLiteral("house"), QStringLiteral("hosue"),      QStringLiteral("don't"),
                         QStringLiteral("don’t"), QStringLiteral("Monday"),     QStringLiteral("monday"),
                         QStringLiteral("HOUSE"), QStringLiteral("house-boat"), QStringLiteral("h0use"),
                         QStringLiteral("café"),  QStringLiteral("naïve"),      QString(120, QLatin1Char('a'))};
    QFile list(QStringLiteral("/usr/share/dict/words"));
    if (list.open(QIODevice::ReadOnly)) {
        for (int line = 0; !list.atEnd(); ++line) {
            // trimmed() takes off the line end that readLine() keeps. Each chosen line gives three
            // entries: "Paris" becomes "Paris", "PARIS" and "parisx", the last one most likely a
            // misspelling.
            const QString word = QString::fromUtf8(list.readLine()).trimmed();
            // Every seventh word, to keep the test short.
            if (line % 7 == 0)
                words << word << word.toUpper() << word.toLower() + QStringLiteral("x");
        }
    }
    return words;
}

} // namespace

// Most tests ask the Loader, as an application would. The metadata and the unknown code are tested
// on the plug-in itself, through m_plugin.
class tst_CombiningClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void metadataCarriesItsOwnInterfaceId();
    void comesFirstForEveryCodeItServes();
    void servesWhatTheEngineBackendsServe();
    void linkedCodesShareOneWordList();
    void checksAsThePreviousPick_data();
    void checksAsThePreviousPick();
    void suggestionsFollowTheCase_data();
    void suggestionsFollowTheCase();
    void suggestionsBeatTheEnginesOnWellKnownErrors();
    void compoundsAndAffixedFormsNoListHolds_data();
    void compoundsAndAffixedFormsNoListHolds();
    void defaultClientSettingReturnsToThePreviousPick();
    void filesNuspellRefusesAreCheckedByHunspell();
    void filesNoEngineLoadsGiveNull();
    void unknownCodeGivesNull();

private:
    // Opens the plug-in file independently of the Loader. The object instance() returns belongs to
    // Qt's plug-in handling, so the tests only cast it and never delete it.
    QPluginLoader m_plugin {QStringLiteral(LEXORN_BACKEND_PLUGIN)};
};

// A failure here makes Qt Test skip the other tests, which could say nothing useful without the
// backend. The fixture folder put in DICPATH supplies the made-up lx_ codes used below.
void tst_CombiningClient::initTestCase()
{
    // Before the Loader exists: the backends look for dictionaries once.
    qputenv("DICPATH", LEXORN_HUNSPELL_FIXTURES);
    QVERIFY(Loader::openLoader());
    if (!Loader::openLoader()->clients().contains(lexorn))
        QFAIL("the Lexorn backend is not found on the plug-in path");
}

void tst_CombiningClient::metadataCarriesItsOwnInterfaceId()
{
    // metaData() is read from the file without creating the client. The name in it must equal the
    // one the live object reports, which is compared last.
    QCOMPARE(m_plugin.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("orvel.lexorn.Client.Lexorn"));
    QCOMPARE(m_plugin.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Name")).toString(),
             lexorn);
    Client *client = qobject_cast<Client *>(m_plugin.instance());
    QVERIFY(client);
    QCOMPARE(client->name(), lexorn);
}

void tst_CombiningClient::comesFirstForEveryCodeItServes()
{
    const Loader *loader = Loader::openLoader();
    for (const QString &code : loader->languages()) {
        const QStringList backends = loader->clientsForLanguage(code);
        // Codes the backend does not serve pass unchecked here; servesWhatTheEngineBackendsServe()
        // covers those.
        if (backends.contains(lexorn))
            QVERIFY2(backends.first() == lexorn, qPrintable(code + QLatin1String(": ") + backends.join(',')));
    }
}

void tst_CombiningClient::servesWhatTheEngineBackendsServe()
{
    const Loader *loader = Loader::openLoader();
    for (const QString &code : loader->languages()) {
        const QStringList backends = loader->clientsForLanguage(code);
        const bool byAnEngine = std::any_of(backends.cbegin(), backends.cend(),
                                            [](const QString &backend) { return engineBackends.contains(backend); });
        // The comparison works both ways: it fails when Lexorn misses a code an engine serves, and
        // also when it claims a code no engine serves.
        QVERIFY2(backends.contains(lexorn) == byAnEngine, qPrintable(code + QLatin1String(": ") + backends.join(',')));
    }
}

// Through the Loader, which asks the backend that would serve the code.
void tst_CombiningClient::linkedCodesShareOneWordList()
{
    const Loader *loader = Loader::openLoader();
    // Makes sure that Lexorn is the backend in charge of the code, since otherwise the identifiers
    // below would come from another one.
    QCOMPARE(loader->clientsForLanguage(QStringLiteral("lx_ALIAS")).value(0), lexorn);
    const QString shared = loader->wordListOf(QStringLiteral("lx_SHARED"));
    // The prefix shows that the answer came from the backend. The fallback for a code nobody
    // serves is the bare code, as the last line checks.
    QVERIFY(shared.startsWith(lexorn + QLatin1Char(':')));
    QCOMPARE(loader->wordListOf(QStringLiteral("lx_ALIAS")), shared);
    // Guards against an identifier that is the same for every code, which would pass the
    // comparison above.
    QVERIFY(loader->wordListOf(QStringLiteral("lx_UTF8")) != shared);
    // A code no backend serves has a list of its own.
    QCOMPARE(loader->wordListOf(QStringLiteral("xx_UNKNOWN")), QStringLiteral("xx_UNKNOWN"));
}

void tst_CombiningClient::checksAsThePreviousPick_data()
{
    QTest::addColumn<QString>("code");
    const Loader *loader = Loader::openLoader();
    // A code each engine checks for, where installed.
    for (const QString &engine : engineBackends) {
        for (const QString &code : {QStringLiteral("en_US"), QStringLiteral("en-w_accents"), QStringLiteral("de_DE"),
                                    QStringLiteral("de-neu"), QStringLiteral("fr_FR"), QStringLiteral("fr-40")}) {
            // The engine must be the one picked for the code, not just one that serves it. Where
            // Nuspell serves en_US, that code makes Nuspell's row, and Hunspell's row has to come
            // from a code Nuspell lacks.
            if (previousPick(code) == engine && loader->clientsForLanguage(code).contains(lexorn)) {
                QTest::newRow(qPrintable(engine + QLatin1Char(' ') + code)) << code;
                // One code for each engine is enough, so there are at most three rows, each
                // running through the whole word list.
                break;
            }
        }
    }
}

void tst_CombiningClient::checksAsThePreviousPick()
{
    QFETCH(QString, code);
    const std::unique_ptr<SpellerPlugin> previous(Loader::openLoader()->createSpeller(code, previousPick(code)));
    const std::unique_ptr<SpellerPlugin> combined(Loader::openLoader()->createSpeller(code, lexorn));
    QVERIFY(previous && combined);
    // The dictionary must report the code it was asked for, not the name of an engine's file
    // behind it.
    QCOMPARE(combined->language(), code);
    // Differences are counted over all words instead of stopping at the first, so that a failure
    // shows up to ten examples and a pattern can be seen.
    int differences = 0;
    QStringList examples;
    for (const QString &word : checkedWords()) {
        if (previous->isCorrect(word) != combined->isCorrect(word)) {
            ++differences;
            examples.append(word);
        }
    }
    QVERIFY2(differences == 0, qPrintable(examples.mid(0, 10).join(QLatin1Char(','))));
}

void tst_CombiningClient::suggestionsFollowTheCase_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("first");
    // The same slip comes in three cases. The suggestion has to take on the case of the word
    // typed, so "TEH" gives "THE" and not "the".
    QTest::newRow("lower case") << QStringLiteral("teh") << QStringLiteral("the");
    QTest::newRow("capitalised") << QStringLiteral("Teh") << QStringLiteral("The");
    QTest::newRow("capitals") << QStringLiteral("TEH") << QStringLiteral("THE");
    QTest::newRow("capitals, longer") << QStringLiteral("RECIEVE") << QStringLiteral("RECEIVE");
}

void tst_CombiningClient::suggestionsFollowTheCase()
{
    QFETCH(QString, word);
    QFETCH(QString, first);
    const std::unique_ptr<SpellerPlugin> combined(Loader::openLoader()->createSpeller(QStringLiteral("en_US"), lexorn));
    if (!combined)
        QSKIP("no en_US dictionary installed");
    const QStringList suggestions = combined->suggest(word);
    QVERIFY2(suggestions.value(0) == first, qPrintable(suggestions.join(QLatin1Char(','))));
    // removeDuplicates() changes the list and returns how many entries it took out, hence the copy
    // and the expected 0. Adapting the case can make two different suggestions alike, for instance
    // "may" and "May" both becoming "MAY".
    QCOMPARE(QStringList(suggestions).removeDuplicates(), 0);
    // The misspelling itself must not be offered as its own correction.
    QVERIFY(!suggestions.contains(word));
    QVERIFY(suggestions.size() <= SuggestionRanker::maxSuggestions);
}

void tst_CombiningClient::suggestionsBeatTheEnginesOnWellKnownErrors()
{
    const std::unique_ptr<SpellerPlugin> combined(Loader::openLoader()->createSpeller(QStringLiteral("en_US"), lexorn));
    if (!combined)
        QSKIP("no en_US dictionary installed");
    // Errors people make, each with its intended word first.
    const QList<QPair<const char *, const char *>> pairs = {
        {"teh", "the"},           {"recieve", "receive"},  {"definately", "definitely"},
        {"seperate", "separate"}, {"occured", "occurred"}, {"untill", "until"},
        {"wich", "which"},        {"becuase", "because"},
    };
    // Failures are gathered so that one run reports each wrong pair with its first three
    // suggestions. There is no tolerance: a single wrong pair fails the test.
    QStringList wrong;
    for (const auto &[bad, good] : pairs) {
        const QStringList suggestions = combined->suggest(QLatin1String(bad));
        // value(0) gives an empty string for an empty list, so having no suggestion counts as
        // wrong instead of reading past the end.
        if (suggestions.value(0) != QLatin1String(good))
            wrong.append(QLatin1String(bad) + QLatin1String(": ") + suggestions.mid(0, 3).join(QLatin1Char(',')));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
}

void tst_CombiningClient::compoundsAndAffixedFormsNoListHolds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("intended");
    // The strings go through fromUtf8() because the words hold accented letters. The code is part
    // of the tag since the same description is used for several languages.
    const auto row = [](const char *what, const char *code, const char *word, const char *intended) {
        QTest::newRow(qPrintable(QString::fromUtf8(code) + QLatin1Char(' ') + QString::fromUtf8(what)))
            << QString::fromUtf8(code) << QString::fromUtf8(word) << QString::fromUtf8(intended);
    };
    // One slip: a word one edit away that the checking engine accepts.
    row("one slip", "de_DE", "Haustürschlüsel", "Haustürschlüssel");
    // Two neighbouring letters swapped, "na" for "an", count as one edit here, as in the Dutch row
    // below; the German row lacks one "s".
    row("one slip", "hu_HU", "házainkbna", "házainkban");
    row("one slip", "nl_NL", "ziekenhuisopnmae", "ziekenhuisopname");
    // Two edits that the checking engine's replacement table undoes ("ß"
    // for "ss", "j" for "ly", "y" for "ij"): only its suggester knows them.
    row("sharp s", "de_DE", "Haustürschlüßel", "Haustürschlüssel");
    // Turning "j" into "ly" takes one substitution and one insertion, so the intended word is two
    // edits away and a search limited to one edit would miss it.
    row("j for ly", "hu_HU", "hejesírásban", "helyesírásban");
    row("y for ij", "nl_NL", "wynkaarten", "wijnkaarten");
    row("y for ij, compound", "nl_NL", "vrywilligerswerk", "vrijwilligerswerk");
}

void tst_CombiningClient::compoundsAndAffixedFormsNoListHolds()
{
    QFETCH(QString, code);
    QFETCH(QString, word);
    QFETCH(QString, intended);
    const std::unique_ptr<SpellerPlugin> combined(Loader::openLoader()->createSpeller(code, lexorn));
    if (!combined)
        QSKIP("the dictionary is not installed");
    // The frequency list cannot know it: only an engine's suggester can.
    const QSharedPointer<const WordFrequencies> frequencies = WordFrequencies::forLanguage(code);
    // The pointer is null for a language without a frequency list, and rank 0 means the word is
    // not in it. Should the word ever enter the list, this line fails, because the row would no
    // longer test the engine's suggester.
    QVERIFY(!frequencies || frequencies->rank(intended) == 0);
    // The checking engine must accept the intended word. Without this check, an installed
    // dictionary lacking the word would look like a fault in the suggestions.
    QVERIFY(combined->isCorrect(intended));
    const QStringList suggestions = combined->suggest(word);
    QVERIFY2(suggestions.value(0) == intended, qPrintable(suggestions.join(QLatin1Char(','))));
}

void tst_CombiningClient::defaultClientSettingReturnsToThePreviousPick()
{
    const QString code = QStringLiteral("en_US");
    const QString previous = previousPick(code);
    if (previous.isEmpty())
        QSKIP("no en_US dictionary installed");
    Lexorn::SettingsImpl *settings = Loader::openLoader()->settings();
    // The dictionary returned does not tell which backend made it, so the name is read from the
    // Loader's debug message. The capture must exist before createSpeller() is called. An empty
    // string means that no such message came.
    const auto pickedBackend = [&code]() {
        MessageCapture capture;
        const std::unique_ptr<SpellerPlugin> dictionary(Loader::openLoader()->createSpeller(code));
        const QRegularExpression used(QStringLiteral("^Using the \"(\\w+)\" plugin for language"));
        for (const QString &message : capture.messages(QtDebugMsg)) {
            const QRegularExpressionMatch match = used.match(message);
            if (match.hasMatch())
                return match.captured(1);
        }
        return QString();
    };
    // Debug output of this category has to be switched on first, or pickedBackend() would find no
    // message to read.
    QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.core.debug=true"));
    QCOMPARE(pickedBackend(), lexorn);
    // Choosing a default client must override the order by reliability, under which Lexorn comes
    // first.
    QVERIFY(settings->setDefaultClient(previous));
    QCOMPARE(pickedBackend(), previous);
    // Choosing Lexorn by name must work as well, and it leaves the setting on that backend for the
    // tests that follow.
    QVERIFY(settings->setDefaultClient(lexorn));
    QCOMPARE(pickedBackend(), lexorn);
    QLoggingCategory::setFilterRules(QString());
}

void tst_CombiningClient::filesNuspellRefusesAreCheckedByHunspell()
{
    // Nuspell reads a lower-case "sET" and cannot survive its unknown
    // character set; Hunspell takes the line for no directive at all.
    const QString code = QStringLiteral("lx_LOWERSET");
    const QRegularExpression refusal(QStringLiteral("^Unknown character set .*abc.*/lx_LOWERSET\\.aff"));
    if (!Loader::openLoader()->clientsForLanguage(code).contains(QStringLiteral("Hunspell")))
        QSKIP("the Hunspell backend is not built");
    // Has to be announced before createSpeller(). Qt Test also fails the test if the message never
    // arrives, so this line proves that an engine really refused the file before another one took
    // over.
    QTest::ignoreMessage(QtWarningMsg, refusal);
    const std::unique_ptr<SpellerPlugin> combined(Loader::openLoader()->createSpeller(code, lexorn));
    QVERIFY(combined);
    // One right word, one wrong word and a suggestion show that the engine that stepped in does
    // the whole job, not merely that an object was returned.
    QVERIFY(combined->isCorrect(QStringLiteral("hello")));
    QVERIFY(combined->isMisspelled(QStringLiteral("helo")));
    QVERIFY(combined->suggest(QStringLiteral("helo")).contains(QStringLiteral("hello")));
}

void tst_CombiningClient::filesNoEngineLoadsGiveNull()
{
    // Each engine refuses it in turn.
    const QRegularExpression refusal(QStringLiteral("^Unknown character set .*/lx_BADSET\\.aff"));
    // Each call accounts for a single message, so the same pattern is announced twice for two
    // refusals. The third announcement is for the backend's own closing warning.
    QTest::ignoreMessage(QtWarningMsg, refusal);
    QTest::ignoreMessage(QtWarningMsg, refusal);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^No engine can load the dictionary .*lx_BADSET")));
    // The result must be null rather than a dictionary without an engine.
    QVERIFY(!Loader::openLoader()->createSpeller(QStringLiteral("lx_BADSET"), lexorn));
}

void tst_CombiningClient::unknownCodeGivesNull()
{
    // The plug-in is asked directly, so that its own handling of a code it does not list is tested
    // and not the Loader's choice of a backend.
    Client *client = qobject_cast<Client *>(m_plugin.instance());
    QVERIFY(client);
    QVERIFY(!client->languages().contains(QStringLiteral("xx_NONE")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^No engine can load the dictionary .*xx_NONE")));
    QVERIFY(!client->createSpeller(QStringLiteral("xx_NONE")));
}

LEXORN_TEST_MAIN(tst_CombiningClient)
#include "tst_combiningclient.moc"
