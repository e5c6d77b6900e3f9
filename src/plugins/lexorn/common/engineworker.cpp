#include "engineworker.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QtGlobal>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

namespace Lexorn {

namespace {

// What the reference work below takes on the machine the limits are set on.
constexpr double referenceMs = 1.0;
// Words a call overran for are kept up to this many; each of them held the
// engine for the time limit, at the least.
constexpr int maxOverrunWords = 1024;

} // namespace

struct EngineWorker::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::function<void()> call;
    // Changed under the mutex; read without it by isBusy(), which a check
    // on the calling thread asks every time.
    std::atomic<unsigned long long> started {0};
    std::atomic<unsigned long long> ended {0};
    bool stop = false;

    void work()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return call || stop; });
            if (!call)
                return;
            const std::function<void()> next = std::move(call);
            call = nullptr;
            lock.unlock();
            next();
            lock.lock();
            ++ended;
            done.notify_all();
        }
    }
};

EngineWorker::EngineWorker(const QString &dictionary, LockedFile::Log log)
    : m_state(std::make_shared<State>())
    , m_dictionary(dictionary)
    , m_log(log)
{
}

EngineWorker::~EngineWorker()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->stop = true;
    }
    m_state->wake.notify_all();
    if (isBusy())
        m_thread.detach();
    else
        m_thread.join();
}

bool EngineWorker::run(const QString &word, std::function<void()> call, std::chrono::milliseconds limit)
{
    if (m_overrun.contains(word))
        return false;
    if (!m_thread.joinable()) {
        const std::shared_ptr<State> state = m_state;
        m_thread = std::thread([state] { state->work(); });
    }
    const auto scaled = std::chrono::duration_cast<std::chrono::milliseconds>(limit * timeScale());
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        if (m_state->started != m_state->ended)
            return false;
        m_state->call = std::move(call);
        const unsigned long long number = ++m_state->started;
        m_state->wake.notify_all();
        if (m_state->done.wait_for(lock, scaled, [this, number] { return m_state->ended == number; }))
            return true;
    }
    if (m_overrun.size() < maxOverrunWords)
        m_overrun.insert(word);
    qCWarning(m_log).noquote() << QStringLiteral("The dictionary %1 took more than %2 ms for \"%3\": it is misspelled, "
                                                 "with no suggestions, and so is every word until the dictionary is "
                                                 "done with it")
                                      .arg(m_dictionary)
                                      .arg(scaled.count())
                                      .arg(word);
    return false;
}

bool EngineWorker::isBusy() const
{
    return m_state->started.load(std::memory_order_acquire) != m_state->ended.load(std::memory_order_acquire);
}

double EngineWorker::timeScale()
{
    static const double scale = [] {
        // Hashing short strings in the C++ library, as the engine libraries
        // spend their time: neither sanitizers nor debug builds of Lexorn
        // slow it down, as they do not slow the engines down.
        QElapsedTimer timer;
        timer.start();
        std::string text(64, 'a');
        std::size_t sum = 0;
        for (int i = 0; i < 50000; ++i) {
            text[std::size_t(i % 64)] = char('a' + i % 26);
            sum += std::hash<std::string>()(text);
        }
        volatile std::size_t kept = sum;
        Q_UNUSED(kept);
        return qBound(1.0, double(timer.nsecsElapsed()) / 1e6 / referenceMs, 20.0);
    }();
    return scale;
}

} // namespace Lexorn
