#ifndef LEXORN_NUSPELLCLIENT_H
#define LEXORN_NUSPELLCLIENT_H

#include "hunspellformatclient.h"

namespace Lexorn {

// Serves the same Hunspell-format dictionaries as the Hunspell backend, found
// the same way and under the same codes, read by Nuspell. Personal words and
// stored replacements are the same lists as the Hunspell backend's.
class NuspellClient : public HunspellFormatClient
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "orvel.lexorn.Client.Nuspell" FILE "nuspell.json")
    Q_INTERFACES(Lexorn::Client Lexorn::PersonalWordLists Lexorn::SharedWordLists)
public:
    explicit NuspellClient(QObject *parent = nullptr);
};

} // namespace Lexorn

#endif
