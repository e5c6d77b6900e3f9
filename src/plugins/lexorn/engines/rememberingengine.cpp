/*
 * Looks a word up in two generations of remembered answers before asking the wrapped engine,
 * passes suggestions straight through, and has both calls overwrite the flag that
 * lastAnswerKnown() reports.
 */
#include "rememberingengine.h"

namespace Lexorn {

RememberingEngine::RememberingEngine(const QSharedPointer<SpellingEngine> &engine)
    : m_engine(engine)
{
}

bool RememberingEngine::spell(const QString &word) const
{
    m_lastAnswerKnown = true;
    const auto known = m_answers.constFind(word);
    if (known != m_answers.cend())
        return known.value();
    const auto previous = m_previousAnswers.constFind(word);
    const bool correct = previous != m_previousAnswers.cend() ? previous.value() : m_engine->spell(word);
    // An answer given without the dictionary holds for now only.
    if (previous == m_previousAnswers.cend() && !m_engine->lastAnswerKnown()) {
        m_lastAnswerKnown = false;
        return correct;
    }
    // Before the 4097th answer goes in, the full 4096 become the previous generation and the one
    // before them is dropped, so at most 8192 answers are held.
    if (m_answers.size() >= capacity) {
        m_previousAnswers.swap(m_answers);
        m_answers.clear();
    }
    m_answers.insert(word, correct);
    return correct;
}

QStringList RememberingEngine::suggest(const QString &word) const
{
    const QStringList suggestions = m_engine->suggest(word);
    m_lastAnswerKnown = m_engine->lastAnswerKnown();
    return suggestions;
}

bool RememberingEngine::lastAnswerKnown() const
{
    return m_lastAnswerKnown;
}

} // namespace Lexorn
