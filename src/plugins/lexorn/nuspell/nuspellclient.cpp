#include "nuspellclient.h"

#include "lexornnuspell_debug_p.h"
#include "nuspellengine.h"

namespace Lexorn {

NuspellClient::NuspellClient(QObject *parent)
    : Client(parent)
    , m_backend(&NuspellEngine::load, LEXORN_NUSPELL_LOG)
{
}

// Measured with bench/backends (see the README): on the same dictionaries as
// Hunspell, the intended word comes first a little more often and among the
// first five as often, and checking is about 1.7 times as fast; suggesting
// takes longer but stays within interactive use. So it comes before Hunspell.
int NuspellClient::reliability() const
{
    return 60;
}

SpellerPlugin *NuspellClient::createSpeller(const QString &language)
{
    return m_backend.createSpeller(language);
}

QStringList NuspellClient::languages() const
{
    return m_backend.languages();
}

QString NuspellClient::name() const
{
    return QStringLiteral("Nuspell");
}

} // namespace Lexorn
