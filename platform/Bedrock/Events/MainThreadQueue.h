#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"

#include <functional>

namespace tlv {

/// Work handed to the main thread, to be done when its event loop next turns.
class QueuedFunctor {
public:
    virtual ~QueuedFunctor() = default;
    virtual void execute() = 0;
};

/// The main thread's queue. Any thread may post; only the main thread runs what is posted.
class MainThreadInfo : NonCopyable {
public:
    MainThreadInfo();
    ~MainThreadInfo();

    void postFunctorToMainWindow(Owner<QueuedFunctor> functor);
    void post(std::function<void()> work);

    /// Runs, in order, what was posted before this call, and tells whether there was any.
    /// When a functor throws, those behind it stay queued.
    bool runQueuedFunctors();

    bool hasQueuedFunctors() const;
    void discardQueuedFunctors();

    /// `wakeUp` is called on the posting thread after each post, to rouse the event loop.
    void setWakeUp(std::function<void()> wakeUp);

private:
    struct State;
    Owner<State> m_state;
};

MainThreadInfo& getMainThreadInfo();

} // namespace tlv
