/*
 * Defines the engine interface's virtual destructor out of line.
 */
#include "spellingengine.h"

namespace Lexorn {

SpellingEngine::~SpellingEngine() = default;

} // namespace Lexorn
