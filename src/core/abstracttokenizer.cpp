/*
 * Defines the tokenizer interface's only non-pure virtual, its destructor, out of line.
 */
#include "abstracttokenizer.h"

namespace Lexorn {

AbstractTokenizer::~AbstractTokenizer() = default;

} // namespace Lexorn
