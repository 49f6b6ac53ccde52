/*
 * Keeps work posted by any thread in order until the main thread runs or discards it. Each post
 * takes the next serial number under the mutex, so serials rise from front to back. A run notes
 * the newest serial and then takes entries out one at a time up to it. The mutex is held only to
 * touch the state, not while work or the wake-up is called, so both may use the queue again.
 */
#include "MainThreadQueue.h"

#include "Bedrock/Objects/Singleton.h"

#include <cstdint>
#include <deque>
#include <mutex>

namespace tlv {

struct MainThreadInfo::State {
    struct Entry {
        std::uint64_t serial;
        std::function<void()> work;
    };

    /// The oldest work, if it was posted no later than `lastSerial`. It is taken out before it runs,
    /// since it may turn the event loop and so run the queue itself.
    std::function<void()> takeUpTo(std::uint64_t lastSerial)
    {
        const std::scoped_lock lock(mutex);
        if (queue.empty() || queue.front().serial > lastSerial)
            return {};
        std::function<void()> work = std::move(queue.front().work);
        queue.pop_front();
        return work;
    }

    std::uint64_t lastPosted()
    {
        const std::scoped_lock lock(mutex);
        return posted;
    }

    std::mutex mutex;
    std::deque<Entry> queue;
    std::uint64_t posted = 0;
    std::function<void()> wakeUp;
};

MainThreadInfo::MainThreadInfo() : m_state(std::make_unique<State>()) {}

MainThreadInfo::~MainThreadInfo() = default;

void MainThreadInfo::postFunctorToMainWindow(Owner<QueuedFunctor> functor)
{
    // A std::function must be copyable, which a sole owner is not, so the lambda holds the functor
    // through a shared pointer.
    post([shared = std::shared_ptr(std::move(functor))] { shared->execute(); });
}

void MainThreadInfo::post(std::function<void()> work)
{
    std::unique_lock lock(m_state->mutex);
    m_state->queue.push_back({++m_state->posted, std::move(work)});
    // Copied under the lock, since another thread may replace the wake-up while this one calls it.
    const std::function<void()> wakeUp = m_state->wakeUp;
    lock.unlock();
    if (wakeUp)
        wakeUp();
}

bool MainThreadInfo::runQueuedFunctors()
{
    // Bounds the run. With 4 and 5 queued, work 4 may post 6, but the loop ends after 5; otherwise
    // work that posts itself again would keep the event loop from turning.
    const std::uint64_t last = m_state->lastPosted();
    bool ranAny = false;
    while (const auto work = m_state->takeUpTo(last)) {
        ranAny = true;
        work();
    }
    return ranAny;
}

bool MainThreadInfo::hasQueuedFunctors() const
{
    const std::scoped_lock lock(m_state->mutex);
    return !m_state->queue.empty();
}

void MainThreadInfo::discardQueuedFunctors()
{
    const std::uint64_t last = m_state->lastPosted();
    // The work taken out is destroyed here without the lock, so a destructor that posts does not
    // deadlock.
    while (m_state->takeUpTo(last)) {
    }
}

void MainThreadInfo::setWakeUp(std::function<void()> wakeUp)
{
    const std::scoped_lock lock(m_state->mutex);
    m_state->wakeUp = std::move(wakeUp);
}

MainThreadInfo& getMainThreadInfo()
{
    return singleton<MainThreadInfo>();
}

} // namespace tlv
