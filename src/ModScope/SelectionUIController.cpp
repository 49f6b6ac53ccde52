/*
 * Keeps the option bars, the contextual ribbon and the palette's providers of one document in step
 * with its selection. Requests merely set a flag, which `consumeUpdate` serves by rebuilding the
 * bars and then the ribbon; under the debug switch, the work is done directly instead. The rebuild
 * itself is in `updateDialogBars_`, which some callers also reach without a request. It drops
 * stale bars before it creates new ones, and exposes the providers last.
 */
#include "SelectionUIController.h"

#include "Bedrock/Resources/CommandIds.h"
#include "ModScope.h"
#include "ModScopeUtil.h"
#include "SelectionOffers.h"
#include "ShellMFC/Contextual/ContextualUIRefreshScope.h"
#include "ShellMFC/Contextual/FamilySymbolUI.h"
#include "ShellMFC/Contextual/RibbonAccess.h"
#include "ShellMFC/Dialogs/ADialogBar.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoUI/BindingFramework/UIBindingSelectionChangedObserver.h"

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

bool updatesAtOnce()
{
    return DebugModes::ContextualUISyncUpdate.isSet();
}

/// Looking around leaves the selection's bars as they are.
bool isQuietCommand(CoreId command)
{
    return command == Cmd::DynamicZoom || command == Cmd::DynamicRotate || command == Cmd::DynamicPan;
}

} // namespace

const ARuntimeClass* SelectionUIController::s_GetARunTimeClass()
{
    static constexpr ARuntimeClass record{"SelectionUIController", nullptr};
    return &record;
}

SelectionUIController::SelectionUIController(ADocument* document) : m_document(document) {}

SelectionUIController::~SelectionUIController() = default;

void SelectionUIController::requestUpdate()
{
    // Any number of requests leave a single flag, so they cost one update. While updates are
    // disabled, a request is lost and not put off.
    if (!updatesAtOnce() && !m_updatesDisabled)
        m_updateRequested = true;
}

bool SelectionUIController::hasPendingUpdate() const
{
    return !updatesAtOnce() && m_updateRequested;
}

bool SelectionUIController::consumeUpdate()
{
    if (!hasPendingUpdate())
        return false;
    // Cleared before the work starts, so that a request made during the update stays pending for
    // the next time.
    m_updateRequested = false;
    updateDialogBars_();
    updateCTRibbon();
    return true;
}

void SelectionUIController::updateDialogBars()
{
    if (updatesAtOnce())
        updateDialogBars_();
}

void SelectionUIController::setShowBars(bool show)
{
    m_showBars = show;
    if (updatesAtOnce()) {
        updateDialogBars_();
        updateCTRibbon();
    } else {
        requestUpdate();
    }
}

void SelectionUIController::pushUpdateDialogBars(bool offerBars)
{
    // Compared before the push. An empty stack counts as false, so a first push of false changes
    // nothing and requests nothing.
    if (offerBars != getUpdateDialogBars())
        requestUpdate();
    m_updateDialogBars.push_back(offerBars);
}

void SelectionUIController::popUpdateDialogBars()
{
    // Only a change of the value on top needs an update: with true, false on the stack, a pop
    // turns false into true and requests one. A pop of an empty stack does nothing.
    const bool offered = getUpdateDialogBars();
    if (!m_updateDialogBars.empty())
        m_updateDialogBars.pop_back();
    if (offered != getUpdateDialogBars())
        requestUpdate();
}

void SelectionUIController::activeCommandChanged(CoreId command)
{
    // Stored even for quiet commands, since `updateCTRibbon` reads it. Going from none to
    // `DynamicZoom` and back to `None` rebuilds no bars; going from `DynamicZoom` to another
    // command that is not quiet does.
    const CoreId previous = std::exchange(m_activeCommand, command);
    if (!isQuietCommand(command) && !(isQuietCommand(previous) && command == Cmd::None))
        updateDialogBars_();
}

void SelectionUIController::updateCTRibbon()
{
    RibbonAccess* ribbon = RibbonAccess::getInstance();
    Editor* editor = ManageEditing::instance().getActiveDocEditor();
    // `deferRefresh` comes last, so it is called only when this document is the active one and its
    // editor wants the ribbon updated.
    if (!ribbon || !editor || editor->getADocument() != m_document || !editor->updateRibbonOnSelChange() ||
        ContextualUIRefreshScope::deferRefresh())
        return;

    // A running command gets its own tab unless it is `ModifySelection` or one that the ribbon
    // suppresses. In all other cases, and whenever updates are made at once, the ribbon follows
    // the selection.
    const bool commandHasOwnTab = m_activeCommand.isValid() && m_activeCommand != Cmd::None &&
                                  m_activeCommand != Cmd::ModifySelection &&
                                  !ribbon->isRibbonCTSuppressCommand(m_activeCommand);
    if (commandHasOwnTab && !updatesAtOnce())
        ribbon->buildRibbonCT(m_activeCommand, *m_document);
    else
        ribbon->updateFromSelection(*ModScopeUtil::getModScope(m_document), *m_document, *editor);
}

void SelectionUIController::updateFamilySymbolUI()
{
    if (FamilySymbolUI* typeSelector = FamilySymbolUI::getInstance())
        typeSelector->notifyModScopeChanged();
}

void SelectionUIController::updateDialogBars_()
{
    // Notifying, creating or destroying a bar might lead back here. A nested call returns at once,
    // so `m_bars` is not rebuilt while the outer call walks it.
    if (m_updatingBars)
        return;
    const ScopedValue updating(m_updatingBars, true);
    ElementEvaluatorForRead reading;
    reading.setAsRoot();

    // Stays empty when the value on top of the stack is false. Then no bar is wanted, so the next
    // step destroys them all, even those of elements that are always selected.
    SelectionOffers offers;
    if (getUpdateDialogBars())
        offers = SelectionOffers::collect(*ModScopeUtil::getModScope(m_document));
    keepBarsOfAlwaysSelected(offers.bars);
    for (ADialogBar* bar : Arr<ADialogBar*>(ADialogBar::all()))
        bar->notifyChangedModScope();

    for (const WantedDialogBar& wanted : offers.bars) {
        Owner<ADialogBar> bar = wanted.factory(m_document, {offers.selected, offers.hasPartPicks});
        // A factory may return null and a bar may fail to be created. Neither gets into `m_bars`,
        // so the loop below meets only bars that were created.
        if (bar && bar->createBar())
            m_bars.push_back({wanted.factory, std::move(bar)});
    }
    for (const Bar& entry : m_bars)
        m_showBars ? entry.bar->showBar() : entry.bar->hideBar();

    // Hidden bars take the providers with them. The empty list is still passed on, so the observer
    // hears of it.
    if (!m_showBars)
        offers.providers.clear();
    getUIBindingSelectionChangedObserver().exposeSelectionProviders(m_document, std::move(offers.providers));
    ContextualUIRefreshScope::deferRefresh();
}

/// Destroys all other bars, and takes the ones that stay off `wanted`.
void SelectionUIController::keepBarsOfAlwaysSelected(Arr<WantedDialogBar>& wanted)
{
    const Set<ElementId>& alwaysSelected = ModScopeUtil::getModScope(m_document)->getAlwaysSelected();
    // Goes backwards, so that erasing one entry does not shift those still to be visited.
    for (std::size_t i = m_bars.size(); i-- > 0;) {
        // `erase_if` returns how many it removed, and any number above zero means that the bar
        // stays. Taking it off `wanted` keeps the caller from creating it a second time.
        const bool stays = std::erase_if(wanted, [&](const WantedDialogBar& candidate) {
            return candidate.factory == m_bars[i].factory && alwaysSelected.contains(candidate.broughtBy);
        });
        if (!stays) {
            m_bars[i].bar->destroyWindow();
            m_bars.erase(m_bars.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void SelectionUIController::destroyDialogBars()
{
    // The window is destroyed while the entry still owns the bar; only then is the entry popped.
    for (; !m_bars.empty(); m_bars.pop_back())
        m_bars.back().bar->destroyWindow();
}

void SelectionUIController::clearUIOnException()
{
    destroyDialogBars();
    // With the stack empty, the selection gets no option bars until true is pushed again.
    m_updateDialogBars.clear();
}

SelectionUIController* SelectionUIUtil::getController(ADocument* document)
{
    const ModScope* scope = ModScopeUtil::getModScope(document);
    return scope ? scope->getController() : nullptr;
}

const SelectionUIController* SelectionUIUtil::getController(const ADocument* document)
{
    return getController(const_cast<ADocument*>(document));
}

SelectionUIController* SelectionUIUtil::getControllerOrNull(ADocument* document)
{
    const ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
    return scope ? scope->getController() : nullptr;
}

DisableUpdateUIWhileChangingTheObject::DisableUpdateUIWhileChangingTheObject(ADocument* document)
    : m_controller(document && !updatesAtOnce() ? SelectionUIUtil::getController(document) : nullptr)
{
    // The old value is kept and put back later, so guards can be nested: the end of an inner one
    // leaves updates disabled for the outer one. A request made before the guard stays pending and
    // can still be served.
    if (m_controller)
        m_wereDisabled = std::exchange(m_controller->m_updatesDisabled, true);
}

DisableUpdateUIWhileChangingTheObject::~DisableUpdateUIWhileChangingTheObject()
{
    if (m_controller)
        m_controller->m_updatesDisabled = m_wereDisabled;
}

} // namespace tlv
