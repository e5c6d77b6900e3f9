// The dictionaries of a backend that reads Hunspell-format files, as
// applications reach them: through the Loader, which finds the built plug-in
// on QT_PLUGIN_PATH. Built once for each such backend, named by
// LEXORN_BACKEND_NAME, which is made the default client.

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornCore/spellerplugin.h>

#include <lexorntest.h>

#include <QtCore/QFile>

using Lexorn::Loader;
using Lexorn::Speller;
using Lexorn::SpellerPlugin;

namespace {

const QString backendName = QStringLiteral(LEXORN_BACKEND_NAME);
const QString utf8 = QStringLiteral("lx_UTF8");
const QString latin1 = QStringLiteral("lx_LATIN1");

// Path of a file the personal lists are kept in, one per language code: "lx_SHARED" with ".dic"
// gives lexorn/personal/lx_SHARED.dic below the user's data folder.
QString personalFile(const QString &code, const char *suffix)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lexorn/personal/")
        + code + QLatin1String(suffix);
}

// Looks for the affix file in one folder alone; a dictionary installed elsewhere counts as absent,
// and its tests are left out or skipped.
bool hasSystemDictionary(const QString &code)
{
    return QFile::exists(QStringLiteral("/usr/share/hunspell/") + code + QStringLiteral(".aff"));
}

} // namespace

// Qt Test runs the slots in the order declared here, and that order matters:
// sessionWordsStayWithTheirObject() requires that lx_SHARED has no personal file yet, while
// personalWordsPersistPerCode() creates it and then expects exactly one word in it. A test that
// adds personal words for lx_SHARED must come after both.
class tst_HunspellFormatDictionary : public QObject
{
    Q_OBJECT

private:
    // A dictionary object of its own, not the Loader's cached one.
    static SpellerPlugin *open(const QString &code, const QString &backend = backendName);

private Q_SLOTS:
    void initTestCase();

    void loaderFindsTheBackend();
    void wordsInEveryCharacterSet_data();
    void wordsInEveryCharacterSet();
    void suggestionsComeBackDecoded_data();
    void suggestionsComeBackDecoded();
    void awkwardInput_data();
    void awkwardInput();
    void sessionWordsStayWithTheirObject();
    void personalWordsPersistPerCode();
    void personalWordsTheCharacterSetCannotHold();
    void storedReplacementComesFirstOnce();
    void personalListsAreSharedWithTheOtherBackend();
    void systemDictionaries_data();
    void systemDictionaries();
};

// The caller owns the result, so the tests put it into a QScopedPointer at once. Objects for the
// same code are separate, which lets a test compare what they share and what they do not.
SpellerPlugin *tst_HunspellFormatDictionary::open(const QString &code, const QString &backend)
{
    return Loader::openLoader()->createSpeller(code, backend);
}

void tst_HunspellFormatDictionary::initTestCase()
{
    // Before the Loader exists: the backend looks for dictionaries once.
    qputenv("DICPATH", LEXORN_HUNSPELL_FIXTURES);
    QVERIFY(Loader::openLoader());
    // Every Speller of the tests below then uses this backend.
    QVERIFY(Loader::openLoader()->settings()->setDefaultClient(backendName));
}

void tst_HunspellFormatDictionary::loaderFindsTheBackend()
{
    const Loader *loader = Loader::openLoader();
    QVERIFY(loader->clients().contains(backendName));
    // Listing the client is not enough: it must also have found the fixtures through the DICPATH
    // set in initTestCase().
    QVERIFY(loader->clientsForLanguage(utf8).contains(backendName));
    Speller speller(utf8);
    QVERIFY(speller.isValid());
    QVERIFY(speller.isCorrect(QStringLiteral("café")));
    QVERIFY(speller.isMisspelled(QStringLiteral("cafe")));
}

void tst_HunspellFormatDictionary::wordsInEveryCharacterSet_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");

    // The same words go through both dictionaries, so an answer that depends on the encoding shows
    // up as a difference between two rows of the same name.
    for (const QString &code : {utf8, latin1}) {
        // Puts the code in front, as in "lx_UTF8 accented", to keep the row names distinct. The
        // returned bytes live until the end of the statement that passes constData() on.
        const auto row = [&](const char *what) { return (code + QLatin1Char(' ') + QLatin1String(what)).toUtf8(); };
        QTest::newRow(row("accented").constData()) << code << QStringLiteral("café") << true;
        QTest::newRow(row("diaeresis").constData()) << code << QStringLiteral("naïve") << true;
        QTest::newRow(row("without accent").constData()) << code << QStringLiteral("cafe") << false;
        QTest::newRow(row("capitalised").constData()) << code << QStringLiteral("Café") << true;
        // A lossy conversion would turn these into the dictionary word "x?y".
        QTest::newRow(row("Cyrillic letter").constData()) << code << QStringLiteral("xжy") << false;
        // A high surrogate without its low half has no valid encoding in UTF-8, so the word cannot
        // be passed on unchanged.
        QTest::newRow(row("lone surrogate").constData())
            << code << (QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y")) << false;
        // Proves that "x?y" really is in the dictionary; without this row the two above could pass
        // for the wrong reason.
        QTest::newRow(row("question mark").constData()) << code << QStringLiteral("x?y") << true;
    }
    QTest::newRow("lx_UTF8 sharp s") << utf8 << QStringLiteral("straße") << true;
    QTest::newRow("lx_LATIN1 cedilla") << latin1 << QStringLiteral("façade") << true;
    // Dropping the letter that does not fit would leave "café", which is correct, so the word must
    // be refused as a whole.
    QTest::newRow("lx_LATIN1 outside the set") << latin1 << QStringLiteral("caféж") << false;
    QTest::newRow("lx_LATIN1 euro sign") << latin1 << QStringLiteral("caf€") << false;
}

void tst_HunspellFormatDictionary::wordsInEveryCharacterSet()
{
    QFETCH(QString, code);
    QFETCH(QString, word);
    QFETCH(bool, correct);
    Speller speller(code);
    // Checked first, because half of the rows expect a misspelled word, and a speller without a
    // dictionary might seem to agree with them.
    QVERIFY(speller.isValid());
    QCOMPARE(speller.isCorrect(word), correct);
}

void tst_HunspellFormatDictionary::suggestionsComeBackDecoded_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("suggestion");
    for (const QString &code : {utf8, latin1}) {
        QTest::newRow(qPrintable(code + QStringLiteral(" cafe")))
            << code << QStringLiteral("cafe") << QStringLiteral("café");
        QTest::newRow(qPrintable(code + QStringLiteral(" naive")))
            << code << QStringLiteral("naive") << QStringLiteral("naïve");
    }
}

void tst_HunspellFormatDictionary::suggestionsComeBackDecoded()
{
    QFETCH(QString, code);
    QFETCH(QString, word);
    QFETCH(QString, suggestion);
    const QStringList suggestions = Speller(code).suggest(word);
    // Looks for the suggestion anywhere in the list, since order and further entries are up to the
    // backend. Wrongly decoded bytes would not compare equal, and the list is printed on failure.
    QVERIFY2(suggestions.contains(suggestion), qPrintable(suggestions.join(QLatin1Char(','))));
}

void tst_HunspellFormatDictionary::awkwardInput_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("word");
    // 1 correct, 0 misspelled, -1 whatever the dictionary says.
    QTest::addColumn<int>("correct");
    // False demands an empty list; true accepts an empty list as well as a filled one.
    QTest::addColumn<bool>("mayHaveSuggestions");

    QStringList codes = {utf8, latin1};
    // The fixtures are there in every run; the real dictionary joins when it is installed.
    if (hasSystemDictionary(QStringLiteral("en_US")))
        codes.append(QStringLiteral("en_US"));
    // qAsConst keeps the loop from detaching the list.
    for (const QString &code : qAsConst(codes)) {
        const auto row = [&](const char *what) { return (code + QLatin1Char(' ') + QLatin1String(what)).toUtf8(); };
        // Nothing to check counts as correct, and there is nothing to suggest.
        QTest::newRow(row("empty").constData()) << code << QString() << 1 << false;
        QTest::newRow(row("10000 letters").constData()) << code << QString(10000, QLatin1Char('a')) << 0 << false;
        QTest::newRow(row("101 letters").constData()) << code << QString(101, QLatin1Char('h')) << 0 << false;
        // Each é takes two bytes in UTF-8, so this is 20000 bytes there and half as many in an
        // 8-bit set: a length counted in characters and one counted in bytes differ.
        QTest::newRow(row("10000 accented letters").constData()) << code << QString(10000, QChar(0xE9)) << 0 << false;
        QTest::newRow(row("digits").constData()) << code << QStringLiteral("12345") << -1 << true;
        QTest::newRow(row("apostrophe").constData()) << code << QStringLiteral("hello's") << -1 << true;
        QTest::newRow(row("typographic apostrophe").constData()) << code << QStringLiteral("hello’s") << -1 << true;
        QTest::newRow(row("hyphens").constData()) << code << QStringLiteral("-hello--") << -1 << true;
        // Code that treats the word as a C string would stop at the NUL and judge "hel" instead.
        QTest::newRow(row("NUL inside").constData())
            << code << (QStringLiteral("hel") + QChar(0) + QStringLiteral("lo")) << 0 << false;
        QTest::newRow(row("only a NUL").constData()) << code << QString(QChar(0)) << 0 << false;
        // Dropping the stray half would leave a plain "hello"; the word has to be refused with the
        // half in it.
        QTest::newRow(row("lone high surrogate").constData())
            << code << (QStringLiteral("hello") + QChar(0xD800)) << 0 << false;
        QTest::newRow(row("lone low surrogate").constData())
            << code << (QChar(0xDC00) + QStringLiteral("hello")) << 0 << false;
        // Both halves are present, but low before high, so they do not form a character.
        QTest::newRow(row("swapped surrogates").constData())
            << code << (QString(QChar(0xDC00)) + QChar(0xD800)) << 0 << false;
        // Two characters in four QChars. The surrogates are properly paired here, so unlike the
        // rows above this is valid text and suggestions are allowed.
        QTest::newRow(row("non-BMP letters").constData())
            << code << QStringLiteral("\U0001D400\U0001D401") << 0 << true;
        QTest::newRow(row("control characters").constData()) << code << QStringLiteral("hel\tlo\n") << 0 << true;
        // The accent is a character of its own after the "e", so the word differs from the
        // precomposed "café" unless something normalises it; either answer is accepted.
        QTest::newRow(row("combining accent").constData()) << code << QStringLiteral("cafe\u0301") << -1 << true;
    }
}

void tst_HunspellFormatDictionary::awkwardInput()
{
    QFETCH(QString, code);
    QFETCH(QString, word);
    QFETCH(int, correct);
    QFETCH(bool, mayHaveSuggestions);
    Speller speller(code);
    QVERIFY(speller.isValid());
    // Kept even where the row leaves the answer open, because checkAndSuggest() below must agree
    // with it.
    const bool isCorrect = speller.isCorrect(word);
    if (correct >= 0)
        QCOMPARE(isCorrect, correct == 1);
    const QStringList suggestions = speller.suggest(word);
    if (!mayHaveSuggestions)
        QCOMPARE(suggestions, QStringList());
    // Starts out filled to show whether the list is written to. For a correct word, such as the
    // empty one, "kept" must survive; for a misspelled one the list must be replaced, not added
    // to, so 10000 letters leave it empty.
    QStringList checked = {QStringLiteral("kept")};
    QCOMPARE(speller.checkAndSuggest(word, checked), isCorrect);
    QCOMPARE(checked, isCorrect ? QStringList {QStringLiteral("kept")} : suggestions);
}

void tst_HunspellFormatDictionary::sessionWordsStayWithTheirObject()
{
    // lx_ALIAS is a link to lx_SHARED: one engine, two dictionaries.
    QScopedPointer<SpellerPlugin> shared(open(QStringLiteral("lx_SHARED")));
    // Session words must not end up in the shared engine, or this object would know them too.
    QScopedPointer<SpellerPlugin> alias(open(QStringLiteral("lx_ALIAS")));
    QScopedPointer<SpellerPlugin> sameCode(open(QStringLiteral("lx_SHARED")));
    QVERIFY(shared && alias && sameCode);

    QVERIFY(shared->addToSession(QStringLiteral("sessionword")));
    QVERIFY(shared->isCorrect(QStringLiteral("sessionword")));
    // A word added in lower case is also accepted with a capital, as at the start of a sentence.
    QVERIFY(shared->isCorrect(QStringLiteral("Sessionword")));
    QVERIFY(alias->isMisspelled(QStringLiteral("sessionword")));
    // Even the same code does not share session words, unlike the personal words tested next.
    QVERIFY(sameCode->isMisspelled(QStringLiteral("sessionword")));
    QVERIFY(!shared->addToSession(QString()));
    // Nothing may have reached the disk: session words end with their object.
    QVERIFY(!QFile::exists(personalFile(QStringLiteral("lx_SHARED"), ".dic")));
}

void tst_HunspellFormatDictionary::personalWordsPersistPerCode()
{
    const QString word = QStringLiteral("persönlich");
    {
        QScopedPointer<SpellerPlugin> shared(open(QStringLiteral("lx_SHARED")));
        QScopedPointer<SpellerPlugin> alias(open(QStringLiteral("lx_ALIAS")));
        // Opened before the word is added, so it can know the word later on only if objects of one
        // code share their personal list while they are alive.
        QScopedPointer<SpellerPlugin> sameCode(open(QStringLiteral("lx_SHARED")));
        QVERIFY(shared->isMisspelled(word));
        QVERIFY(shared->addToPersonal(word));
        QVERIFY(shared->isCorrect(word));
        // The upper-case form has to be matched beyond ASCII, as Ö shows.
        QVERIFY(shared->isCorrect(QStringLiteral("PERSÖNLICH")));
        QVERIFY(sameCode->isCorrect(word));
        // The link shares the engine but not the personal list, which goes by code and not by
        // file.
        QVERIFY(alias->isMisspelled(word));
        // The file holds one word per line, so a word with a line break would come back as two.
        QVERIFY(!shared->addToPersonal(QStringLiteral("two\nlines")));
    }
    QFile file(personalFile(QStringLiteral("lx_SHARED"), ".dic"));
    // Makes sure that the list lies below the home directory this test runs with.
    QVERIFY2(file.fileName().startsWith(QDir::homePath()), qPrintable(file.fileName()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is compared: one word in UTF-8 with a closing newline, and no trace of the
    // refused one.
    QCOMPARE(file.readAll(), word.toUtf8() + '\n');

    // Every earlier object is gone: this one reads the list from the file.
    QScopedPointer<SpellerPlugin> later(open(QStringLiteral("lx_SHARED")));
    QVERIFY(later->isCorrect(word));
    // The separation by code must also hold for lists read back from disk.
    QScopedPointer<SpellerPlugin> laterAlias(open(QStringLiteral("lx_ALIAS")));
    QVERIFY(laterAlias->isMisspelled(word));
}

void tst_HunspellFormatDictionary::personalWordsTheCharacterSetCannotHold()
{
    // The first letter is outside the Latin character set of this dictionary, and the rest is a
    // word it knows.
    const QString word = QStringLiteral("жcafé");
    QScopedPointer<SpellerPlugin> dict(open(latin1));
    QVERIFY(dict->isMisspelled(word));
    QVERIFY(dict->addToPersonal(word));
    // The engine cannot be given this word in its own encoding, so the personal list has to answer
    // for it.
    QVERIFY(dict->isCorrect(word));
    // Would be correct if the word had been stored with a question mark in place of the letter
    // that does not fit.
    QVERIFY(dict->isMisspelled(QStringLiteral("?café")));
}

void tst_HunspellFormatDictionary::storedReplacementComesFirstOnce()
{
    {
        QScopedPointer<SpellerPlugin> dict(open(utf8));
        // The dictionary suggests "naïve" by itself, so putting the stored replacement in front
        // could list it twice; the count further down rules that out.
        const QStringList before = dict->suggest(QStringLiteral("naive"));
        QVERIFY(before.size() >= 1);
        QVERIFY(before.contains(QStringLiteral("naïve")));
        // Stored twice: the last replacement counts.
        QVERIFY(dict->storeReplacement(QStringLiteral("naive"), QStringLiteral("hello")));
        QVERIFY(dict->storeReplacement(QStringLiteral("naive"), QStringLiteral("naïve")));
        // value(0) gives an empty string for an empty list, so a missing suggestion fails the
        // comparison instead of stopping the program.
        QCOMPARE(dict->suggest(QStringLiteral("naive")).value(0), QStringLiteral("naïve"));
    }
    // The object that stored the replacement is gone, so this one depends on what was kept beyond
    // it.
    QScopedPointer<SpellerPlugin> later(open(utf8));
    const QStringList suggestions = later->suggest(QStringLiteral("naive"));
    QCOMPARE(suggestions.value(0), QStringLiteral("naïve"));
    QCOMPARE(suggestions.count(QStringLiteral("naïve")), 1);
    // The first replacement was overwritten, not kept as a second choice.
    QVERIFY(!suggestions.contains(QStringLiteral("hello")));

    // Also for a word the dictionary has no suggestion for.
    QVERIFY(later->storeReplacement(QStringLiteral("qqqq"), QStringLiteral("straße")));
    // The list is exactly the replacement, so the dictionary itself added nothing.
    QCOMPARE(later->suggest(QStringLiteral("qqqq")), QStringList {QStringLiteral("straße")});
    QScopedPointer<SpellerPlugin> alias(open(QStringLiteral("lx_ALIAS")));
    // Replacements, like personal words, belong to one code.
    QVERIFY(alias->suggest(QStringLiteral("qqqq")).isEmpty());
}

void tst_HunspellFormatDictionary::personalListsAreSharedWithTheOtherBackend()
{
    const QString other =
        backendName == QLatin1String("Hunspell") ? QStringLiteral("Nuspell") : QStringLiteral("Hunspell");
    // The other backend must be loaded and serve the same fixture, otherwise there is nothing to
    // compare with.
    if (!Loader::openLoader()->clientsForLanguage(utf8).contains(other))
        QSKIP("the other backend is not built");
    const QString word = QStringLiteral("gemeinsam");
    // Names its backend, since the default client is the one under test.
    QScopedPointer<SpellerPlugin> theirs(open(utf8, other));
    QVERIFY(theirs);
    QVERIFY(theirs->addToPersonal(word));
    QVERIFY(theirs->storeReplacement(QStringLiteral("gemeinsan"), word));
    // Seen by the next dictionary object, as changes of other processes are.
    QScopedPointer<SpellerPlugin> later(open(utf8));
    QVERIFY(later->isCorrect(word));
    // Replacements are shared as well as words, so both backends must read and write the same
    // format.
    QCOMPARE(later->suggest(QStringLiteral("gemeinsan")).value(0), word);
}

void tst_HunspellFormatDictionary::systemDictionaries_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("misspelled");
    QTest::addColumn<QString>("suggestion");
    // The word has a typographic apostrophe, which has to be accepted like the plain one.
    QTest::newRow("en_US") << QStringLiteral("en_US") << QStringLiteral("don’t") << QStringLiteral("helo")
                           << QStringLiteral("hello");
    // An 8-bit dictionary (ISO 8859-2) in real use.
    QTest::newRow("pl_PL") << QStringLiteral("pl_PL") << QStringLiteral("żółw") << QStringLiteral("zolw")
                           << QStringLiteral("żółw");
    // The spelling with "ss" must be refused and lead back to the one with "ß".
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << QStringLiteral("Straße") << QStringLiteral("Strasse")
                           << QStringLiteral("Straße");
    QTest::newRow("ru_RU") << QStringLiteral("ru_RU") << QStringLiteral("привет") << QStringLiteral("превет")
                           << QStringLiteral("привет");
}

void tst_HunspellFormatDictionary::systemDictionaries()
{
    QFETCH(QString, code);
    QFETCH(QString, correct);
    QFETCH(QString, misspelled);
    QFETCH(QString, suggestion);
    // Decided per row, so one missing language does not skip the others.
    if (!hasSystemDictionary(code))
        QSKIP("dictionary not installed");
    Speller speller(code);
    QVERIFY(speller.isValid());
    QVERIFY(speller.isCorrect(correct));
    // Asked separately from the suggestions, as a list of suggestions alone would not prove that
    // the word was refused.
    QVERIFY(speller.isMisspelled(misspelled));
    const QStringList suggestions = speller.suggest(misspelled);
    QVERIFY2(suggestions.contains(suggestion), qPrintable(suggestions.join(QLatin1Char(','))));
}

LEXORN_TEST_MAIN(tst_HunspellFormatDictionary)
#include "tst_hunspellformatdictionary.moc"
