#include "aspellclient.h"

#include "aspelldictionary.h"

#include <aspell.h>

namespace Lexorn {

namespace {

QStringList installedDictionaries()
{
    QStringList names;
    AspellConfig *config = new_aspell_config();
    AspellDictInfoList *list = get_aspell_dict_info_list(config);
    AspellDictInfoEnumeration *dictionaries = aspell_dict_info_list_elements(list);
    while (const AspellDictInfo *info = aspell_dict_info_enumeration_next(dictionaries))
        names.append(QString::fromUtf8(info->name));
    delete_aspell_dict_info_enumeration(dictionaries);
    delete_aspell_config(config);
    names.removeDuplicates();
    return names;
}

} // namespace

AspellClient::AspellClient(QObject *parent)
    : Client(parent)
    , m_languages(installedDictionaries())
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
