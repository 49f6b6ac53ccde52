/*
 * Runs posted work on one thread, which the first post starts. The mutex guards the queue, the
 * count and the stop flag, and is released while work runs, so work may post more. The destructor
 * does not drop what is queued: the thread leaves only once the queue is empty, and is then
 * joined.
 */
#pragma once

#include "Bedrock/Core/NonCopyable.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tlv {

/// One thread that works through what it is given, in order, and is joined at exit.
class SerialWorker : NonCopyable {
public:
    ~SerialWorker()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void post(std::function<void()> work)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_work.push_back(std::move(work));
            // Counts work that is queued or running, so an empty queue alone does not mean idle.
            ++m_unfinished;
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_all();
    }

    // Work must not call this on its own worker: it counts as unfinished until it returns.
    void waitUntilIdle()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_unfinished == 0; });
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_stopping || !m_work.empty(); });
            // Tested instead of the stop flag, so that the queue drains first.
            if (m_work.empty())
                return;
            std::function<void()> work = std::move(m_work.front());
            m_work.pop_front();
            lock.unlock();
            work();
            lock.lock();
            if (--m_unfinished == 0)
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_work;
    int m_unfinished = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace tlv
