/*
 * Runs CombiningDictionary over two small in-memory engines whose words, suggestions and call
 * counts the tests control. Before each test row, init() makes both engines, the store and the
 * dictionary anew; the checking engine is passed in ready, the other one only through an opener
 * that counts its calls. The tests then read these counters to see which engines an answer needed.
 * The store's folder lasts for the whole run, so words and replacements written by one test are
 * still on disk for the next. Order matters for that reason: the replacement for "hosue" is stored
 * in the last test, after those that expect its ordinary suggestions.
 */
#include "combiningdictionary.h"

#include "personalstore.h"
#include "spellingengine.h"

#include <lexorntest.h>

#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSet>

using Lexorn::CombiningDictionary;
using Lexorn::PersonalStore;
using Lexorn::SpellingEngine;

Q_LOGGING_CATEGORY(TEST_LOG, "tavik.lexorn.test", QtInfoMsg)

namespace {

// An engine over a few words, with the suggestions it is given.
class WordListEngine : public SpellingEngine
{
public:
    // The suggestions are fixed and independent of the words, so an engine can suggest a word it
    // would not accept itself.
    WordListEngine(const QStringList &words, const QHash<QString, QStringList> &suggestions)
        : m_words(words.cbegin(), words.cend())
        , m_suggestions(suggestions)
    {
    }

    // An exact, case-sensitive lookup: "House" is unknown to an engine holding "house". Any
    // leniency about case seen in a test therefore comes from the dictionary.
    bool spell(const QString &word) const override
    {
        return m_words.contains(word);
    }
    QStringList suggest(const QString &word) const override
    {
        // Counted before the lookup, so a call that yields nothing counts too. The counter is
        // mutable because suggest() is const.
        ++suggestCalls;
        return m_suggestions.value(word);
    }

    mutable int suggestCalls = 0;

private:
    QSet<QString> m_words;
    QHash<QString, QStringList> m_suggestions;
};

QStringList words(const char *list)
{
    // Empty parts are dropped, so an empty string gives an empty list and not a list with one
    // empty word.
    return QString::fromUtf8(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

class tst_CombiningDictionary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void checksWithTheFirstEngineOnly_data();
    void checksWithTheFirstEngineOnly();
    void cheapSourcesFirst_data();
    void cheapSourcesFirst();
    void opensTheOtherEnginesWhenASuggestionFirstNeedsThem();
    void remembersSuggestionsButNotTheStoredReplacement();
    void uncheckableWordsReachNoEngine_data();
    void uncheckableWordsReachNoEngine();
    void listsGoToTheStore();

private:
    CombiningDictionary *dictionary();
    CombiningDictionary::EngineOpener openOther();

    // Shared by all tests of the run, unlike the members below, which init() replaces.
    QTemporaryDir m_folder;
    QSharedPointer<WordListEngine> m_checking;
    QSharedPointer<WordListEngine> m_other;
    int m_otherOpenings = 0;
    QSharedPointer<PersonalStore> m_store;
    QScopedPointer<CombiningDictionary> m_dictionary;
};

void tst_CombiningDictionary::init()
{
    // The checking engine knows few words; the English frequency list that
    // comes with the code holds "house", "hose" and "the".
    m_checking.reset(new WordListEngine(words("house,the,hose,househusbands"),
                                        {{QStringLiteral("hosue"), words("hose,house")},
                                         {QStringLiteral("hoseuhusbnads"), words("househusbands")}}));
    // This engine accepts "hosue", and "colour" is missing from the checking engine. The two
    // disagree on purpose, so a test can tell whose opinion was used.
    m_other.reset(new WordListEngine(
        words("house,the,colour,hosue"),
        {{QStringLiteral("hosue"), words("house,horse")}, {QStringLiteral("xolour"), words("colour")}}));
    m_store.reset(new PersonalStore(m_folder.path(), QStringLiteral("en_US"), TEST_LOG));
    m_otherOpenings = 0;
    // The opener is only handed over here, so the count of openings is still 0 when a test starts.
    m_dictionary.reset(new CombiningDictionary(QStringLiteral("en_US"), m_checking, {openOther()}, m_store));
}

CombiningDictionary::EngineOpener tst_CombiningDictionary::openOther()
{
    // m_other is looked up when the opener runs, and the same object is returned each time, so its
    // counter shows the calls the dictionary makes.
    return [this] {
        ++m_otherOpenings;
        return QSharedPointer<SpellingEngine>(m_other);
    };
}

CombiningDictionary *tst_CombiningDictionary::dictionary()
{
    return m_dictionary.data();
}

void tst_CombiningDictionary::checksWithTheFirstEngineOnly_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");
    QTest::newRow("known to both") << QStringLiteral("house") << true;
    QTest::newRow("known to the checking engine") << QStringLiteral("hose") << true;
    // The other engine has this word and the result is still false: it may contribute suggestions
    // but has no say in what is correct.
    QTest::newRow("known to the other engine only") << QStringLiteral("colour") << false;
    QTest::newRow("unknown") << QStringLiteral("xqzv") << false;
    // An empty word counts as correct, so nothing is reported as misspelled where there is no
    // text.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("too long") << QString(101, QLatin1Char('h')) << false;
}

void tst_CombiningDictionary::checksWithTheFirstEngineOnly()
{
    QFETCH(QString, word);
    QFETCH(bool, correct);
    QCOMPARE(dictionary()->isCorrect(word), correct);
    QCOMPARE(dictionary()->isMisspelled(word), !correct);
    QCOMPARE(dictionary()->language(), QStringLiteral("en_US"));
}

void tst_CombiningDictionary::cheapSourcesFirst_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("otherCalls");
    QTest::addColumn<int>("checkingCalls");

    // Neither engine has a suggestion for "teh", so "the" can only come from the frequency list,
    // and both counters must stay at 0.
    QTest::newRow("a frequent word the checking engine knows, clearly the nearest")
        << QStringLiteral("teh") << words("the") << 0 << 0;
    QTest::newRow("capitalised") << QStringLiteral("Teh") << words("The") << 0 << 0;
    // "house" and "hose" are both close to "hosue". The other engine offers "house,horse", which
    // settles the order; "hose" follows from the frequency list, because the checking engine is
    // not asked. "horse" is kept although neither engine has it as a word.
    QTest::newRow("frequent words near alike: the other engine decides")
        << QStringLiteral("hosue") << words("house,horse,hose") << 1 << 0;
    // "colour" is suggested although the checking engine does not know it, so an engine's
    // suggestions are not held back for that.
    QTest::newRow("only the other engine has one, far off: the checking engine too")
        << QStringLiteral("xolour") << words("colour") << 1 << 1;
    QTest::newRow("only the checking engine's suggester knows it")
        << QStringLiteral("hoseuhusbnads") << words("househusbands") << 1 << 1;
    // Both engines must have been asked before the dictionary gives up with an empty list.
    QTest::newRow("nobody knows it") << QStringLiteral("qqqqzz") << QStringList() << 1 << 1;
}

void tst_CombiningDictionary::cheapSourcesFirst()
{
    QFETCH(QString, word);
    QFETCH(QStringList, expected);
    QFETCH(int, otherCalls);
    QFETCH(int, checkingCalls);
    // The counters are compared after exactly one suggest() call, and init() has started them at
    // 0, so they show the cost of this word alone.
    QCOMPARE(dictionary()->suggest(word), expected);
    QCOMPARE(m_other->suggestCalls, otherCalls);
    QCOMPARE(m_checking->suggestCalls, checkingCalls);
}

void tst_CombiningDictionary::opensTheOtherEnginesWhenASuggestionFirstNeedsThem()
{
    QVERIFY(dictionary()->isCorrect(QStringLiteral("house")));
    QVERIFY(dictionary()->suggest(QString()).isEmpty());
    QCOMPARE(dictionary()->suggest(QStringLiteral("teh")), words("the"));
    // A check, an empty word and a misspelling solved by the frequency list must not pay for
    // opening another engine.
    QCOMPARE(m_otherOpenings, 0);
    QCOMPARE(dictionary()->suggest(QStringLiteral("xolour")), words("colour"));
    QCOMPARE(dictionary()->suggest(QStringLiteral("hoseuhusbnads")), words("househusbands"));
    // Two words needed the other engine, but it was opened once: the dictionary keeps it after the
    // first use.
    QCOMPARE(m_otherOpenings, 1);

    // An engine that cannot be opened leaves the others' suggestions.
    CombiningDictionary unopenable(QStringLiteral("en_US"), m_checking,
                                   {[] { return QSharedPointer<SpellingEngine>(); }}, m_store);
    // Compared with the row for "hosue" above, only "horse" is missing, as that came from the
    // engine that cannot be opened here.
    QCOMPARE(unopenable.suggest(QStringLiteral("hosue")), words("house,hose"));
    QCOMPARE(unopenable.suggest(QStringLiteral("hoseuhusbnads")), words("househusbands"));
}

void tst_CombiningDictionary::remembersSuggestionsButNotTheStoredReplacement()
{
    const QString word = QStringLiteral("hoseuhusbnads");
    QCOMPARE(dictionary()->suggest(word), words("househusbands"));
    QCOMPARE(dictionary()->suggest(word), words("househusbands"));
    // The second request for the same word was answered from memory, so each engine was asked
    // once.
    QCOMPARE(m_checking->suggestCalls, 1);
    QCOMPARE(m_other->suggestCalls, 1);

    QVERIFY(dictionary()->storeReplacement(word, QStringLiteral("husbands")));
    // The replacement must appear at once although suggestions for this word are already
    // remembered.
    QCOMPARE(dictionary()->suggest(word).value(0), QStringLiteral("husbands"));
    QVERIFY(dictionary()->suggest(QStringLiteral("xqzvw")).isEmpty());
    // The count rises from 1 to 2 through "xqzvw" alone, so the request after storing the
    // replacement was answered without asking the checking engine again.
    QCOMPARE(m_checking->suggestCalls, 2);
}

void tst_CombiningDictionary::uncheckableWordsReachNoEngine_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << QString();
    // One letter more than the longest word the dictionary passes on; the test of checking uses
    // the same length.
    QTest::newRow("101 letters") << QString(101, QLatin1Char('h'));
    QTest::newRow("NUL inside") << (QStringLiteral("ho") + QChar(0) + QStringLiteral("sue"));
    QTest::newRow("lone surrogate") << (QStringLiteral("ho") + QChar(0xD800) + QStringLiteral("sue"));
}

void tst_CombiningDictionary::uncheckableWordsReachNoEngine()
{
    QFETCH(QString, word);
    QVERIFY(dictionary()->suggest(word).isEmpty());
    QVERIFY(!dictionary()->addToSession(word));
    QVERIFY(!dictionary()->addToPersonal(word));
    // "house" is a fine replacement, so the refusal must come from the misspelled side of the
    // pair.
    QVERIFY(!dictionary()->storeReplacement(word, QStringLiteral("house")));
    QCOMPARE(m_checking->suggestCalls + m_other->suggestCalls, 0);
}

void tst_CombiningDictionary::listsGoToTheStore()
{
    QVERIFY(dictionary()->addToSession(QStringLiteral("sessionword")));
    QVERIFY(dictionary()->isCorrect(QStringLiteral("sessionword")));
    // A word added in lower case is accepted with a capital too, as at the start of a sentence.
    QVERIFY(dictionary()->isCorrect(QStringLiteral("Sessionword")));

    QVERIFY(dictionary()->addToPersonal(QStringLiteral("colour")));
    QVERIFY(dictionary()->isCorrect(QStringLiteral("colour")));
    // Looks into the store itself, since the check above would also pass if the dictionary merely
    // remembered the word.
    QVERIFY(m_store->words().contains(QStringLiteral("colour")));

    QVERIFY(dictionary()->storeReplacement(QStringLiteral("hosue"), QStringLiteral("horse")));
    QCOMPARE(m_store->replacement(QStringLiteral("hosue")), QStringLiteral("horse"));
    // The stored word comes first, followed by "house" and "hose". With both counters at 0 in the
    // next check, these two can only come from the frequency list.
    QCOMPARE(dictionary()->suggest(QStringLiteral("hosue")), words("horse,house,hose"));
    // It is enough: no engine is asked.
    QCOMPARE(m_other->suggestCalls + m_checking->suggestCalls, 0);

    // A new object of the same code sees the personal words, not the
    // session words.
    CombiningDictionary later(
        QStringLiteral("en_US"), m_checking, {openOther()},
        QSharedPointer<PersonalStore>::create(m_folder.path(), QStringLiteral("en_US"), TEST_LOG));
    // The checking engine lacks "colour", so this can only be true if the new store read the word
    // back from the folder.
    QVERIFY(later.isCorrect(QStringLiteral("colour")));
    QVERIFY(later.isMisspelled(QStringLiteral("sessionword")));
    // The replacement is read back as well; neither engine nor the frequency list puts "horse"
    // first.
    QCOMPARE(later.suggest(QStringLiteral("hosue")).value(0), QStringLiteral("horse"));
}

LEXORN_TEST_MAIN(tst_CombiningDictionary)
#include "tst_combiningdictionary.moc"
