/*
 * Adapts a HunspellFormatBackend to the Client interface: name and reliability are the values
 * given at construction, while languages and spellers come from the backend, which looks for
 * dictionaries as soon as the client is built.
 */
#include "hunspellformatclient.h"

namespace Lexorn {

HunspellFormatClient::HunspellFormatClient(const QString &name, int reliability, const EngineCache::Load &load,
                                           LockedLineFile::Log log, QObject *parent)
    : Client(parent)
    , m_name(name)
    , m_reliability(reliability)
    , m_backend(load, log)
{
}

int HunspellFormatClient::reliability() const
{
    return m_reliability;
}

SpellerPlugin *HunspellFormatClient::createSpeller(const QString &language)
{
    return m_backend.createSpeller(language);
}

QStringList HunspellFormatClient::languages() const
{
    return m_backend.languages();
}

QString HunspellFormatClient::name() const
{
    return m_name;
}

} // namespace Lexorn
