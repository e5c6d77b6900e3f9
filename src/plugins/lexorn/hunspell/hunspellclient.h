#ifndef LEXORN_HUNSPELLCLIENT_H
#define LEXORN_HUNSPELLCLIENT_H

#include "hunspellformatclient.h"

namespace Lexorn {

// Serves every Hunspell dictionary found in the user's folder, DICPATH and
// the system folders, under its file name ("de_AT", "fr"), read by Hunspell.
class HunspellClient : public HunspellFormatClient
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "orvel.lexorn.Client.Hunspell" FILE "hunspell.json")
    Q_INTERFACES(Lexorn::Client Lexorn::PersonalWordLists Lexorn::SharedWordLists)
public:
    explicit HunspellClient(QObject *parent = nullptr);
};

} // namespace Lexorn

#endif
