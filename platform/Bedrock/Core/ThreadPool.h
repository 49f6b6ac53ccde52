#pragma once

#include "Bedrock/Core/NonCopyable.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tlv {

/// An event that stays signalled once set, until it is reset.
class ManualResetEvent : NonCopyable {
public:
    void set();
    void reset();
    /// Waits until the event is set.
    void wait();
    bool isSet() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

/// Work for a worker of the pool or a thread of its own. What ends the body by an exception is kept in the task, for
/// the thread that waits on it to rethrow.
class Task {
public:
    virtual ~Task();

    /// Runs the body on the calling thread, keeping its exception.
    void run();
    /// Raises here the exception that ended the body; nothing when it ended normally.
    void rethrowIfCrashed();
    bool crashed() const;

    /// Starts the body on a thread of its own, having joined the one it ran on before. False when no thread could be
    /// started; the task is then idle.
    bool tryLaunchBackgroundThread();
    /// Waits for the thread that `tryLaunchBackgroundThread` started; nothing when there is none.
    void join();

    /// Names the calling thread as tools that list threads show it.
    static void setThreadName(const char* name);

protected:
    virtual int body() = 0;

private:
    mutable std::mutex m_mutex;
    std::exception_ptr m_exception;
    std::thread m_thread;
};

/// A few named workers that take tasks only when one of them is free: a caller never waits for a worker.
class ManageThreadPool : NonCopyable {
public:
    static ManageThreadPool& instance();

    explicit ManageThreadPool(int workers);
    ~ManageThreadPool();

    /// Gives the task to a free worker, which runs it and then sets `done`; false, and nothing happens, when every
    /// worker is busy.
    bool tryInhabitWorker(std::shared_ptr<Task> task, ManualResetEvent* done);

    /// The workers' names, such as "TalvoWorker1".
    std::vector<std::string> workerNames() const;

private:
    struct Worker;

    void serve(Worker& worker);

    std::vector<std::unique_ptr<Worker>> m_workers;
};

} // namespace tlv
