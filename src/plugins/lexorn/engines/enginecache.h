#ifndef LEXORN_ENGINECACHE_H
#define LEXORN_ENGINECACHE_H

#include "dictionarylocator.h"

#include <QtCore/QHash>
#include <QtCore/QSharedPointer>

#include <functional>

namespace Lexorn {

class SpellingEngine;

// The engines a backend has loaded, by the identity of their files: codes
// linked to one dictionary pay its memory and load time once. An engine goes
// with the last dictionary object holding it.
class EngineCache
{
public:
    // Loads the engine for @p files; null, with a warning, when it cannot.
    using Load = std::function<QSharedPointer<SpellingEngine>(const DictionaryLocator::Files &files)>;

    EngineCache(const Load &load, LockedLineFile::Log log);

    // The loaded engine for @p files, or a new one; null when the files are
    // gone or cannot be loaded.
    QSharedPointer<SpellingEngine> engine(const DictionaryLocator::Files &files);

private:
    Load m_load;
    LockedLineFile::Log m_log;
    QHash<QString, QWeakPointer<SpellingEngine>> m_engines;
};

} // namespace Lexorn

#endif
