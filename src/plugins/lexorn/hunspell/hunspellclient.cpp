#include "hunspellclient.h"

#include "hunspellengine.h"
#include "lexornhunspell_debug_p.h"

namespace Lexorn {

HunspellClient::HunspellClient(QObject *parent)
    : Client(parent)
    , m_backend(&HunspellEngine::load, LEXORN_HUNSPELL_LOG)
{
}

// Measured with bench/backends (see the README): on the same dictionaries
// Nuspell suggests a little better and checks faster, so it comes first;
// both suggest better than Aspell on average over English, German and French.
int HunspellClient::reliability() const
{
    return 50;
}

SpellerPlugin *HunspellClient::createSpeller(const QString &language)
{
    return m_backend.createSpeller(language);
}

QStringList HunspellClient::languages() const
{
    return m_backend.languages();
}

QString HunspellClient::name() const
{
    return QStringLiteral("Hunspell");
}

} // namespace Lexorn
