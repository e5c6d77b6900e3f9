/*
 * Answers spelling checks from two generations of remembered results and asks the wrapped engine
 * only when both miss; suggestions pass straight through.
 */
#include "rememberingengine.h"

namespace Lexorn {

RememberingEngine::RememberingEngine(const QSharedPointer<SpellingEngine> &engine)
    : m_engine(engine)
{
}

bool RememberingEngine::spell(const QString &word) const
{
    const auto known = m_answers.constFind(word);
    if (known != m_answers.cend())
        return known.value();
    const auto previous = m_previousAnswers.constFind(word);
    const bool correct = previous != m_previousAnswers.cend() ? previous.value() : m_engine->spell(word);
    // Swapping before clearing keeps the full generation as the previous one and drops the older
    // answers.
    if (m_answers.size() >= capacity) {
        m_previousAnswers.swap(m_answers);
        m_answers.clear();
    }
    m_answers.insert(word, correct);
    return correct;
}

QStringList RememberingEngine::suggest(const QString &word) const
{
    return m_engine->suggest(word);
}

} // namespace Lexorn
