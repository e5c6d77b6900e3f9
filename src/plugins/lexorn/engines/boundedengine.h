#ifndef LEXORN_BOUNDEDENGINE_H
#define LEXORN_BOUNDEDENGINE_H

#include "engineworker.h"
#include "lockedlinefile.h"
#include "spellingengine.h"

#include <QtCore/QSharedPointer>

namespace Lexorn {

// An engine whose every call ends within a time limit: a word the engine
// takes longer for is misspelled, with no suggestions, and so is every
// word until the engine is done with it (see EngineWorker). Checks of a
// dictionary the system installed, which the user cannot change, run on
// the calling thread, as fast as the engine alone: their answers come in
// microseconds. Suggestions, which take milliseconds, and checks of every
// other dictionary run on the worker.
class BoundedEngine : public SpellingEngine
{
public:
    // @p name, the affix file, names the dictionary in the warning given
    // when it overruns.
    BoundedEngine(const QSharedPointer<SpellingEngine> &engine, const QString &name, bool checksOnCaller,
                  LockedLineFile::Log log);

    bool spell(const QString &word) const override;
    QStringList suggest(const QString &word) const override;
    // False after an answer given because the engine took too long.
    bool lastAnswerKnown() const override;

private:
    QSharedPointer<SpellingEngine> m_engine;
    bool m_checksOnCaller;
    mutable EngineWorker m_worker;
    mutable bool m_lastAnswerKnown = true;
};

} // namespace Lexorn

#endif
