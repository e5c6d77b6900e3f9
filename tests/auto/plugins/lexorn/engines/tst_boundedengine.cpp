/*
 * Checks that a wrapper around a spelling engine gives up on a call that runs too long, and what
 * it answers afterwards. A fake engine stalls on chosen words until the test releases it, and
 * records each call in a Calls object that the test reads from its own thread. A test sets up
 * Calls, hands the engine over, provokes an overrun, and then releases the stalled call so that
 * the worker thread can finish.
 */
#include "boundedengine.h"

#include <lexorntest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using Lexorn::BoundedEngine;
using Lexorn::EngineWorker;
using Lexorn::SpellingEngine;

namespace {

Q_LOGGING_CATEGORY(boundedLog, "tavik.lexorn.test.boundedengine")

// What the engine below was asked, on which thread, and whether it is gone.
struct Calls {
    // Guards slowReleased and lastThread; the two atomics are read without it.
    std::mutex mutex;
    std::condition_variable released;
    // Stays true once set, so a slow word asked after the release is answered at once.
    bool slowReleased = false;
    std::atomic<int> count {0};
    std::atomic<bool> deleted {false};
    std::thread::id lastThread;

    void release()
    {
        // The flag changes under the mutex, so a thread between testing it and going to sleep
        // cannot miss the wake-up.
        const std::lock_guard<std::mutex> lock(mutex);
        slowReleased = true;
        released.notify_all();
    }
};

// Knows "hello"; takes until released for any word starting with "slow",
// as a dictionary whose search never ends would.
class StallingEngine : public SpellingEngine
{
public:
    explicit StallingEngine(Calls &calls)
        : m_calls(calls)
    {
    }
    ~StallingEngine() override
    {
        m_calls.deleted = true;
    }

    bool spell(const QString &word) const override
    {
        answer(word);
        return word == QLatin1String("hello");
    }
    QStringList suggest(const QString &word) const override
    {
        answer(word);
        return {QStringLiteral("hello")};
    }

private:
    void answer(const QString &word) const
    {
        // Counted before the wait, so a call that stalls is already included.
        ++m_calls.count;
        std::unique_lock<std::mutex> lock(m_calls.mutex);
        m_calls.lastThread = std::this_thread::get_id();
        // Waiting gives the mutex up, so lastThread() and release() can still lock it while a call
        // is stuck here.
        if (word.startsWith(QLatin1String("slow")))
            m_calls.released.wait(lock, [this] { return m_calls.slowReleased; });
    }

    Calls &m_calls;
};

std::thread::id lastThread(Calls &calls)
{
    const std::lock_guard<std::mutex> lock(calls.mutex);
    return calls.lastThread;
}

} // namespace

class tst_BoundedEngine : public QObject
{
    Q_OBJECT

private slots:
    void answersAsTheEngine_data();
    void answersAsTheEngine();
    void overrunWordIsMisspelledAndTheEngineLeftAlone_data();
    void overrunWordIsMisspelledAndTheEngineLeftAlone();
    void engineOutlivesItsOverrunningCall();
};

void tst_BoundedEngine::answersAsTheEngine_data()
{
    QTest::addColumn<bool>("checksOnCaller");
    QTest::newRow("checks on the worker") << false;
    QTest::newRow("checks on the caller") << true;
}

void tst_BoundedEngine::answersAsTheEngine()
{
    QFETCH(bool, checksOnCaller);
    Calls calls;
    const BoundedEngine engine(QSharedPointer<SpellingEngine>(new StallingEngine(calls)), QStringLiteral("xx.aff"),
                               checksOnCaller, boundedLog);
    QVERIFY(engine.spell(QStringLiteral("hello")));
    QVERIFY(engine.lastAnswerKnown());
    // With checks on the caller the recorded thread must be this one, otherwise it must be another
    // one.
    QCOMPARE(lastThread(calls) == std::this_thread::get_id(), checksOnCaller);
    // A real misspelling: false with a known answer, unlike the false that follows an overrun.
    QVERIFY(!engine.spell(QStringLiteral("helo")));
    QVERIFY(engine.lastAnswerKnown());
    QCOMPARE(engine.suggest(QStringLiteral("helo")), QStringList {QStringLiteral("hello")});
    QVERIFY(engine.lastAnswerKnown());
    // Suggestions take milliseconds and come from the worker always.
    QVERIFY(lastThread(calls) != std::this_thread::get_id());
}

void tst_BoundedEngine::overrunWordIsMisspelledAndTheEngineLeftAlone_data()
{
    QTest::addColumn<bool>("overrunInCheck");
    QTest::addColumn<bool>("checksOnCaller");
    QTest::newRow("check overruns") << true << false;
    QTest::newRow("suggestion overruns") << false << false;
    // There is no row for a check that overruns on the caller: it would block the very thread that
    // has to call release().
    QTest::newRow("suggestion overruns, checks on the caller") << false << true;
}

void tst_BoundedEngine::overrunWordIsMisspelledAndTheEngineLeftAlone()
{
    QFETCH(bool, overrunInCheck);
    QFETCH(bool, checksOnCaller);
    Calls calls;
    const BoundedEngine engine(QSharedPointer<SpellingEngine>(new StallingEngine(calls)), QStringLiteral("xx.aff"),
                               checksOnCaller, boundedLog);
    // A failing check returns early. Declared after the engine, this guard then runs before the
    // engine is destroyed and lets the stalled call end.
    const auto releaseAtTheEnd = qScopeGuard([&calls] { calls.release(); });
    const QString slow = QStringLiteral("slowword");

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^The dictionary xx\\.aff took more than "
                                                           "[0-9]+ ms for \"slowword\": it is misspelled")));
    if (overrunInCheck)
        QVERIFY(!engine.spell(slow));
    else
        QCOMPARE(engine.suggest(slow), QStringList());
    QVERIFY(!engine.lastAnswerKnown());

    // The engine is still busy: nothing may reach it, from any thread.
    const int asked = calls.count;
    QVERIFY(!engine.spell(QStringLiteral("hello")));
    QVERIFY(!engine.lastAnswerKnown());
    QCOMPARE(engine.suggest(QStringLiteral("helo")), QStringList());
    // The two calls above would have raised the count by two had they reached the engine.
    QCOMPARE(calls.count.load(), asked);

    // Done with it, the engine answers again, but never for that word.
    calls.release();
    // Polled, because the worker needs a moment to return from the stalled call after the release.
    QTRY_VERIFY(engine.spell(QStringLiteral("hello")));
    QVERIFY(engine.lastAnswerKnown());
    // Taken after the polling, which may have asked the engine several times. The engine would now
    // answer the slow word at once, so an unchanged count shows that it was not asked.
    const int afterwards = calls.count;
    if (overrunInCheck)
        QVERIFY(!engine.spell(slow));
    else
        QCOMPARE(engine.suggest(slow), QStringList());
    QVERIFY(!engine.lastAnswerKnown());
    QCOMPARE(calls.count.load(), afterwards);
}

// An engine cannot be stopped: the call that overran holds it, and it goes
// once that call ends, after the dictionary object.
void tst_BoundedEngine::engineOutlivesItsOverrunningCall()
{
    Calls calls;
    {
        const BoundedEngine engine(QSharedPointer<SpellingEngine>(new StallingEngine(calls)), QStringLiteral("xx.aff"),
                                   false, boundedLog);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("took more than")));
        QVERIFY(!engine.spell(QStringLiteral("slowword")));
    }
    // The wrapper is gone here, yet the stalled call still keeps the engine alive.
    QVERIFY(!calls.deleted);
    calls.release();
    // Waiting here also keeps Calls in place until the engine's destructor has written to it.
    QTRY_VERIFY(calls.deleted);
}

LEXORN_TEST_MAIN(tst_BoundedEngine)
#include "tst_boundedengine.moc"
