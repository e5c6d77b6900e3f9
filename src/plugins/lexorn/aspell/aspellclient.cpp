#include "aspellclient.h"

#include "aspelldictionary.h"
#include "aspelldictionarylist.h"

namespace Lexorn {

AspellClient::AspellClient(QObject *parent)
    : Client(parent)
    , m_languages(AspellDictionaryList::installed())
{
}

// Measured with bench/backends (see the README): by far the fastest, and
// the best first suggestion in English, but on average over English, German
// and French its suggestions trail those on Hunspell-format dictionaries
// (clearly so in German), which are also the newer word lists in Debian. So
// it comes after the Hunspell and Nuspell backends.
int AspellClient::reliability() const
{
    return 20;
}

SpellerPlugin *AspellClient::createSpeller(const QString &language)
{
    // An add-on word list is no dictionary of its own.
    if (!m_languages.contains(language))
        return nullptr;
    return AspellDictionary::open(language);
}

QStringList AspellClient::languages() const
{
    return m_languages;
}

QString AspellClient::name() const
{
    return QStringLiteral("Aspell");
}

} // namespace Lexorn
