/*
 * Checks that RememberingEngine answers as the engine beneath it while asking that engine as
 * seldom as it may. A counting engine stands below, and the tests keep a shared pointer to it:
 * they put questions to the wrapper and then read the counters, so an answer from memory shows as
 * a count that did not rise. Spelling answers are remembered within a limited capacity, while
 * suggestions and answers marked as not known are fetched again each time.
 */
#include "rememberingengine.h"

#include <lexorntest.h>

#include <QtCore/QSet>

using Lexorn::RememberingEngine;
using Lexorn::SpellingEngine;

namespace {

// An engine over a few words that counts what it is asked.
class CountingEngine : public SpellingEngine
{
public:
    explicit CountingEngine(const QStringList &words)
        : m_words(words.cbegin(), words.cend())
    {
    }

    bool spell(const QString &word) const override
    {
        ++spellCalls;
        // The flag speaks of the latest spell() call only, so it has to be read before the next
        // word is asked. The return value still comes from the word list, which lets an answer be
        // true and not known at once.
        m_known = !word.startsWith(QLatin1String("unanswered"));
        return m_words.contains(word);
    }
    bool lastAnswerKnown() const override
    {
        return m_known;
    }
    QStringList suggest(const QString &word) const override
    {
        ++suggestCalls;
        // The suggestion is built from the word itself, so the result shows that the right word
        // was passed down.
        return {word + QLatin1Char('s')};
    }

    mutable int spellCalls = 0;
    mutable int suggestCalls = 0;

private:
    QSet<QString> m_words;
    mutable bool m_known = true;
};

} // namespace

class tst_RememberingEngine : public QObject
{
    Q_OBJECT

private slots:
    void answersAsTheEngine_data();
    void answersAsTheEngine();
    void asksTheEngineOncePerWord();
    void forgetsWhatIsNotAskedAgain();
    void passesSuggestionsOn();
    void keepsNoAnswerGivenWithoutTheDictionary();
};

void tst_RememberingEngine::answersAsTheEngine_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");
    QTest::newRow("known") << QStringLiteral("house") << true;
    QTest::newRow("unknown") << QStringLiteral("hosue") << false;
    QTest::newRow("case differs: another word") << QStringLiteral("House") << false;
}

void tst_RememberingEngine::answersAsTheEngine()
{
    QFETCH(QString, word);
    QFETCH(bool, correct);
    const QSharedPointer<CountingEngine> engine(new CountingEngine({QStringLiteral("house")}));
    const RememberingEngine remembering(engine);
    // The first call has to ask the engine and the second can be answered from memory; both must
    // give the same result, for wrong words too.
    QCOMPARE(remembering.spell(word), correct);
    QCOMPARE(remembering.spell(word), correct);
}

void tst_RememberingEngine::asksTheEngineOncePerWord()
{
    const QSharedPointer<CountingEngine> engine(new CountingEngine({QStringLiteral("house")}));
    const RememberingEngine remembering(engine);
    for (int round = 0; round < 3; ++round) {
        QVERIFY(remembering.spell(QStringLiteral("house")));
        QVERIFY(!remembering.spell(QStringLiteral("hosue")));
    }
    // Three rounds of two words are six questions but two calls: "wrong" is remembered just as
    // "right" is.
    QCOMPARE(engine->spellCalls, 2);
}

void tst_RememberingEngine::forgetsWhatIsNotAskedAgain()
{
    const QSharedPointer<CountingEngine> engine(new CountingEngine({QStringLiteral("house")}));
    const RememberingEngine remembering(engine);
    const int capacity = RememberingEngine::capacity;
    QVERIFY(remembering.spell(QStringLiteral("house")));
    for (int i = 1; i < capacity; ++i)
        remembering.spell(QStringLiteral("w%1").arg(i));
    // "house" and "w1" up to "w(capacity - 1)" are exactly capacity different words, so each was
    // asked once and the generation is now full.
    QCOMPARE(engine->spellCalls, capacity);

    // A full generation gives way to a new one; a word asked again is still
    // known and moves to the new one.
    QVERIFY(!remembering.spell(QStringLiteral("overflow")));
    QVERIFY(remembering.spell(QStringLiteral("house")));
    // Only "overflow" reached the engine. "house" was answered from the old generation, and the
    // new one now holds these two words.
    QCOMPARE(engine->spellCalls, capacity + 1);

    // When the new one is full too, what only the old one held is forgotten.
    for (int i = 1; i < capacity - 1; ++i)
        remembering.spell(QStringLiteral("v%1").arg(i));
    // The capacity - 2 words of the loop fill the new generation beside "overflow" and "house", so
    // this word starts the next one.
    QVERIFY(!remembering.spell(QStringLiteral("next")));
    // The sum is (capacity + 1) + (capacity - 2) + 1 = 2 * capacity.
    QCOMPARE(engine->spellCalls, 2 * capacity);
    // "house" lived on because it had been asked again and so moved along. "w1" was held by the
    // first generation only and costs the one additional call.
    QVERIFY(remembering.spell(QStringLiteral("house")));
    QVERIFY(!remembering.spell(QStringLiteral("w1")));
    QCOMPARE(engine->spellCalls, 2 * capacity + 1);
}

void tst_RememberingEngine::passesSuggestionsOn()
{
    const QSharedPointer<CountingEngine> engine(new CountingEngine({}));
    const RememberingEngine remembering(engine);
    QCOMPARE(remembering.suggest(QStringLiteral("house")), QStringList {QStringLiteral("houses")});
    QCOMPARE(remembering.suggest(QStringLiteral("house")), QStringList {QStringLiteral("houses")});
    QCOMPARE(engine->suggestCalls, 2);
}

// An engine that took too long answers for now only: once it is done, the
// word is asked again.
void tst_RememberingEngine::keepsNoAnswerGivenWithoutTheDictionary()
{
    const QSharedPointer<CountingEngine> engine(new CountingEngine({QStringLiteral("unanswered")}));
    const RememberingEngine remembering(engine);
    QVERIFY(remembering.spell(QStringLiteral("unanswered")));
    QVERIFY(!remembering.lastAnswerKnown());
    QVERIFY(remembering.spell(QStringLiteral("unanswered")));
    // The same word was asked twice and reached the engine twice, since an answer that is not
    // known must not be kept.
    QCOMPARE(engine->spellCalls, 2);
    QVERIFY(!remembering.spell(QStringLiteral("house")));
    QVERIFY(remembering.lastAnswerKnown());
}

LEXORN_TEST_MAIN(tst_RememberingEngine)
#include "tst_rememberingengine.moc"
