/*
 * Constructs the plug-in base; a non-null parent takes ownership through QObject.
 */
#include "client.h"

namespace Lexorn {

Client::Client(QObject *parent)
    : QObject(parent)
{
}

} // namespace Lexorn
