#pragma once

#include "Bedrock/Core/NonCopyable.h"

namespace tlv {

/// Counts the background jobs that the user started, such as exports that go on after their command. A job counts
/// from its start until its completion has been dealt with on the main thread.
class TalvoWorkerProxy {
public:
    /// Whether another job may start now: the running ones are fewer than the profile's limit, "Background" /
    /// "MaxUserWorkers", by default the processor's cores less one, at least one.
    static bool canLaunchMoreUserInitiatedWorkers_();
    static int maxUserInitiatedWorkers();
    static int runningUserInitiatedWorkers();

    /// A running job, for as long as it is kept.
    class Job : NonCopyable {
    public:
        Job();
        ~Job();
    };
};

} // namespace tlv
