/*
 * Checks how a LanguageFilter steps through the items of a wrapped tokenizer and picks a
 * dictionary language for the current one. Most tests store a default language, wrap a tokenizer
 * around short texts, call next() and then compare language(), which weighs the item's own words,
 * the language found before and the default. Others edit or swap the buffer, or copy a filter, and
 * check which state the copies share. The Loader and its settings are common to all tests, so
 * those that expect a certain language set the default first. One environment variable splits the
 * tests into two runs, with and without dictionaries, and each test skips itself in the run it
 * does not fit.
 */
#include "lexorntest.h"

#include <LexornCore/languagefilter.h>
#include <LexornCore/loader.h>
#include <LexornCore/sentencetokenizer.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornCore/wordtokenizer.h>

#include <QtCore/QSettings>

using namespace Lexorn;

namespace {

// Each text ends in a space so that texts can be joined with +. That space belongs to the
// sentence: later tests compare an item's view with the whole constant and use its size() as the
// start of the next sentence.
const QString english = QStringLiteral("The quick brown fox jumps over the lazy dog. ");
const QString german = QStringLiteral("Der Hund ist sehr schnell und springt über das Haus. ");
const QString french = QStringLiteral("Le chien est très rapide et saute sur la maison. ");
// No dictionary knows any of these words.
const QString unknown = QStringLiteral("Xyzzy qwrt plugh. ");

// The stored default language, also one that no dictionary serves. The
// dictionary cached for the default language is dropped, as a change through
// the store would drop it.
void setDefaultLanguage(const QString &code)
{
    // The order matters: restore() can only pick up the new code once it is in the store. The
    // final comparison shows that the settings report even an unserved code such as "xx_XX"
    // unchanged, so any fallback happens later.
    LexornTest::storedSettings().setValue(QStringLiteral("defaultLanguage"), code);
    Loader::openLoader()->settings()->restore();
    Loader::openLoader()->clearSpellerCache();
    QCOMPARE(Loader::openLoader()->settings()->defaultLanguage(), code);
}

// Counts its destructions, to show who deletes the wrapped tokenizer.
class CountingTokenizer : public SentenceTokenizer
{
public:
    CountingTokenizer(const QString &text, int *destroyed)
        : SentenceTokenizer(text)
        , m_destroyed(destroyed)
    {
    }
    ~CountingTokenizer() override
    {
        // Counts through a pointer because the tests read the number after the object is gone. The
        // int must therefore outlive every filter that shares this tokenizer.
        ++*m_destroyed;
    }

private:
    int *const m_destroyed;
};

} // namespace

class tst_LanguageFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sentenceLanguages_data();
    void sentenceLanguages();
    void hintOnlyFromAnAskedLanguage_data();
    void hintOnlyFromAnAskedLanguage();
    void hintSurvivesNewBuffer();
    void sessionWordsCountFromTheNextBuffer();
    void replaceIdentifiesTheEditedItemAgain();
    void wrapsAnyTokenizer();
    void copySharesTheWrappedTokenizer();
    void copyOutlivesAnEditedOriginal();
    void editThroughACopyKeepsTheItem_data();
    void editThroughACopyKeepsTheItem();
    void languageAfterNewBufferWithoutNext();
    void withoutDictionaries_data();
    void withoutDictionaries();

private:
    // Set once in initTestCase() and only read afterwards.
    bool m_withoutDictionaries = false;
};

void tst_LanguageFilter::initTestCase()
{
    // Only the presence of the variable counts; set to an empty value or to 0 it still selects the
    // run without dictionaries.
    m_withoutDictionaries = qEnvironmentVariableIsSet("LEXORN_LANGUAGEFILTER_NO_DICTIONARIES");
    // The comparison is exact, order included, so an additional installed dictionary fails it too.
    // A failure in initTestCase() keeps QTest from running the other tests, whose results depend
    // on exactly this set.
    const QStringList expected = m_withoutDictionaries
        ? QStringList()
        : QStringList {QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("fr_FR")};
    QCOMPARE(Loader::openLoader()->languages(), expected);
}

void tst_LanguageFilter::sentenceLanguages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("defaultLanguage");
    QTest::addColumn<QStringList>("languages");

    QTest::newRow("each sentence its own language")
        << english + german + french << QStringLiteral("fr_FR")
        << QStringList {QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("fr_FR")};
    // The default is French here so that a German answer can only come from the sentence before,
    // not from the default.
    QTest::newRow("unknown words take the previous sentence's language")
        << german + unknown + unknown << QStringLiteral("fr_FR")
        << QStringList {QStringLiteral("de_DE"), QStringLiteral("de_DE"), QStringLiteral("de_DE")};
    // The default differs from the German that follows, so the row also shows that a later
    // sentence has no influence on an earlier one.
    QTest::newRow("unknown first sentence takes the default language") << unknown
            + german << QStringLiteral("en_US") << QStringList {QStringLiteral("en_US"), QStringLiteral("de_DE")};
    QTest::newRow("no letters take the default language") << QStringLiteral("1234, 5678. ")
            + french << QStringLiteral("en_US") << QStringList {QStringLiteral("en_US"), QStringLiteral("fr_FR")};
    // "C" and unserved codes are no dictionary: a Speller falls back to en_US.
    QTest::newRow("unknown first sentence, default C: the dictionary a Speller uses")
        << unknown + german << QStringLiteral("C") << QStringList {QStringLiteral("en_US"), QStringLiteral("de_DE")};
    // Default "C" alone would lead to en_US, so fr_FR proves that the previous language goes
    // before the default.
    QTest::newRow("unknown sentence after a known one, default C: the previous language")
        << french + unknown << QStringLiteral("C") << QStringList {QStringLiteral("fr_FR"), QStringLiteral("fr_FR")};
    QTest::newRow("unserved default language: the dictionary a Speller uses")
        << unknown + QStringLiteral("42.") << QStringLiteral("xx_XX")
        << QStringList {QStringLiteral("en_US"), QStringLiteral("en_US")};
}

void tst_LanguageFilter::sentenceLanguages()
{
    if (m_withoutDictionaries)
        QSKIP("needs the test backend");
    QFETCH(QString, text);
    QFETCH(QString, defaultLanguage);
    QFETCH(QStringList, languages);

    setDefaultLanguage(defaultLanguage);
    LanguageFilter filter(new SentenceTokenizer(text));
    // A bare tokenizer over the same text, advanced in step with the filter, shows that wrapping
    // changes neither the position nor the extent of an item.
    SentenceTokenizer reference(text);
    QStringList found;
    while (filter.hasNext()) {
        const Token sentence = filter.next();
        const Token expected = reference.next();
        QCOMPARE(sentence.position, expected.position);
        QCOMPARE(sentence.view, expected.view);
        found << filter.language();
        // Holds for unknown words and bare digits as well, because they too are given a language
        // that has a dictionary.
        QVERIFY(filter.isSpellcheckable());
        // Asked again, the answer comes from the cache and stays the same.
        QCOMPARE(filter.language(), found.constLast());
    }
    // Comparing whole lists also catches a walk that ends too early or yields too many sentences.
    QCOMPARE(found, languages);
    QCOMPARE(filter.buffer(), text);
}

void tst_LanguageFilter::hintOnlyFromAnAskedLanguage_data()
{
    QTest::addColumn<bool>("askFirst");
    QTest::addColumn<QString>("secondLanguage");

    QTest::newRow("first asked: its language is the hint") << true << QStringLiteral("de_DE");
    QTest::newRow("first not asked: only the default remains") << false << QStringLiteral("en_US");
}

void tst_LanguageFilter::hintOnlyFromAnAskedLanguage()
{
    if (m_withoutDictionaries)
        QSKIP("needs the test backend");
    QFETCH(bool, askFirst);
    QFETCH(QString, secondLanguage);

    setDefaultLanguage(QStringLiteral("en_US"));
    LanguageFilter filter(new SentenceTokenizer(german + unknown));
    filter.next();
    // Identification happens in language(), not in next(). If the German sentence is passed over
    // without asking, nothing is remembered from it, and the unknown sentence falls to the en_US
    // default.
    if (askFirst)
        QCOMPARE(filter.language(), QStringLiteral("de_DE"));
    filter.next();
    QCOMPARE(filter.language(), secondLanguage);
}

void tst_LanguageFilter::hintSurvivesNewBuffer()
{
    if (m_withoutDictionaries)
        QSKIP("needs the test backend");
    setDefaultLanguage(QStringLiteral("en_US"));
    LanguageFilter filter(new SentenceTokenizer(french));
    filter.next();
    QCOMPARE(filter.language(), QStringLiteral("fr_FR"));

    // The new buffer restarts the walk but keeps the language found last. Without that hint the
    // unknown words would give the default, en_US.
    filter.setBuffer(unknown);
    QVERIFY(filter.hasNext());
    QCOMPARE(filter.next().view, unknown);
    QCOMPARE(filter.language(), QStringLiteral("fr_FR"));
}

void tst_LanguageFilter::sessionWordsCountFromTheNextBuffer()
{
    if (m_withoutDictionaries)
        QSKIP("needs the test backend");
    setDefaultLanguage(QStringLiteral("en_US"));
    // Words of no dictionary until the test adds them, repeated as lines of
    // a document recur.
    const QString line = QStringLiteral("Zorblax frimp quandle. ");
    // The same sentence twice, so the second item has exactly the text of the first, and an answer
    // remembered by text would show up.
    LanguageFilter filter(new SentenceTokenizer(line + line));
    filter.next();
    QCOMPARE(filter.language(), QStringLiteral("en_US"));
    filter.next();
    QCOMPARE(filter.language(), QStringLiteral("en_US"));

    // Inside this function "german" is this Speller and hides the text constant of the same name.
    Speller german(QStringLiteral("de_DE"));
    for (const QString &word : {QStringLiteral("Zorblax"), QStringLiteral("frimp"), QStringLiteral("quandle")})
        QVERIFY(german.addToSession(word));
    // The same lines in a new buffer are identified anew.
    filter.setBuffer(line + line);
    filter.next();
    // All three words are now known to de_DE, which outweighs both the default and the en_US found
    // in the old buffer.
    QCOMPARE(filter.language(), QStringLiteral("de_DE"));
    filter.next();
    QCOMPARE(filter.language(), QStringLiteral("de_DE"));
}

void tst_LanguageFilter::replaceIdentifiesTheEditedItemAgain()
{
    if (m_withoutDictionaries)
        QSKIP("needs the test backend");
    setDefaultLanguage(QStringLiteral("en_US"));
    LanguageFilter filter(new SentenceTokenizer(unknown + english));
    filter.next();
    QCOMPARE(filter.language(), QStringLiteral("en_US"));

    // "Xyzzy qwrt plugh" becomes German; the edited text is identified.
    const QString replacement = QStringLiteral("Das Haus ist hier und der Hund auch");
    // The 16 characters are "Xyzzy qwrt plugh" without the ". " after them, which stays in the
    // buffer and ends the edited sentence.
    filter.replace(0, 16, replacement);
    QCOMPARE(filter.language(), QStringLiteral("de_DE"));
    QCOMPARE(filter.buffer(), replacement + QStringLiteral(". ") + english);

    // A second edit of the same item: "Hund auch" becomes "Katze".
    filter.replace(26, 9, QStringLiteral("Katze"));
    QCOMPARE(filter.language(), QStringLiteral("de_DE"));
    // The item's text is now 26 + 5 = 31 characters long without its ". ", so this replaces all
    // its words. The English ones must win over the German just found.
    filter.replace(0, 31, QStringLiteral("The dog is here"));
    QCOMPARE(filter.language(), QStringLiteral("en_US"));

    // The walk goes on in the edited buffer.
    const Token next = filter.next();
    // "The dog is here" has 15 characters and the kept ". " adds 2, so the next sentence starts at
    // 17. The walk has to follow the length change of all three edits.
    QCOMPARE(next.position, 17);
    QCOMPARE(next.view, english);
    QCOMPARE(filter.language(), QStringLiteral("en_US"));
}

void tst_LanguageFilter::wrapsAnyTokenizer()
{
    if (m_withoutDictionaries)
        QSKIP("needs the test backend");
    setDefaultLanguage(QStringLiteral("de_DE"));
    LanguageFilter filter(new WordTokenizer(QStringLiteral("Hund, dog")));
    Token word = filter.next();
    QCOMPARE(word.view, QStringLiteral("Hund"));
    QCOMPARE(filter.language(), QStringLiteral("de_DE"));
    // One word the text's language does not know is no switch to another.
    word = filter.next();
    QCOMPARE(word.position, 6);
    QCOMPARE(filter.language(), QStringLiteral("de_DE"));
    QVERIFY(!filter.hasNext());
    // Calling next() past the end is allowed and returns a token with position -1.
    QCOMPARE(filter.next().position, -1);

    // A word on its own gets the full vote.
    LanguageFilter alone(new WordTokenizer(QStringLiteral("dog")));
    // The default is still de_DE, yet the only word of this buffer is enough to choose en_US,
    // unlike the same word after "Hund" above.
    alone.next();
    QCOMPARE(alone.language(), QStringLiteral("en_US"));
}

void tst_LanguageFilter::copySharesTheWrappedTokenizer()
{
    if (m_withoutDictionaries)
        QSKIP("needs the test backend");
    setDefaultLanguage(QStringLiteral("fr_FR"));
    int destroyed = 0;
    // Both filters live on the heap so that the test decides which one is deleted first.
    auto *original = new LanguageFilter(new CountingTokenizer(german + english + french, &destroyed));
    original->next();
    QCOMPARE(original->language(), QStringLiteral("de_DE"));

    auto *copy = new LanguageFilter(*original);
    // A copy takes over the current item, so language() answers without a next() of its own.
    QCOMPARE(copy->language(), QStringLiteral("de_DE"));
    delete original;
    QCOMPARE(destroyed, 0);

    // The copy goes on where the original left the shared walk.
    QCOMPARE(copy->next().view, english);
    QCOMPARE(copy->language(), QStringLiteral("en_US"));
    QCOMPARE(copy->next().view, french);
    QVERIFY(!copy->hasNext());

    // A short-lived third owner: its deletion must not take the tokenizer along while the copy
    // still uses it.
    delete new LanguageFilter(*copy);
    QCOMPARE(destroyed, 0);
    delete copy;
    // Exactly 1: the last owner deletes the tokenizer, and no one deletes it twice.
    QCOMPARE(destroyed, 1);
}

void tst_LanguageFilter::copyOutlivesAnEditedOriginal()
{
    if (m_withoutDictionaries)
        QSKIP("needs the test backend");
    setDefaultLanguage(QStringLiteral("en_US"));
    auto *original = new LanguageFilter(new SentenceTokenizer(unknown));
    original->next();
    // Only "Xyzzy" is replaced, giving "Der Hund ist hier qwrt plugh. ", in which four of six
    // words are German.
    original->replace(0, 5, QStringLiteral("Der Hund ist hier"));
    // The language was not asked since the edit, so the copy has to identify the text itself,
    // after the original is deleted. A mere view into the original's string would then be
    // dangling.
    LanguageFilter copy(*original);
    delete original;
    // The edited sentence text is the copy's too.
    QCOMPARE(copy.language(), QStringLiteral("de_DE"));
}

void tst_LanguageFilter::editThroughACopyKeepsTheItem_data()
{
    QTest::addColumn<bool>("newBuffer");
    QTest::newRow("replace through the copy") << false;
    QTest::newRow("new buffer through the copy") << true;
}

// An edit through one filter may free the shared buffer under the other's
// current item, which must still be readable.
void tst_LanguageFilter::editThroughACopyKeepsTheItem()
{
    if (m_withoutDictionaries)
        QSKIP("needs the test backend");
    QFETCH(bool, newBuffer);
    setDefaultLanguage(QStringLiteral("en_US"));
    LanguageFilter original(new SentenceTokenizer(english + german));
    original.next();
    // After an edit the wrapped buffer is no longer shared with the text the
    // segmentation started from, so the next item points into it alone.
    original.replace(0, 3, QStringLiteral("The"));
    // The edit put "The" in place of "The", so lengths are unchanged and this German sentence
    // starts at english.size(). Its language is not asked before the copy edits the buffer, so no
    // earlier answer can hide a lost item text.
    original.next();
    LanguageFilter copy(original);
    // Either way 100 French sentences, 4900 characters, come in, far more than the old text held.
    if (newBuffer)
        copy.setBuffer(french.repeated(100));
    else
        copy.replace(english.size(), german.size(), french.repeated(100));
    QCOMPARE(original.language(), QStringLiteral("de_DE"));
    // Positions count from the start of the buffer, not of the item. "Der" becomes "Das" in the
    // original's own item, which stays German although the copy has filled the shared buffer with
    // French.
    original.replace(english.size(), 3, QStringLiteral("Das"));
    QCOMPARE(original.language(), QStringLiteral("de_DE"));
    // The buffer belongs to the shared tokenizer, so both filters report the edits made through
    // either of them.
    QCOMPARE(copy.buffer(), original.buffer());
}

// Not meaningful, but the previous buffer is never read once it is gone.
void tst_LanguageFilter::languageAfterNewBufferWithoutNext()
{
    if (m_withoutDictionaries)
        QSKIP("needs the test backend");
    setDefaultLanguage(QStringLiteral("en_US"));
    LanguageFilter filter(new SentenceTokenizer(german.repeated(50)));
    // language() is left out on purpose here: with no answer stored for the German item, the call
    // after setBuffer() has to work one out.
    filter.next();
    filter.setBuffer(french);
    // Any served language will do; only after the following next() is the answer tied to the new
    // text.
    QVERIFY(Loader::openLoader()->languages().contains(filter.language()));
    filter.next();
    QCOMPARE(filter.language(), QStringLiteral("fr_FR"));
}

void tst_LanguageFilter::withoutDictionaries_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("words") << german;
    QTest::newRow("no letters") << QStringLiteral("1234.");
    QTest::newRow("empty buffer") << QString();
}

void tst_LanguageFilter::withoutDictionaries()
{
    if (!m_withoutDictionaries)
        QSKIP("runs as tst_languagefilter_nodictionaries, without any backend");
    QFETCH(QString, text);

    LanguageFilter filter(new SentenceTokenizer(text));
    // The loop tests at its end so that next() and language() run at least once, even for the
    // empty buffer.
    do {
        filter.next();
        // With no dictionary to fall back on, the language is empty whatever the text, and the
        // item is not spellcheckable.
        QCOMPARE(filter.language(), QString());
        QVERIFY(!filter.isSpellcheckable());
    } while (filter.hasNext());
}

LEXORN_TEST_MAIN(tst_LanguageFilter)

#include "tst_languagefilter.moc"
