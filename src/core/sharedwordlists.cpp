/*
 * Anchors the interface's vtable in this library through its out-of-line destructor.
 */
#include "sharedwordlists.h"

namespace Lexorn {

SharedWordLists::~SharedWordLists() = default;

} // namespace Lexorn
