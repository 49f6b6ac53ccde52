/*
 * Keeps an atomic count of the living `Job` objects and compares it with a limit read from the
 * profile.
 */
#include "TalvoWorkerProxy.h"

#include "Bedrock/Options/Options.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace tlv {
namespace {

std::atomic<int> runningJobs{0};

} // namespace

int TalvoWorkerProxy::maxUserInitiatedWorkers()
{
    const int cores = int(std::thread::hardware_concurrency());
    // The core count may be reported as 0 when it is unknown: 0 gives max(1, -1) = 1, while 8
    // gives 7.
    const int fallback = std::max(1, cores - 1);
    return std::max(1, getOptions()->getProfileInt("Background", "MaxUserWorkers", fallback));
}

int TalvoWorkerProxy::runningUserInitiatedWorkers()
{
    return runningJobs.load();
}

bool TalvoWorkerProxy::canLaunchMoreUserInitiatedWorkers_()
{
    return runningUserInitiatedWorkers() < maxUserInitiatedWorkers();
}

TalvoWorkerProxy::Job::Job()
{
    ++runningJobs;
}

TalvoWorkerProxy::Job::~Job()
{
    --runningJobs;
}

} // namespace tlv
