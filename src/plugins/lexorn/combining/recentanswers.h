#ifndef LEXORN_RECENTANSWERS_H
#define LEXORN_RECENTANSWERS_H

#include <QtCore/QHash>
#include <QtCore/QString>

namespace Lexorn {

// The answers given for the words asked last, in two generations: the
// answers since the last generation was full, and those of that generation.
// A word asked again moves to the current one, so the words asked most are
// never forgotten all at once.
template<typename Answer>
class RecentAnswers
{
public:
    // Answers kept in each generation.
    explicit RecentAnswers(int capacity)
        : m_capacity(capacity)
    {
    }

    // The answer kept for @p word, or null.
    const Answer *find(const QString &word)
    {
        const auto known = m_current.constFind(word);
        if (known != m_current.cend())
            return &known.value();
        const auto previous = m_previous.constFind(word);
        if (previous == m_previous.cend())
            return nullptr;
        return &insert(word, previous.value());
    }

    const Answer &insert(const QString &word, const Answer &answer)
    {
        if (m_current.size() >= m_capacity) {
            m_previous.swap(m_current);
            m_current.clear();
        }
        return *m_current.insert(word, answer);
    }

private:
    int m_capacity;
    QHash<QString, Answer> m_current;
    QHash<QString, Answer> m_previous;
};

} // namespace Lexorn

#endif
