#include "ProgressNotifierManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tlv {
namespace {

using ProgressClock = std::chrono::steady_clock;
/// Steps come by the element, so the clock is read only at every so many.
constexpr int stepsBetweenClockReadings = 64;

struct ProgressState {
    int depth = 0;
    ProgressScope* innermost = nullptr;
    bool onShow = false;
    /// The scope whose progress was shown last.
    const ProgressScope* shown = nullptr;
    ProgressClock::time_point nextRefresh;
    std::chrono::milliseconds refreshInterval{100};
    int stepsToClockReading = stepsBetweenClockReadings;
    ProgressDisplay* display = nullptr;
};

ProgressState progressState;

void showProgress(const ProgressScope& scope)
{
    progressState.display->showProgress(scope);
    progressState.onShow = true;
    progressState.shown = &scope;
    progressState.nextRefresh = ProgressClock::now() + progressState.refreshInterval;
}

void refreshProgressIfDue(const ProgressScope& scope)
{
    if (progressState.display && ProgressClock::now() >= progressState.nextRefresh)
        showProgress(scope);
}

} // namespace

ProgressScope::ProgressScope(AString label, std::size_t total, double delaySeconds)
    : m_label(std::move(label)), m_total(total), m_outer(std::exchange(progressState.innermost, this))
{
    if (progressState.depth++ == 0) {
        const std::chrono::duration<double> delay(delaySeconds);
        progressState.nextRefresh = ProgressClock::now() + std::chrono::duration_cast<ProgressClock::duration>(delay);
    }
    if (m_total >= largeWork)
        progressState.nextRefresh = std::min(progressState.nextRefresh, ProgressClock::now());
    refreshProgressIfDue(*this);
}

ProgressScope::~ProgressScope()
{
    progressState.innermost = m_outer;
    const bool wasShown = progressState.shown == this;
    if (wasShown)
        progressState.shown = nullptr;
    if (--progressState.depth == 0 && std::exchange(progressState.onShow, false) && progressState.display)
        progressState.display->hideProgress();
    else if (wasShown && m_outer && progressState.display)
        // What is on show is the work that goes on, not the part of it that has ended.
        showProgress(*m_outer);
}

void ProgressScope::step(std::size_t count)
{
    m_done += count;
    if (--progressState.stepsToClockReading > 0)
        return;
    progressState.stepsToClockReading = stepsBetweenClockReadings;
    refreshProgressIfDue(*this);
}

void ProgressScope::stepInnermost(std::size_t count)
{
    if (progressState.innermost)
        progressState.innermost->step(count);
}

bool ProgressNotifierManager::isEmptyPIStack_()
{
    return progressState.depth == 0;
}

ProgressDisplay* ProgressNotifierManager::setDisplay(ProgressDisplay* display)
{
    return std::exchange(progressState.display, display);
}

std::chrono::milliseconds ProgressNotifierManager::setRefreshInterval(std::chrono::milliseconds interval)
{
    return std::exchange(progressState.refreshInterval, interval);
}

NewProgressNotifierScopeWithoutRangeWithEmptyLabel::NewProgressNotifierScopeWithoutRangeWithEmptyLabel(
    double delaySeconds)
{
    if (ProgressNotifierManager::isEmptyPIStack_())
        m_scope.emplace(AString(), 0, delaySeconds);
}

} // namespace tlv
