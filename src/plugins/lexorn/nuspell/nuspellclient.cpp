#include "nuspellclient.h"

#include "lexornnuspell_debug_p.h"
#include "nuspellengine.h"

namespace Lexorn {

// The reliability is measured with bench/backends (see the README): on the
// same dictionaries as Hunspell, the intended word comes first a little more
// often and among the first five as often, and checking is about 1.7 times as
// fast; suggesting takes longer but stays within interactive use. So it comes
// before Hunspell.
NuspellClient::NuspellClient(QObject *parent)
    : HunspellFormatClient(QStringLiteral("Nuspell"), 60, &NuspellEngine::load, LEXORN_NUSPELL_LOG, parent)
{
}

} // namespace Lexorn
