/*
 * Supplies the default for engines that answer from their dictionary alone.
 */
#include "spellingengine.h"

namespace Lexorn {

SpellingEngine::~SpellingEngine() = default;

bool SpellingEngine::lastAnswerKnown() const
{
    return true;
}

} // namespace Lexorn
