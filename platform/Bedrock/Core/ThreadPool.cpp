/*
 * Runs tasks on a fixed set of named threads or on a thread of the task's own. `tryInhabitWorker`
 * puts a task into a free worker's slot and wakes it; `serve`, that worker's loop, takes the task
 * out, runs it, frees the worker and signals the caller's event. Each worker has its own mutex for
 * its slot and flags, which is not held while a task runs.
 */
#include "ThreadPool.h"

#include <algorithm>
#include <utility>

#include <pthread.h>

namespace tlv {
namespace {

constexpr int defaultWorkerCount = 2;
constexpr std::size_t longestThreadName = 15;

} // namespace

void ManualResetEvent::set()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_set = true;
    }
    m_changed.notify_all();
}

void ManualResetEvent::reset()
{
    const std::scoped_lock lock(m_mutex);
    m_set = false;
}

void ManualResetEvent::wait()
{
    std::unique_lock lock(m_mutex);
    // The predicate lets a wait return at once when the event is already set, and sleep on after a
    // spurious wake-up.
    m_changed.wait(lock, [this] { return m_set; });
}

bool ManualResetEvent::isSet() const
{
    const std::scoped_lock lock(m_mutex);
    return m_set;
}

Task::~Task()
{
    join();
}

void Task::run()
{
    // An exception that escaped a thread's function would end the process.
    try {
        body();
    } catch (...) {
        const std::scoped_lock lock(m_mutex);
        m_exception = std::current_exception();
    }
}

void Task::rethrowIfCrashed()
{
    std::exception_ptr exception;
    {
        const std::scoped_lock lock(m_mutex);
        // Taking the exception out means that it is raised once; after that `crashed` answers
        // false.
        exception = std::exchange(m_exception, nullptr);
    }
    if (exception)
        std::rethrow_exception(exception);
}

bool Task::crashed() const
{
    const std::scoped_lock lock(m_mutex);
    return m_exception != nullptr;
}

bool Task::tryLaunchBackgroundThread()
{
    join();
    try {
        m_thread = std::thread([this] { run(); });
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void Task::join()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void Task::setThreadName(const char* name)
{
    std::string shortName(name);
    // Linux refuses a name of more than 15 characters, so a longer one is cut.
    shortName.resize(std::min(shortName.size(), longestThreadName));
    pthread_setname_np(pthread_self(), shortName.c_str());
}

struct ManageThreadPool::Worker {
    std::string name;
    std::mutex mutex;
    std::condition_variable changed;
    std::shared_ptr<Task> task;
    ManualResetEvent* done = nullptr;
    // Set with `task` and cleared after the run. An empty `task` does not mean a free worker,
    // since `serve` moves it out before running it.
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

ManageThreadPool& ManageThreadPool::instance()
{
    static ManageThreadPool pool(defaultWorkerCount);
    return pool;
}

ManageThreadPool::ManageThreadPool(int workers)
{
    for (int index = 1; index <= workers; ++index) {
        auto worker = std::make_unique<Worker>();
        worker->name = "TalvoWorker" + std::to_string(index);
        // The thread keeps the worker's plain address, which stays valid as the vector grows
        // because each worker is allocated separately.
        worker->thread = std::thread([this, raw = worker.get()] { serve(*raw); });
        m_workers.push_back(std::move(worker));
    }
}

ManageThreadPool::~ManageThreadPool()
{
    // All workers are told to stop before the first join, so they finish side by side.
    for (const auto& worker : m_workers) {
        {
            const std::scoped_lock lock(worker->mutex);
            worker->stopping = true;
        }
        worker->changed.notify_all();
    }
    for (const auto& worker : m_workers)
        worker->thread.join();
}

bool ManageThreadPool::tryInhabitWorker(std::shared_ptr<Task> task, ManualResetEvent* done)
{
    if (!task)
        return false;
    for (const auto& worker : m_workers) {
        // A worker whose mutex is held at this moment is passed over like a busy one, so that the
        // caller never blocks here.
        std::unique_lock lock(worker->mutex, std::try_to_lock);
        if (!lock.owns_lock() || worker->busy || worker->stopping)
            continue;
        worker->task = std::move(task);
        worker->done = done;
        worker->busy = true;
        lock.unlock();
        worker->changed.notify_all();
        return true;
    }
    return false;
}

std::vector<std::string> ManageThreadPool::workerNames() const
{
    std::vector<std::string> names;
    for (const auto& worker : m_workers)
        names.push_back(worker->name);
    return names;
}

void ManageThreadPool::serve(Worker& worker)
{
    Task::setThreadName(worker.name.c_str());
    for (;;) {
        std::shared_ptr<Task> task;
        ManualResetEvent* done = nullptr;
        {
            std::unique_lock lock(worker.mutex);
            worker.changed.wait(lock, [&] { return worker.stopping || worker.task != nullptr; });
            // A task handed over before the stop still runs: the worker leaves only when its slot
            // is empty.
            if (!worker.task)
                return;
            task = std::move(worker.task);
            done = std::exchange(worker.done, nullptr);
        }
        task->run();
        // When `done` wakes its waiter, the worker has already dropped the task and can take
        // another.
        task.reset();
        {
            const std::scoped_lock lock(worker.mutex);
            worker.busy = false;
        }
        if (done)
            done->set();
    }
}

} // namespace tlv
