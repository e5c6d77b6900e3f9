/*
 * Hands out one shared engine per pair of real files, loading it on demand and wrapping it in a
 * BoundedEngine inside a RememberingEngine. The map holds weak references, so the callers keep an
 * engine alive.
 */
#include "enginecache.h"

#include "boundedengine.h"
#include "rememberingengine.h"

namespace Lexorn {

EngineCache::EngineCache(const Load &load, LockedLineFile::Log log)
    : m_load(load)
    , m_log(log)
{
}

QSharedPointer<SpellingEngine> EngineCache::engine(const DictionaryLocator::Files &files)
{
    const QString identity = files.identity();
    if (identity.isEmpty()) {
        qCWarning(m_log) << "The dictionary files are gone:" << files.affPath << files.dicPath;
        return {};
    }
    QSharedPointer<SpellingEngine> engine = m_engines.value(identity).toStrongRef();
    if (!engine) {
        if (const QSharedPointer<SpellingEngine> loaded = m_load(files))
            engine.reset(new RememberingEngine(QSharedPointer<SpellingEngine>(
                new BoundedEngine(loaded, files.affPath, files.isInstalledBySystem(), m_log))));
        // A failed load is not recorded: an expired entry is dropped, and the next request tries
        // again.
        if (engine)
            m_engines.insert(identity, engine);
        else
            m_engines.remove(identity);
    }
    return engine;
}

} // namespace Lexorn
