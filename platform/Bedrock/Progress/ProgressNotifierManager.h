#pragma once

#include "Bedrock/Text/AString.h"

#include <chrono>
#include <cstddef>
#include <optional>

namespace tlv {

/// Marks a piece of work that may take long. Scopes nest; once the outermost has lasted `delaySeconds`, the progress of
/// the innermost is on show. Work on `largeWork` items or more cannot end within a tenth of a second, so its progress
/// is on show at once, whatever the scopes around it would wait. Main thread only.
class ProgressScope {
public:
    static constexpr double defaultDelay = 0.5;
    static constexpr std::size_t largeWork = 20'000;

    /// A `total` of 0 is work of unknown extent.
    explicit ProgressScope(AString label, std::size_t total = 0, double delaySeconds = defaultDelay);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    /// Cheap enough to call for every element.
    void step(std::size_t count = 1);
    /// Steps whatever scope is innermost, if any. Serves a pass over elements that is a part of larger work, such as
    /// the exchange of states in an undo or the observers of its change; the owner of the scope counts each such pass
    /// that its work makes in its total.
    static void stepInnermost(std::size_t count = 1);

    const AString& label() const { return m_label; }
    std::size_t done() const { return m_done; }
    std::size_t total() const { return m_total; }

private:
    AString m_label;
    std::size_t m_total;
    std::size_t m_done = 0;
    ProgressScope* m_outer;
};

/// Whatever shows progress to the user. It must not process input, nor have the model painted: the model is in the
/// middle of a change.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    virtual void showProgress(const ProgressScope& scope) = 0;
    virtual void hideProgress() = 0;
};

namespace ProgressNotifierManager {

/// Whether no progress scope is open.
bool isEmptyPIStack_();
/// Null for none. The display is not owned. Answers the one before.
ProgressDisplay* setDisplay(ProgressDisplay* display);
/// How long the display is left as it is while work goes on. Answers the one before.
std::chrono::milliseconds setRefreshInterval(std::chrono::milliseconds interval);

} // namespace ProgressNotifierManager

/// Opens a scope without range or label unless one is open already, so that the delay before progress appears counts
/// from the start of a whole command, not from the start of each of its steps.
class NewProgressNotifierScopeWithoutRangeWithEmptyLabel {
public:
    static constexpr double commandDelay = 2.0;

    explicit NewProgressNotifierScopeWithoutRangeWithEmptyLabel(double delaySeconds = commandDelay);

private:
    std::optional<ProgressScope> m_scope;
};

} // namespace tlv
