// When the selection-changed event is owed, and how it is raised.

#include "ModScope.h"

#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Events/MainThreadQueue.h"
#include "ModScopeDebugModes.h"
#include "SelectionChangedEventArgs.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Document/TalvoApplication.h"

#include <utility>

namespace tlv {

DebugModes::DebugMode DebugModes::EnableSelectionChangedEventSync{
    "EnableSelectionChangedEventSync", Category::Tracing,
    "raise SelectionChangedEventArgs event directly on selectionChanged"};

namespace {

class RaiseSelectionChangedEventFunctor final : public QueuedFunctor {
public:
    explicit RaiseSelectionChangedEventFunctor(ModScope* scope) : m_scope(scope) {}

    void execute() override
    {
        if (m_scope)
            m_scope->onIdle();
    }

private:
    // The scope may be gone before the event loop reaches the functor, hence a link that is tested
    // and not a raw pointer.
    ProxyLink<ModScope> m_scope;
};

bool raisesEventAtOnce()
{
    return DebugModes::EnableSelectionChangedEventSync.isSet();
}

} // namespace

bool ModScope::isSelectionChangePermitted_() const
{
    return !TalvoApplication::get().isAPITempLimited(SelectionChangedEventArgs::forbidsSelectionChange);
}

Set<ElementId> ModScope::getPrevSelectedElemIds() const
{
    Set<ElementId> elements;
    m_prevSelection.getSelectedElements(elements);
    return elements;
}

void ModScope::oweSelectionChanged()
{
    // Only the change that turns the flag on posts a functor: five changes before the loop turns
    // post one and raise one event.
    const bool wasOwed = std::exchange(m_selectionWasChanged, true);
    if (raisesEventAtOnce()) {
        if (m_freezeCount == 0)
            raiseSelectionChangedIfNeeded();
    } else if (!wasOwed) {
        getMainThreadInfo().postFunctorToMainWindow(std::make_unique<RaiseSelectionChangedEventFunctor>(this));
    }
}

bool ModScope::raiseSelectionChangedIfNeeded()
{
    // An observer that shows a dialog lets the event loop come here again.
    if (!m_selectionWasChanged || m_raisingEvent)
        return false;
    const ScopedValue raising(m_raisingEvent, true);
    // Locals are destroyed in reverse order: the event is settled first, then the document is
    // released, and `m_raisingEvent` falls back last.
    const ForbidDocumentChangeSetter frozen(m_document, "Raising SelectionChanged event");
    // Settled even when an observer throws, or it would throw again at every idle moment.
    const ScopeExit settle([this] {
        m_selectionWasChanged = false;
        // Copied after the observers have run, so during the event `getPrevSelection` still gives
        // the selection of the event before.
        m_prevSelection = *this;
    });
    SelectionChangedEventArgs(m_document, this).raise();
    return true;
}

void ModScope::freezeSelectionChangedEvents()
{
    // Counted only when events are raised at once; otherwise the queue already joins a burst.
    if (raisesEventAtOnce())
        ++m_freezeCount;
}

void ModScope::unFreezeSelectionChangedEvents()
{
    // Freezes nest: after two, the first unfreeze leaves the count at 1 and the second raises what
    // is owed. An unmatched unfreeze does nothing.
    if (raisesEventAtOnce() && m_freezeCount > 0 && --m_freezeCount == 0)
        raiseSelectionChangedIfNeeded();
}

} // namespace tlv
