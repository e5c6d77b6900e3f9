/*
 * Runs Speller against a test backend and checks the results in three places: the Speller's own
 * answers, the dictionary pointer in the Loader's cache, and the settings as written to storage.
 * The Loader and its settings are shared by the tests, so init() puts storage, the settings in
 * memory and the cache back to a known state before each run. Language codes play fixed parts
 * throughout: de_DE, en_US and fr_FR are served by the backend, while it_IT is the code without a
 * dictionary. Many checks depend on the order of steps, because a changed setting reaches a
 * dictionary only at the next word operation.
 */
#include "lexorntest.h"

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornCore/spellerplugin.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

using Lexorn::Loader;
using Lexorn::SettingsImpl;
using Lexorn::Speller;
using Lexorn::SpellerPlugin;

namespace {

// Hands out a new QSettings on each call. A temporary one writes its pending changes when it is
// destroyed at the end of the statement, so tests can write to storage, or read it, apart from the
// settings the Loader holds in memory.
QSettings storage()
{
    return LexornTest::storedSettings();
}

// The settings in memory, which may hold changes that storage() does not show until they are
// saved.
SettingsImpl *store()
{
    return Loader::openLoader()->settings();
}

// Stores @p language as the default and makes the process read it, as a
// new process would.
void storeDefaultLanguage(const QString &language)
{
    // The write has to come before restore(), which reads storage, and the cache is cleared last
    // so that the next Speller gets a dictionary made under the new default.
    storage().setValue(QStringLiteral("defaultLanguage"), language);
    store()->restore();
    Loader::openLoader()->clearSpellerCache();
}

} // namespace

// Qt Test runs initTestCase() once, then init() before each test function and again before each
// data row, so no row starts with the settings of the row before it.
class tst_Speller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The test backend serves a copy of its lists, so that a test can
        // take one away; it reads the folder when the Loader loads it.
        QVERIFY(m_words.isValid());
        const QDir source(QStringLiteral(LEXORN_TEST_BACKEND_WORDS));
        const QStringList files = source.entryList(QDir::Files);
        for (const QString &file : files)
            QVERIFY(QFile::copy(source.filePath(file), m_words.filePath(file)));
        // Has to be set before the first openLoader() call below, or the backend would not read
        // the copied lists.
        qputenv("LEXORN_TESTBACKEND_WORDS", QFile::encodeName(m_words.path()));

        // Later tests rest on exactly these three codes: it_IT must be missing for the tests of
        // unserved languages to mean anything.
        QCOMPARE(Loader::openLoader()->languages(),
                 QStringList({QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("fr_FR")}));
    }

    void init()
    {
        // A named object, so that clear() and sync() work on the same QSettings and storage is
        // empty by the time restore() reads it.
        QSettings stored = storage();
        stored.clear();
        stored.sync();
        store()->restore();
        // Tests that check modified() need to start from false, whatever the previous test left
        // unsaved.
        store()->setModified(false);
        // Without this, a Speller could be given a dictionary that was built under the settings of
        // an earlier test.
        Loader::openLoader()->clearSpellerCache();
    }

    // With no dictionary, queries answer as if each word were right, so a caller marks nothing,
    // and operations that would store a word report false.
    void invalidSpellerGivesNeutralAnswers()
    {
        // The signal comes while the Speller is being constructed, so the spy has to exist before
        // it.
        QSignalSpy failed(Loader::openLoader(), &Loader::loadingDictionaryFailed);
        // Qt Test fails the test if this exact message does not arrive, so the warning is checked
        // here as well as silenced.
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"it_IT\"");
        Speller speller(QStringLiteral("it_IT"));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("it_IT"));

        QVERIFY(!speller.isValid());
        QCOMPARE(speller.language(), QString());
        QVERIFY(speller.isCorrect(QStringLiteral("helo")));
        QVERIFY(!speller.isMisspelled(QStringLiteral("helo")));
        QCOMPARE(speller.suggest(QStringLiteral("helo")), QStringList());
        // Starts with an entry so that a list left alone can be told from one that was emptied.
        QStringList suggestions {QStringLiteral("untouched")};
        QVERIFY(speller.checkAndSuggest(QStringLiteral("helo"), suggestions));
        QCOMPARE(suggestions, QStringList({QStringLiteral("untouched")}));
        QVERIFY(!speller.storeReplacement(QStringLiteral("helo"), QStringLiteral("hello")));
        QVERIFY(!speller.addToPersonal(QStringLiteral("helo")));
        QVERIFY(!speller.addToSession(QStringLiteral("helo")));
    }

    void emptyLanguageIsTheDefault_data()
    {
        QTest::addColumn<QString>("defaultLanguage");
        QTest::addColumn<QString>("served");

        QTest::newRow("served default") << "de_DE"
                                        << "de_DE";
        // The stored default it_IT has no dictionary, so a Speller asked for the empty language
        // ends up valid with en_US instead of invalid.
        QTest::newRow("default not served: en_US") << "it_IT"
                                                   << "en_US";
        QTest::newRow("C: en_US") << "C"
                                  << "en_US";
    }

    void emptyLanguageIsTheDefault()
    {
        QFETCH(QString, defaultLanguage);
        QFETCH(QString, served);

        storeDefaultLanguage(defaultLanguage);
        // Braces are needed: with parentheses, the line would declare a function named speller.
        // The empty string asks for the default language, and language() then reports the code
        // that serves it, not the empty request.
        const Speller speller {QString()};
        QVERIFY(speller.isValid());
        QCOMPARE(speller.language(), served);
    }

    void copies_data()
    {
        QTest::addColumn<bool>("assign");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("language"); // empty: invalid

        // Three requests, each tried by copy construction and by assignment, give six rows.
        for (const bool assign : {false, true}) {
            const char *how = assign ? "assigned" : "copied";
            QTest::addRow("%s: explicit code", how) << assign << "fr_FR"
                                                    << "fr_FR";
            QTest::addRow("%s: default language, the served code", how) << assign << ""
                                                                        << "de_DE";
            QTest::addRow("%s: unserved code stays invalid", how) << assign << "it_IT"
                                                                  << "";
        }
    }

    void copies()
    {
        QFETCH(bool, assign);
        QFETCH(QString, requested);
        QFETCH(QString, language);

        storeDefaultLanguage(QStringLiteral("de_DE"));
        // Only the unserved row warns, and it does so when the original is constructed, so the
        // message is announced before that line.
        if (language.isEmpty())
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("No language dictionaries for the language: \"%1\"").arg(requested)));
        const Speller original(requested);
        // Created after the original, so the failure of the original itself is not counted. The
        // final count of 0 then shows that copying does not try to load the dictionary again.
        QSignalSpy failed(Loader::openLoader(), &Loader::loadingDictionaryFailed);

        // Starts out valid and in another language, so an assignment that changed nothing would
        // show up as en_US.
        Speller target(QStringLiteral("en_US"));
        if (assign)
            target = original;
        const Speller copy = assign ? target : Speller(original);

        // A copy of an invalid Speller must not become a speller for the
        // default language that flags every word of another one.
        QCOMPARE(copy.isValid(), !language.isEmpty());
        QCOMPARE(copy.language(), language);
        // The word is in none of the lists: a valid copy must flag it, and an invalid copy must
        // not.
        QCOMPARE(copy.isMisspelled(QStringLiteral("xqzv")), !language.isEmpty());
        QCOMPARE(failed.count(), 0);
    }

    void wordOperationsReachTheBackend()
    {
        Speller speller(QStringLiteral("en_US"));
        QVERIFY(speller.isCorrect(QStringLiteral("hello")));
        QVERIFY(speller.isMisspelled(QStringLiteral("helo")));
        QCOMPARE(speller.suggest(QStringLiteral("teh")), QStringList({QStringLiteral("the"), QStringLiteral("tea")}));

        // The old entry shows that suggestions for a wrong word replace the list instead of being
        // appended to it.
        QStringList suggestions {QStringLiteral("earlier")};
        QVERIFY(!speller.checkAndSuggest(QStringLiteral("wrold"), suggestions));
        QCOMPARE(suggestions, QStringList({QStringLiteral("world")}));
        // A correct word leaves the list as it was, so it still holds the result of the previous
        // call.
        QVERIFY(speller.checkAndSuggest(QStringLiteral("world"), suggestions));
        QCOMPARE(suggestions, QStringList({QStringLiteral("world")}));

        // Before this call the suggestions for "teh" began with "the"; a stored replacement goes
        // ahead of those from the backend.
        QVERIFY(speller.storeReplacement(QStringLiteral("teh"), QStringLiteral("then")));
        QCOMPARE(speller.suggest(QStringLiteral("teh")).first(), QStringLiteral("then"));

        QVERIFY(speller.addToSession(QStringLiteral("Lexornish")));
        QVERIFY(speller.addToPersonal(QStringLiteral("Orvelish")));
        QVERIFY(speller.isCorrect(QStringLiteral("Lexornish")));
        QVERIFY(speller.isCorrect(QStringLiteral("Orvelish")));

        // restore() builds a new dictionary that keeps both kinds of added
        // words, and what storage says now applies.
        const QSharedPointer<SpellerPlugin> before = Loader::openLoader()->cachedSpeller(QStringLiteral("en_US"));
        // Written straight to storage, past the settings in memory, so only restore() can make
        // testAttribute() answer false.
        storage().setValue(QStringLiteral("checkUppercase"), false);
        speller.restore();
        QVERIFY(!speller.testAttribute(Speller::CheckUppercase));
        QVERIFY(Loader::openLoader()->cachedSpeller(QStringLiteral("en_US")) != before);
        QVERIFY(speller.isCorrect(QStringLiteral("Lexornish")));
        QVERIFY(speller.isCorrect(QStringLiteral("Orvelish")));
    }

    // A word added through one Speller is known at once to another of the same language, while the
    // French dictionary stays unaffected.
    void spellersOfOneLanguageShareTheDictionary()
    {
        Speller first(QStringLiteral("de_DE"));
        const Speller second(QStringLiteral("de_DE"));
        const Speller other(QStringLiteral("fr_FR"));
        QVERIFY(first.addToSession(QStringLiteral("Lexornwort")));
        QVERIFY(second.isCorrect(QStringLiteral("Lexornwort")));
        QVERIFY(other.isMisspelled(QStringLiteral("Lexornwort")));
    }

    // "Ignore All" in the dialog and "Ignore" in a highlighter reach each
    // other whichever code their Spellers asked for, as long as one
    // dictionary code serves both.
    void wordsReachEveryCodeOfTheirDictionary_data()
    {
        QTest::addColumn<QString>("adding");
        QTest::addColumn<QString>("asking");
        QTest::addColumn<QString>("word");

        // Each row has its own word. Added words can outlive a cleared cache, as the end of the
        // test shows, so a shared word could let one row pass on the work of another.
        QTest::newRow("default language, then its code") << ""
                                                         << "en_US"
                                                         << "zorpdef";
        QTest::newRow("code, then the default language") << "en_US"
                                                         << ""
                                                         << "zorpcode";
        QTest::newRow("C, then the code it falls back to") << "C"
                                                           << "en_US"
                                                           << "zorpc";
        QTest::newRow("default language, then C") << ""
                                                  << "C"
                                                  << "zorpdefc";
    }

    void wordsReachEveryCodeOfTheirDictionary()
    {
        QFETCH(QString, adding);
        QFETCH(QString, asking);
        QFETCH(QString, word);
        // Makes the empty code and en_US lead to the same dictionary code; "C" falls back to en_US
        // as well.
        storeDefaultLanguage(QStringLiteral("en_US"));
        const QString personal = word + QStringLiteral("personal");

        // Both Spellers exist before any word is added, so the word has to reach a dictionary that
        // is already in use.
        Speller adder(adding);
        const Speller asker(asking);
        QCOMPARE(adder.language(), asker.language());
        // The cache keeps a separate dictionary for each code asked for, even though language() is
        // the same for both. Words therefore have to be passed between the two objects; sharing
        // one object cannot explain the result.
        QVERIFY(Loader::openLoader()->cachedSpeller(adding) != Loader::openLoader()->cachedSpeller(asking));
        QVERIFY(adder.addToSession(word));
        QVERIFY(adder.addToPersonal(personal));
        QVERIFY(asker.isCorrect(word));
        QVERIFY(asker.isCorrect(personal));
        QVERIFY(Speller(asking).isCorrect(word));
        QVERIFY(Speller(QStringLiteral("de_DE")).isMisspelled(word));

        // And back the other way, also to a dictionary made afterwards.
        Speller(asking).addToSession(word + QStringLiteral("back"));
        QVERIFY(adder.isCorrect(word + QStringLiteral("back")));
        // Forces the next Speller to get a new dictionary, which must start with the words added
        // from either side.
        Loader::openLoader()->clearSpellerCache();
        QVERIFY(Speller(adding).isCorrect(word + QStringLiteral("back")));
        QVERIFY(Speller(adding).isCorrect(word));
    }

    void attributesSavedAtOnce_data()
    {
        // The attribute travels as an int, a type that test data columns accept without
        // registration, and is cast back in the test.
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("key");

        QTest::newRow("upper case") << int(Speller::CheckUppercase) << "checkUppercase";
        QTest::newRow("run-together") << int(Speller::SkipRunTogether) << "skipRunTogether";
        QTest::newRow("autodetection") << int(Speller::AutodetectLanguage) << "autodetectLanguage";
    }

    void attributesSavedAtOnce()
    {
        QFETCH(int, attribute);
        QFETCH(QString, key);
        const auto attr = Speller::Attribute(attribute);

        Speller speller(QStringLiteral("en_US"));
        // A second Speller in another language shows that attributes belong to the shared settings
        // and not to one Speller or one language.
        const Speller other(QStringLiteral("de_DE"));
        // Storage was emptied by init(), so this also checks that the three attributes are on by
        // default.
        QVERIFY(other.testAttribute(attr));
        speller.setAttribute(attr, false);
        QVERIFY(!other.testAttribute(attr));
        QCOMPARE(storage().value(key), QVariant(false));
        // Nothing is left unsaved, because setAttribute() has already written the change.
        QVERIFY(!store()->modified());

        speller.setAttribute(attr, true);
        QVERIFY(other.testAttribute(attr));
        QCOMPARE(storage().value(key), QVariant(true));
    }

    void undefinedAttributeOnlySaves()
    {
        Speller speller(QStringLiteral("en_US"));
        // Leaves one unsaved change behind. Setting the undefined attribute alters none of the
        // three real ones, but it still saves, and this list arriving in storage is the proof.
        QVERIFY(store()->setPreferredLanguages({QStringLiteral("fr_FR")}));
        const auto undefined = Speller::Attribute(7);
        speller.setAttribute(undefined, false);
        QVERIFY(!speller.testAttribute(undefined));
        QVERIFY(speller.testAttribute(Speller::CheckUppercase));
        QVERIFY(speller.testAttribute(Speller::SkipRunTogether));
        QVERIFY(speller.testAttribute(Speller::AutodetectLanguage));
        QCOMPARE(storage().value(QStringLiteral("preferredLanguages")).toStringList(),
                 QStringList({QStringLiteral("fr_FR")}));
        QVERIFY(!store()->modified());
    }

    void defaultsSavedAtOnceWhenAccepted()
    {
        Speller speller(QStringLiteral("en_US"));
        speller.setDefaultLanguage(QStringLiteral("fr_FR"));
        speller.setDefaultClient(QStringLiteral("Test"));
        QCOMPARE(speller.defaultLanguage(), QStringLiteral("fr_FR"));
        QCOMPARE(speller.defaultClient(), QStringLiteral("Test"));
        QCOMPARE(storage().value(QStringLiteral("defaultLanguage")).toString(), QStringLiteral("fr_FR"));
        QCOMPARE(storage().value(QStringLiteral("defaultClient")).toString(), QStringLiteral("Test"));

        // Refused values save nothing, not even other pending changes.
        QVERIFY(store()->setCheckUppercase(false));
        speller.setDefaultLanguage(QStringLiteral("it_IT"));
        speller.setDefaultClient(QStringLiteral("Nope"));
        QCOMPARE(speller.defaultLanguage(), QStringLiteral("fr_FR"));
        QCOMPARE(speller.defaultClient(), QStringLiteral("Test"));
        // The fallback true covers a key that was never written, so only a stored false makes this
        // fail. The change itself is still pending, hence modified() below.
        QCOMPARE(storage().value(QStringLiteral("checkUppercase"), true), QVariant(true));
        QVERIFY(store()->modified());
    }

    // A Speller notices an accepted change at its next word operation and
    // rebuilds its dictionary.
    void changeRebuildsAtTheNextWordOperation_data()
    {
        QTest::addColumn<bool>("saveInBetween");
        QTest::newRow("unsaved change") << false;
        QTest::newRow("change saved before the word operation") << true;
    }

    void changeRebuildsAtTheNextWordOperation()
    {
        QFETCH(bool, saveInBetween);

        Loader *loader = Loader::openLoader();
        const QString english = QStringLiteral("en_US");
        const Speller speller(english);
        const QSharedPointer<SpellerPlugin> before = loader->cachedSpeller(english);

        // Setting the value it already has is refused with false and counts as no change, so the
        // next word operation must keep the same dictionary.
        QVERIFY(!store()->setCheckUppercase(store()->checkUppercase()));
        QVERIFY(speller.isMisspelled(QStringLiteral("helo")));
        QCOMPARE(loader->cachedSpeller(english), before);

        QVERIFY(store()->setCheckUppercase(!store()->checkUppercase()));
        // Saving clears the unsaved state before the Speller looks. The row with true shows that
        // noticing a change does not depend on modified().
        if (saveInBetween)
            store()->save();
        QVERIFY(speller.isMisspelled(QStringLiteral("helo")));
        // Read only after a word operation, since the change alone does not replace the
        // dictionary.
        const QSharedPointer<SpellerPlugin> rebuilt = loader->cachedSpeller(english);
        QVERIFY(rebuilt != before);
        // Unsaved changes still show as unsaved after the rebuild.
        QCOMPARE(store()->modified(), !saveInBetween);

        // Only the first word operation after the change rebuilds.
        QVERIFY(speller.isMisspelled(QStringLiteral("helo")));
        QCOMPARE(loader->cachedSpeller(english), rebuilt);
    }

    // The dialog's "Ignore All" rests on session words: no saved change may
    // take them away.
    void sessionWordsSurviveRebuilds_data()
    {
        QTest::addColumn<QString>("change");

        QTest::newRow("upper-case attribute") << "CheckUppercase";
        QTest::newRow("run-together attribute") << "SkipRunTogether";
        QTest::newRow("autodetection attribute") << "AutodetectLanguage";
        QTest::newRow("default client") << "defaultClient";
        QTest::newRow("default language") << "defaultLanguage";
        // Goes straight to the settings, so unlike the rows that use a Speller setter, nothing is
        // saved before the dictionary is rebuilt.
        QTest::newRow("unsaved option in the store") << "store";
        QTest::newRow("restore") << "restore";
    }

    void sessionWordsSurviveRebuilds()
    {
        QFETCH(QString, change);

        Loader *loader = Loader::openLoader();
        const QString english = QStringLiteral("en_US");
        Speller speller(english);
        // Stays idle while the other Speller makes the change, so it keeps the dictionary from
        // before the rebuild.
        Speller holder(english);
        QVERIFY(speller.addToSession(QStringLiteral("zorp")));
        const QSharedPointer<SpellerPlugin> before = loader->cachedSpeller(english);

        if (change == QLatin1String("defaultClient"))
            speller.setDefaultClient(QStringLiteral("Test"));
        else if (change == QLatin1String("defaultLanguage"))
            speller.setDefaultLanguage(QStringLiteral("fr_FR"));
        else if (change == QLatin1String("store"))
            QVERIFY(store()->setSkipRunTogether(!store()->skipRunTogether()));
        else if (change == QLatin1String("restore"))
            speller.restore();
        else if (change == QLatin1String("CheckUppercase"))
            speller.setAttribute(Speller::CheckUppercase, false);
        else if (change == QLatin1String("SkipRunTogether"))
            speller.setAttribute(Speller::SkipRunTogether, false);
        else
            speller.setAttribute(Speller::AutodetectLanguage, false);

        // This word operation triggers the rebuild, so it has to come before the cache is compared
        // with the old pointer.
        QVERIFY(speller.isCorrect(QStringLiteral("zorp")));
        QVERIFY(loader->cachedSpeller(english) != before);
        QVERIFY(Speller(english).isCorrect(QStringLiteral("zorp")));
        // Asks through a copy, so that holder itself runs no word operation and still has the
        // replaced dictionary for the step below.
        QVERIFY(Speller(holder).isCorrect(QStringLiteral("zorp")));
        QVERIFY(Speller(QStringLiteral("de_DE")).isMisspelled(QStringLiteral("zorp")));

        // A Speller still holding the replaced dictionary adds to the new one too.
        QVERIFY(holder.addToSession(QStringLiteral("blorp")));
        QVERIFY(holder.isCorrect(QStringLiteral("blorp")));
        QVERIFY(Speller(english).isCorrect(QStringLiteral("blorp")));
    }

    void sessionWordsStayWithTheirLanguage()
    {
        // The default language's words are not handed to the dictionary of
        // the next default language, but come back with their own.
        storeDefaultLanguage(QStringLiteral("en_US"));
        // Created with the empty language, so it follows the default: language() moves from en_US
        // to de_DE and back while the object stays the same.
        Speller speller {QString()};
        QVERIFY(speller.addToSession(QStringLiteral("zorp")));

        speller.setDefaultLanguage(QStringLiteral("de_DE"));
        QCOMPARE(speller.language(), QStringLiteral("de_DE"));
        QVERIFY(speller.isMisspelled(QStringLiteral("zorp")));

        speller.setDefaultLanguage(QStringLiteral("en_US"));
        QCOMPARE(speller.language(), QStringLiteral("en_US"));
        QVERIFY(speller.isCorrect(QStringLiteral("zorp")));
    }

    void isValidDoesNotLookForChanges()
    {
        // Without its word list the backend makes no French dictionary.
        const QString french = m_words.filePath(QStringLiteral("fr_FR.words"));
        const QString aside = m_words.filePath(QStringLiteral("fr_FR.aside"));
        // The list is missing only while the Speller is constructed. That makes the Speller
        // invalid although a French dictionary could be built from then on.
        QVERIFY(QFile::rename(french, aside));
        const Speller speller(QStringLiteral("fr_FR"));
        QVERIFY(QFile::rename(aside, french));
        QVERIFY(!speller.isValid());
        // No setting has changed yet, so this word operation does not try again, and the invalid
        // Speller gives its neutral answer.
        QVERIFY(!speller.isMisspelled(QStringLiteral("bonjuor")));

        QVERIFY(store()->setAutodetectLanguage(!store()->autodetectLanguage()));
        // The change has been accepted, but isValid() reports only what the Speller holds now. The
        // word operation on the next line is what builds the dictionary and turns the answer to
        // true.
        QVERIFY(!speller.isValid());
        QVERIFY(speller.isMisspelled(QStringLiteral("bonjuor")));
        QVERIFY(speller.isValid());
        QCOMPARE(speller.language(), QStringLiteral("fr_FR"));
    }

    // A caller that saves only when there is something to save must not
    // lose a change because a word was checked in between.
    void changeCheckedThenSavedIsStored_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("option") << "checkUppercase" << QVariant(false);
        QTest::newRow("preferred languages") << "preferredLanguages" << QVariant(QStringList {QStringLiteral("de_DE")});
        // The storage key carries the language code, so it matches only because the test makes
        // en_US the default before setting the current ignore list.
        QTest::newRow("ignore list") << "ignore_en_US"
                                     << QVariant(QStringList {QStringLiteral("Lexorn"), QStringLiteral("zorp")});
        QTest::newRow("default client") << "defaultClient" << QVariant(QStringLiteral("Test"));
    }

    void changeCheckedThenSavedIsStored()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);

        storeDefaultLanguage(QStringLiteral("en_US"));
        SettingsImpl *settings = store();
        if (key == QLatin1String("checkUppercase"))
            QVERIFY(settings->setCheckUppercase(value.toBool()));
        else if (key == QLatin1String("preferredLanguages"))
            QVERIFY(settings->setPreferredLanguages(value.toStringList()));
        else if (key == QLatin1String("defaultClient"))
            QVERIFY(settings->setDefaultClient(value.toString()));
        else
            QVERIFY(settings->setCurrentIgnoreList(value.toStringList()));

        const Speller speller(QStringLiteral("en_US"));
        // Rebuilds the dictionary while the change is still unsaved. If that reset modified(), the
        // save below would be skipped and the value would never reach storage.
        QVERIFY(speller.isMisspelled(QStringLiteral("helo")));
        if (settings->modified())
            settings->save();

        QCOMPARE(storage().value(key), value);
    }

    void dictionaryMaps()
    {
        const Speller speller(QStringLiteral("en_US"));
        QCOMPARE(speller.availableBackends(), QStringList({QStringLiteral("Test")}));
        QCOMPARE(speller.availableLanguages(),
                 QStringList({QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("fr_FR")}));
        // The names follow the order of the codes above and are not sorted themselves, so
        // "Deutsch" comes before "American English".
        QCOMPARE(
            speller.availableLanguageNames(),
            QStringList({QStringLiteral("Deutsch (Deutschland)"), QStringLiteral("American English (United States)"),
                         QStringLiteral("français (France)")}));

        const QMap<QString, QString> available {
            {QStringLiteral("American English (United States)"), QStringLiteral("en_US")},
            {QStringLiteral("Deutsch (Deutschland)"), QStringLiteral("de_DE")},
            {QStringLiteral("français (France)"), QStringLiteral("fr_FR")},
        };
        QCOMPARE(speller.availableDictionaries(), available);

        // Preferred codes need no backend; of two codes with one name the later wins.
        QVERIFY(store()->setPreferredLanguages(
            {QStringLiteral("it_IT"), QStringLiteral("de_DE"), QStringLiteral("de"), QStringLiteral("fr_FR")}));
        // Four codes give three entries: de_DE and de are both named "Deutsch (Deutschland)", and
        // de comes later in the list. it_IT is present although no backend serves it.
        const QMap<QString, QString> preferred {
            {QStringLiteral("italiano (Italia)"), QStringLiteral("it_IT")},
            {QStringLiteral("Deutsch (Deutschland)"), QStringLiteral("de")},
            {QStringLiteral("français (France)"), QStringLiteral("fr_FR")},
        };
        QCOMPARE(speller.preferredDictionaries(), preferred);
    }

private:
    // Deletes the folder when the test object is destroyed, so the lists stay in place for as long
    // as tests can build dictionaries from them.
    QTemporaryDir m_words;
};

LEXORN_TEST_MAIN(tst_Speller)

#include "tst_speller.moc"
