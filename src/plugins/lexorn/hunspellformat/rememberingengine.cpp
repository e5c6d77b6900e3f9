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
    const bool correct = m_engine->spell(word);
    // Forgetting everything at once keeps the cost of a look-up flat; the
    // frequent words are back after a few sentences.
    if (m_answers.size() >= capacity)
        m_answers.clear();
    m_answers.insert(word, correct);
    return correct;
}

QStringList RememberingEngine::suggest(const QString &word) const
{
    return m_engine->suggest(word);
}

} // namespace Lexorn
