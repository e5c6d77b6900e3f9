/*
 * Defines the interface's destructor out of line, so the library holds its one copy.
 */
#include "personalwordlists.h"

namespace Lexorn {

PersonalWordLists::~PersonalWordLists() = default;

} // namespace Lexorn
