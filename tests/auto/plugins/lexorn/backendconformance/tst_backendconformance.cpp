// The behaviour every backend shipped with Lexorn must show, run against each
// one that is built and finds an English dictionary.

#include <LexornCore/client.h>
#include <LexornCore/loader.h>
#include <LexornCore/spellerplugin.h>

#include <lexorntest.h>

#include <QtCore/QDir>
#include <QtCore/QMap>
#include <QtCore/QPluginLoader>
#include <QtCore/QScopedPointer>

using Lexorn::Client;
using Lexorn::Loader;
using Lexorn::SpellerPlugin;

namespace {

// The names are used three ways: as test row tags, as the names looked up in the Loader's client
// list, and as the backend argument of createSpeller(). They must therefore match what each client
// calls itself. The order here only sets the order of the rows; the ranking is tested against a
// list of its own.
const QStringList shippedBackends = {QStringLiteral("Hunspell"), QStringLiteral("Nuspell"), QStringLiteral("Aspell"),
                                     QStringLiteral("Lexorn")};

// The first English dictionary the backend serves.
QString englishFor(const QString &backend)
{
    const Loader *loader = Loader::openLoader();
    // The codes are tried from left to right, so a backend serving both en_GB and en gets en_GB.
    // An empty string means that it serves none of the three, which dictionary() turns into a null
    // pointer.
    for (const QString &code : {QStringLiteral("en_US"), QStringLiteral("en_GB"), QStringLiteral("en")}) {
        if (loader->clientsForLanguage(code).contains(backend))
            return code;
    }
    return QString();
}

} // namespace

// Tests with a _data slot run once for each backend. The row names the backend, DICTIONARY_OR_SKIP
// opens its dictionary or skips the row, and cleanup() drops the dictionary again.
class tst_BackendConformance : public QObject
{
    Q_OBJECT

private:
    void addBackendColumns();
    // The dictionary of the current row's backend, or a skip.
    SpellerPlugin *dictionary();
    // Held as a member because a failing QVERIFY or a QSKIP returns from the test function at
    // once. The tests get a plain pointer and must not delete it.
    QScopedPointer<SpellerPlugin> m_dictionary;

private Q_SLOTS:
    void cleanup();

    void shippedBackendsRankInTheirOrder();

    void knownWords_data();
    void knownWords();
    void misspelledWordsGetTheIntendedSuggestion_data();
    void misspelledWordsGetTheIntendedSuggestion();
    void awkwardInputNeverBreaks_data();
    void awkwardInputNeverBreaks();
    void checkAndSuggestKeepsSuggestionsOfCorrectWords_data();
    void checkAndSuggestKeepsSuggestionsOfCorrectWords();
    void sessionWordsStayWithTheDictionary_data();
    void sessionWordsStayWithTheDictionary();
    void personalWordsOutliveTheDictionary_data();
    void personalWordsOutliveTheDictionary();
    void storedReplacementComesFirst_data();
    void storedReplacementComesFirst();
};

// Rows are made for all four names, built or not, so a missing backend shows up as a skipped row.
// The column must be called "backend", as dictionary() fetches it by that name.
void tst_BackendConformance::addBackendColumns()
{
    QTest::addColumn<QString>("backend");
    for (const QString &backend : shippedBackends)
        QTest::newRow(qPrintable(backend)) << backend;
}

SpellerPlugin *tst_BackendConformance::dictionary()
{
    QFETCH(QString, backend);
    // Asked first, so that a backend that was not built ends in a skip before any language lookup.
    if (!Loader::openLoader()->clients().contains(backend))
        return nullptr;
    const QString code = englishFor(backend);
    if (code.isEmpty())
        return nullptr;
    m_dictionary.reset(Loader::openLoader()->createSpeller(code, backend));
    return m_dictionary.data();
}

// A macro because QSKIP returns from the function it is expanded in; inside a helper function it
// would leave the test running. It declares a variable and ends with its own semicolon, so it
// stands alone on its line in the test's outer block.
#define DICTIONARY_OR_SKIP(name)                                                                                       \
    SpellerPlugin *name = dictionary();                                                                                \
    if (!name)                                                                                                         \
        QSKIP("backend not built or no English dictionary installed");

// Qt Test calls this after each row, including failed and skipped ones, so no row starts with the
// dictionary of the row before.
void tst_BackendConformance::cleanup()
{
    m_dictionary.reset();
}

// Where several backends serve a code, the most reliable one is preferred,
// and the combining backend checks with the most reliable of the others.
// The order is what counts, measured with bench/backends and
// bench/suggestions: the combining backend, whose first suggestion is right
// most often; Nuspell, which suggests a little better and checks faster
// than Hunspell on the same files; Hunspell; Aspell, which suggests worst
// on average over English, German and French.
void tst_BackendConformance::shippedBackendsRankInTheirOrder()
{
    const QStringList order = {QStringLiteral("Lexorn"), QStringLiteral("Nuspell"), QStringLiteral("Hunspell"),
                               QStringLiteral("Aspell")};
    QMap<QString, int> reliabilities;
    // The plug-in files are opened directly, because the test needs reliability(), which belongs
    // to the Client object.
    const QDir folder(QStringLiteral(LEXORN_BACKEND_DIR));
    for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
        QPluginLoader plugin(folder.filePath(file));
        // instance() is null for a file that is no plug-in, and qobject_cast passes null on, so
        // other files in the folder are passed over.
        if (const Client *client = qobject_cast<Client *>(plugin.instance()))
            reliabilities.insert(client->name(), client->reliability());
    }
    // Keeps the expected order but leaves out what was not built. Without Nuspell, for example,
    // the list is Lexorn, Hunspell, Aspell, and Lexorn is then compared with Hunspell directly.
    QStringList built;
    for (const QString &backend : order) {
        if (reliabilities.contains(backend))
            built.append(backend);
    }
    if (built.size() < 2)
        QSKIP("fewer than two of the shipped backends are built");
    // Comparing neighbours is enough, since "greater than" carries over from pair to pair. Equal
    // reliabilities fail too, because they would leave the order open.
    for (int i = 1; i < built.size(); ++i) {
        QVERIFY2(reliabilities.value(built.at(i - 1)) > reliabilities.value(built.at(i)),
                 qPrintable(built.at(i - 1) + QLatin1String(" does not rank above ") + built.at(i)));
    }
}

void tst_BackendConformance::knownWords_data()
{
    addBackendColumns();
}

void tst_BackendConformance::knownWords()
{
    DICTIONARY_OR_SKIP(dict)
    for (const char *word : {"house", "the", "spelling", "Monday", "don't", "don’t"})
        QVERIFY2(dict->isCorrect(QString::fromUtf8(word)), word);
    for (const char *word : {"hosue", "teh", "speling", "xqzvw"}) {
        QVERIFY2(dict->isMisspelled(QString::fromUtf8(word)), word);
        // The two calls must be exact opposites for the same word, not merely both plausible.
        QCOMPARE(dict->isMisspelled(QString::fromUtf8(word)), !dict->isCorrect(QString::fromUtf8(word)));
    }
}

void tst_BackendConformance::misspelledWordsGetTheIntendedSuggestion_data()
{
    addBackendColumns();
}

void tst_BackendConformance::misspelledWordsGetTheIntendedSuggestion()
{
    DICTIONARY_OR_SKIP(dict)
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("hosue"), QStringLiteral("house")},
        {QStringLiteral("speling"), QStringLiteral("spelling")},
        {QStringLiteral("recieve"), QStringLiteral("receive")},
    };
    for (const auto &[bad, good] : cases) {
        const QStringList suggestions = dict->suggest(bad);
        // The intended word may stand anywhere in the first five places, as the engines rank
        // differently. mid() copes with a list shorter than five.
        QVERIFY2(suggestions.mid(0, 5).contains(good), qPrintable(bad + QLatin1String(": ") + suggestions.join(',')));
    }
}

void tst_BackendConformance::awkwardInputNeverBreaks_data()
{
    // The columns are spelled out here because each row also needs a word and an expected answer.
    // "backend" still has to be among them for dictionary().
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("word");
    // 1 correct, 0 misspelled, -1 the engines differ (hyphenated compounds).
    QTest::addColumn<int>("correct");
    // If the word were cut at the NUL on its way to an engine, only "house" would be left and
    // would pass as correct. Expecting 0 catches that.
    const QString nul = QStringLiteral("house") + QChar(0) + QStringLiteral("boat");
    // Half a surrogate pair is not valid UTF-16 and has no valid UTF-8 form, so converting the
    // word for an engine cannot keep it intact. Dropping the stray half would leave "house", which
    // must not be accepted either.
    const QString loneHigh = QStringLiteral("ho") + QChar(0xD800) + QStringLiteral("use");
    const QString loneLow = QStringLiteral("ho") + QChar(0xDC00) + QStringLiteral("use");
    for (const QString &backend : shippedBackends) {
        // Returns the bytes by value. They live until the end of the statement that calls
        // constData(), which is long enough because newRow() copies the tag.
        const auto row = [&](const char *what) { return (backend + QLatin1Char(':') + QLatin1String(what)).toUtf8(); };
        QTest::newRow(row("10000 letters").constData()) << backend << QString(10000, QLatin1Char('a')) << 0;
        // Aspell once took words of this size onto its stack and crashed.
        QTest::newRow(row("12 million letters").constData())
            << backend << QStringLiteral("houses").repeated(2000000) << 0;
        QTest::newRow(row("digits").constData()) << backend << QStringLiteral("h0use") << 0;
        QTest::newRow(row("hyphenated").constData()) << backend << QStringLiteral("house-boat") << -1;
        // Unlike the row above, this one has a fixed answer: whether an engine looks at the whole
        // or at the parts, "hosue" is no word.
        QTest::newRow(row("hyphenated misspelling").constData()) << backend << QStringLiteral("hosue-boat") << 0;
        QTest::newRow(row("apostrophe").constData()) << backend << QStringLiteral("house's") << 1;
        QTest::newRow(row("typographic apostrophe").constData()) << backend << QStringLiteral("house’s") << 1;
        QTest::newRow(row("NUL inside").constData()) << backend << nul << 0;
        QTest::newRow(row("lone high surrogate").constData()) << backend << loneHigh << 0;
        QTest::newRow(row("lone low surrogate").constData()) << backend << loneLow << 0;
        QTest::newRow(row("only a NUL").constData()) << backend << QString(QChar(0)) << 0;
        // Each of the two letters takes a surrogate pair, so the string has four UTF-16 units. It
        // is valid text, unlike the lone surrogates, but still no English word.
        QTest::newRow(row("non-BMP letters").constData()) << backend << QStringLiteral("\U0001D400\U0001D401") << 0;
    }
}

void tst_BackendConformance::awkwardInputNeverBreaks()
{
    QFETCH(QString, word);
    QFETCH(int, correct);
    DICTIONARY_OR_SKIP(dict)
    const bool isCorrect = dict->isCorrect(word);
    // Rows with -1 skip this comparison, but checkAndSuggest() below must still agree with
    // isCorrect() on them.
    if (correct >= 0)
        QCOMPARE(isCorrect, correct == 1);
    // Whatever the engine makes of these, it must answer and not crash.
    dict->suggest(word);
    QStringList suggestions;
    QCOMPARE(dict->checkAndSuggest(word, suggestions), isCorrect);
    // The answer for a null string is left open here; the call only has to return. The two lines
    // after it do fix their results: no suggestions, and no entry in the personal list.
    dict->isCorrect(QString());
    QVERIFY(dict->suggest(QString()).isEmpty());
    QVERIFY(!dict->addToPersonal(QString()));
}

void tst_BackendConformance::checkAndSuggestKeepsSuggestionsOfCorrectWords_data()
{
    addBackendColumns();
}

void tst_BackendConformance::checkAndSuggestKeepsSuggestionsOfCorrectWords()
{
    DICTIONARY_OR_SKIP(dict)
    QStringList suggestions = {QStringLiteral("kept")};
    // A correct word must leave the caller's list alone, which the marker "kept" shows.
    QVERIFY(dict->checkAndSuggest(QStringLiteral("house"), suggestions));
    QCOMPARE(suggestions, QStringList {QStringLiteral("kept")});
    // A misspelling must replace the list rather than append to it, so the marker has to be gone.
    QVERIFY(!dict->checkAndSuggest(QStringLiteral("hosue"), suggestions));
    QVERIFY(!suggestions.contains(QStringLiteral("kept")));
    QVERIFY(suggestions.contains(QStringLiteral("house")));
}

void tst_BackendConformance::sessionWordsStayWithTheDictionary_data()
{
    addBackendColumns();
}

void tst_BackendConformance::sessionWordsStayWithTheDictionary()
{
    DICTIONARY_OR_SKIP(dict)
    const QString word = QStringLiteral("Sessionword") + dict->language().remove(QLatin1Char('_'));
    // Makes sure the word is unknown beforehand; otherwise the check after addToSession() would
    // prove nothing.
    QVERIFY(dict->isMisspelled(word));
    QVERIFY(dict->addToSession(word));
    QVERIFY(dict->isCorrect(word));

    QFETCH(QString, backend);
    // The second dictionary is opened while the first is still alive and holds the word. Session
    // words kept in something the two share would show up here.
    QScopedPointer<SpellerPlugin> other(Loader::openLoader()->createSpeller(dict->language(), backend));
    QVERIFY(other);
    QVERIFY(other->isMisspelled(word));
}

void tst_BackendConformance::personalWordsOutliveTheDictionary_data()
{
    addBackendColumns();
}

void tst_BackendConformance::personalWordsOutliveTheDictionary()
{
    QFETCH(QString, backend);
    DICTIONARY_OR_SKIP(dict)
    const QString word = QStringLiteral("Personalword") + backend;
    QVERIFY(dict->isMisspelled(word));
    QVERIFY(dict->addToPersonal(word));
    QVERIFY(dict->isCorrect(word));

    // The first dictionary is still open at this point, so the word must be visible to a new one
    // without waiting for the first to be destroyed.
    QScopedPointer<SpellerPlugin> later(Loader::openLoader()->createSpeller(dict->language(), backend));
    QVERIFY(later);
    QVERIFY(later->isCorrect(word));
}

void tst_BackendConformance::storedReplacementComesFirst_data()
{
    addBackendColumns();
}

void tst_BackendConformance::storedReplacementComesFirst()
{
    QFETCH(QString, backend);
    DICTIONARY_OR_SKIP(dict)
    QVERIFY(dict->storeReplacement(QStringLiteral("hosue"), QStringLiteral("hose")));
    QCOMPARE(dict->suggest(QStringLiteral("hosue")).value(0), QStringLiteral("hose"));

    QScopedPointer<SpellerPlugin> later(Loader::openLoader()->createSpeller(dict->language(), backend));
    QVERIFY(later);
    const QStringList suggestions = later->suggest(QStringLiteral("hosue"));
    QCOMPARE(suggestions.value(0), QStringLiteral("hose"));
    // An engine may well suggest "hose" by itself. Putting the stored word in front must then
    // remove the later copy.
    QCOMPARE(suggestions.count(QStringLiteral("hose")), 1);
}

LEXORN_TEST_MAIN(tst_BackendConformance)
#include "tst_backendconformance.moc"
