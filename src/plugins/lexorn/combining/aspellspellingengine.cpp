/*
 * Adapts an AspellDictionary to the SpellingEngine interface, handing each question straight to
 * it. Instances come only from open(), after its null check, so spell() and suggest() can use
 * m_dictionary unchecked.
 */
#include "aspellspellingengine.h"

#include "aspelldictionary.h"

namespace Lexorn {

QSharedPointer<AspellSpellingEngine> AspellSpellingEngine::open(const QString &code)
{
    std::unique_ptr<AspellDictionary> dictionary(AspellDictionary::open(code));
    if (!dictionary)
        return {};
    return QSharedPointer<AspellSpellingEngine>(new AspellSpellingEngine(std::move(dictionary)));
}

AspellSpellingEngine::AspellSpellingEngine(std::unique_ptr<AspellDictionary> dictionary)
    : m_dictionary(std::move(dictionary))
{
}

// Defined here, where AspellDictionary is a complete type, as unique_ptr needs to delete it.
AspellSpellingEngine::~AspellSpellingEngine() = default;

bool AspellSpellingEngine::spell(const QString &word) const
{
    return m_dictionary->isCorrect(word);
}

QStringList AspellSpellingEngine::suggest(const QString &word) const
{
    return m_dictionary->suggest(word);
}

} // namespace Lexorn
