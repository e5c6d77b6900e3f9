/*
 * Puts a time limit around another engine's calls: each goes straight to the engine on the calling
 * thread or to the worker as a job, and m_lastAnswerKnown tells a real verdict from one given for
 * lack of time. The flag describes the latest spell() or suggest(), so read it before the next
 * call.
 */
#include "boundedengine.h"

namespace Lexorn {

BoundedEngine::BoundedEngine(const QSharedPointer<SpellingEngine> &engine, const QString &name, bool checksOnCaller,
                             LockedLineFile::Log log)
    : m_engine(engine)
    , m_checksOnCaller(checksOnCaller)
    , m_worker(name, log)
{
}

bool BoundedEngine::spell(const QString &word) const
{
    if (m_checksOnCaller) {
        // The worker may still be inside this engine with an overrunning suggestion; skipping the
        // call then keeps two threads out of it.
        m_lastAnswerKnown = !m_worker.isBusy();
        return m_lastAnswerKnown && m_engine->spell(word);
    }
    // The job shares ownership of its result and of the engine, so one that outlasts the wait
    // still writes to live memory.
    const auto correct = std::make_shared<bool>(false);
    const QSharedPointer<SpellingEngine> engine = m_engine;
    m_lastAnswerKnown = m_worker.run(
        word, [engine, word, correct] { *correct = engine->spell(word); }, EngineWorker::checkLimit);
    return m_lastAnswerKnown && *correct;
}

QStringList BoundedEngine::suggest(const QString &word) const
{
    const auto suggestions = std::make_shared<QStringList>();
    const QSharedPointer<SpellingEngine> engine = m_engine;
    m_lastAnswerKnown = m_worker.run(
        word, [engine, word, suggestions] { *suggestions = engine->suggest(word); }, EngineWorker::suggestLimit);
    return m_lastAnswerKnown ? *suggestions : QStringList();
}

bool BoundedEngine::lastAnswerKnown() const
{
    return m_lastAnswerKnown;
}

} // namespace Lexorn
