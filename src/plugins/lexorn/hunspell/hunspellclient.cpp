#include "hunspellclient.h"

#include "hunspellengine.h"
#include "lexornhunspell_debug_p.h"

namespace Lexorn {

// The reliability is measured with bench/backends (see the README): on the
// same dictionaries Nuspell suggests a little better and checks faster, so it
// comes first; both suggest better than Aspell on average over English,
// German and French.
HunspellClient::HunspellClient(QObject *parent)
    : HunspellFormatClient(QStringLiteral("Hunspell"), 50, &HunspellEngine::load, LEXORN_HUNSPELL_LOG, parent)
{
}

} // namespace Lexorn
