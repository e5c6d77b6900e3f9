#ifndef LEXORN_ENGINEWORKER_H
#define LEXORN_ENGINEWORKER_H

#include "lockedfile.h"

#include <QtCore/QSet>
#include <QtCore/QString>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace Lexorn {

// Runs the calls of an engine library on a thread of its own, one at a
// time, and waits for each at most a time limit: no word a dictionary takes
// too long for (Nuspell's compound search is exponential, and Aspell's
// suggestions under a user's run-together settings take minutes) can stall
// the thread that asked. A call that overran goes on running on that thread
// until it ends, since an engine cannot be stopped; until then every call
// fails at once, so that the engine is never used by two threads at once,
// and so does every later call for the word it overran for.
class EngineWorker
{
public:
    // What one check and one suggestion may take, on a machine like the
    // one of timeScale(). Checks of real dictionaries take microseconds,
    // suggestions for the longest words of real German text about a second.
    static constexpr std::chrono::milliseconds checkLimit {250};
    static constexpr std::chrono::milliseconds suggestLimit {2000};

    // @p dictionary names the dictionary in the warning given in @p log when
    // a call overruns.
    EngineWorker(const QString &dictionary, LockedFile::Log log);
    // Ends the thread; one still running a call that overran is left to
    // end it first, with what the call holds.
    ~EngineWorker();
    EngineWorker(const EngineWorker &) = delete;
    EngineWorker &operator=(const EngineWorker &) = delete;

    // Runs @p call, which asks the engine about @p word, on the thread and
    // waits for it at most @p limit, scaled by timeScale(); true when it
    // ended within that time. When it did not, warns, and every later call
    // for @p word fails at once. @p call must own what it uses: it may
    // outlive this function, and this object.
    bool run(const QString &word, std::function<void()> call, std::chrono::milliseconds limit);

    // Whether a call that overran still runs.
    bool isBusy() const;

    // How many times slower than the machine the limits are set for this
    // one runs the engines' kind of code, measured once per process: an
    // emulator or a slow board then gets the same answers, only later. At
    // least 1, at most 20.
    static double timeScale();

private:
    struct State;
    std::shared_ptr<State> m_state;
    std::thread m_thread;
    QString m_dictionary;
    LockedFile::Log m_log;
    // The words a call overran for, never asked again.
    QSet<QString> m_overrun;
};

} // namespace Lexorn

#endif
