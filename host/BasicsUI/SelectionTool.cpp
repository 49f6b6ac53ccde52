/*
 * Runs selection while a document is idle, and turns what the mouse points at into drags, menus
 * and element commands. The base class searches for candidates, with the filter being prepared
 * before each search, and this class adds chains, cursors and the start of a move. Double clicks
 * and menu choices don't run a command directly: they store the pick, post the command, and
 * onCommand later asks pickForCommand what it is meant for. That same method answers for enabling,
 * so a command is enabled for the element on which it would run.
 */
#include "SelectionTool.h"

#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/ControlCommandIds.h"
#include "ElementContextMenu.h"
#include "ElementDragEditor.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Browser/ProjectBrowser.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoUI/Editors/Pick/SharedPickState.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TalvoUI/ModScope/SelectionUIController.h"
#include "TalvoUI/UIHelpers/DMHelper.h"

#include <algorithm>

namespace tlv {

namespace {

// The initializer runs for its side effect, when the statics of this file are constructed: from
// then on an idle document gets a SelectionTool. The variable just keeps the factory that was set
// before.
[[maybe_unused]] const ManageEditing::IdleEditorFactory formerIdleEditorFactory =
    ManageEditing::instance().setIdleEditorFactory(
        [](ADocument& document) { return std::make_shared<SelectionTool>(document); });

/// Element commands that are given to every one of several selected elements, all or nothing.
constexpr CoreId batchCommands[] = {Cmd::HideElement};

} // namespace

// The base is constructed before m_filter, so at that point its constructor may store the address
// but not use the filter.
SelectionTool::SelectionTool(ADocument& document) : PickEditor(&m_filter)
{
    setSelectionPtr(ModScopeUtil::getModScope(&document), SelectionMode::ByModifierKeys);
    setTarget(GTarget::Control, GTarget::Element, GTarget::SubElement, GTarget::ExternalData);
    setShouldTuckElemPick(true);
    setPreferChainSelection(document.fact(prefersChainSelection));
    setAllowDisplacedElements(true);
    setSelectRectangular(true);
    setSelectOnRightClick(true);
    setStoreSelectionHistory(true);
    setKeepCandidatesWhilePressed(true);
}

SelectionTool::~SelectionTool()
{
    // Balances the push in onLoadEditor. The link is unset if the tool was never loaded, and then
    // there is nothing to pop.
    if (m_barsOfferedBy)
        m_barsOfferedBy->popUpdateDialogBars();
}

EditorResult SelectionTool::onLoadEditor()
{
    m_barsOfferedBy = SelectionUIUtil::getController(getADocument());
    m_barsOfferedBy->pushUpdateDialogBars(true);
    return EditorResult::Continue;
}

ResourceId SelectionTool::statusPrompt() const
{
    return usePickFaceInterior() ? ResourceId("IDS_SELECTION_TOOL_PROMPT")
                                 : ResourceId("IDS_SELECTION_TOOL_EDGE_PROMPT");
}

ResourceId SelectionTool::getCursorImpl() const
{
    ResourceId cursor;
    const Pick* pick = getCurrentCandidate();
    // The cursor of a modifier key goes first. The move arrow appears only over something already
    // selected, which is also what onDrag requires for a move; otherwise the cursor stays the
    // default ResourceId.
    if (!getCursorForSelectionIncrementMode(getSelectionIncrementMode(), &cursor) && pick &&
        getSelectionPtr()->contains(*pick))
        cursor = ResourceId("IDC_CURSOR_STD4WAYARROW");
    return cursor;
}

Selection* SelectionTool::getSelectionToHilite(bool forDrawing)
{
    // The cast relies on the constructor, which made the document's ModScope the selection. For
    // drawing, the scope may name other picks than those selected; other callers get the selection
    // itself.
    return forDrawing ? static_cast<ModScope*>(getSelectionPtr())->getSelectionToHilite() : getSelectionPtr();
}

EditorResult SelectionTool::onViewChanged()
{
    // Something else may lie under the cursor now.
    invalidateMousePosition();
    return EditorResult::Continue;
}

EditorResult SelectionTool::onChildFinished(EditorResult)
{
    // The candidates are those of the press, and the cursor has moved on since.
    onAllElementsChanged();
    invalidateMousePosition();
    return EditorResult::Continue;
}

// Refreshes the filter for the coming search. It also drops a posted pick whose command hasn't
// come through, so that it can't redirect a later, unrelated command.
void SelectionTool::preUpdateCandidates(const MouseEvent*)
{
    if (const DBView* view = getDBView())
        m_filter.prepare(*view);
    m_postedPick.reset();
}

EditorResult SelectionTool::addGenericCandidatesAfterCurrent(const XYZ&, const XYZ&, OwnerArr<GenericCandidate>* out)
{
    const Pick* pick = getCurrentCandidate();
    if (const auto helper = pick ? DMHelper::createHelper(getADocument(), pick->getElementId()) : nullptr)
        *out = helper->getChainCandidates(getADocument(), *pick);

    const auto isBarred = [this](const Pick& link) {
        const Element* element = getADocument()->getElement(link.getElementId());
        return !element || !m_filter.allowElement(element);
    };
    // One barred link removes the whole chain. If one wall of a chain of four is pinned and pinned
    // elements can't be selected, the chain isn't offered at all, rather than offered with three
    // walls.
    std::erase_if(*out, [&](const auto& chain) { return std::ranges::any_of(chain->picks(), isBarred); });
    return EditorResult::Continue;
}

void SelectionTool::onDrag(MouseEvent* event, const XYZ& pressPoint, const XYZ& pressDirection,
                           Owner<Pick>* pickForDrag)
{
    const bool unmodified = getSelectionIncrementMode() == SelectionIncrementMode::Replace;
    if (unmodified && !*pickForDrag && DebugModes::AlwaysPressAndDragAnnotations.isSet() &&
        endsEditor(updateSelectionForDrag(event)))
        return;
    // A move starts only from a pick that is already selected, with no modifier key down.
    // Everything else, such as a drag from empty space, is left to the base class.
    if (!unmodified || !*pickForDrag || !getSelectionPtr()->contains(**pickForDrag))
        return PickEditor::onDrag(event, pressPoint, pressDirection, pickForDrag);

    // Copied, as the pick belongs to the caller and the editor created here lives on after this
    // call.
    const Pick held = **pickForDrag;
    linkSubEditorInTransaction(std::make_shared<ElementDragEditor>(grabbedPoint(held, {pressPoint, pressDirection}),
                                                                   held, *getSelectionPtr(), true),
                               ControlCmd::DragUndoName);
}

// Finds the point at which the search hit the pick. The result is empty if the pick is no longer
// among the shared candidates, so callers need a fallback.
std::optional<XYZ> SelectionTool::candidatePoint(const Pick& pick) const
{
    const Candidates& candidates = sharedCandidates();
    const int index = candidates.find(Cand(pick, {}));
    if (index == Candidates::none)
        return std::nullopt;
    return static_cast<const Cand&>(*candidates.all()[static_cast<std::size_t>(index)]).getGPick().point;
}

XYZ SelectionTool::grabbedPoint(const Pick& pick, const Ray& press) const
{
    const std::optional<XYZ> point = candidatePoint(pick);
    // The depth comes from the hit and the position from the press ray, so the grabbed point lies
    // exactly under the cursor even if the hit was a little beside it. Without a hit, the origin
    // of the ray serves.
    return point ? press.at(press.parameterOf(*point)) : press.origin;
}

EditorResult SelectionTool::onLButtonDblClk(MouseEvent*)
{
    const Pick* pick = getCurrentCandidate();
    const auto helper = pick ? DMHelper::createHelper(getADocument(), pick->getElementId()) : nullptr;
    const CoreId command = helper ? helper->getDoubleClickCommand(getADocument(), *pick) : Cmd::None;
    // A double click with a modifier key down is a change of the selection, and runs no command.
    if (command != Cmd::None && getSelectionIncrementMode() == SelectionIncrementMode::Replace)
        postCommandFor(command, *pick);
    return EditorResult::Continue;
}

EditorResult SelectionTool::onRButtonUp(MouseEvent*)
{
    const Pick* pointedAt = getContextMenuPick();
    // A copy is taken because the menu runs its own message loop, during which the candidates may
    // change.
    std::optional<Pick> pick = pointedAt ? std::optional(*pointedAt) : std::nullopt;
    // A command of the menu may act on the part of the element that was pointed at.
    if (pick && !pick->getPoint()) {
        if (const std::optional<XYZ> point = candidatePoint(*pick))
            pick->setPoint(*point);
    }
    const Arr<PopupMenuItem> menu = buildContextMenu(*getCanvasInterface(), pointedAt);

    // The tool may be destroyed while the menu is open. The weak pointer tells so without keeping
    // it alive, and it must be tested before any member is touched again.
    const std::weak_ptr<Editor> self = weak_from_this();
    const std::optional<CoreId> choice = trackPopupMenu(menu);
    if (self.expired())
        return EditorResult::Killed;
    if (choice)
        postCommandFor(*choice, pick);
    return EditorResult::Continue;
}

void SelectionTool::postCommandFor(CoreId command, std::optional<Pick> pick)
{
    m_postedPick = std::move(pick);
    postCommand(command);
}

bool SelectionTool::runsAsBatch(CoreId command) const
{
    // With three elements selected, hiding applies to all three; with one, the command takes the
    // ordinary route for a single pick.
    return getSelectionPtr()->size() > 1 && contains(batchCommands, command);
}

// Gives the pick a command is meant for, or null if this tool should leave the command alone. The
// order of the tests is the order of precedence: a batch command goes to the selection even if a
// pick was posted, and a posted pick goes before what the cursor points at now. The pointer may
// lead into m_postedPick or the candidates, so it is good only until these change.
const Pick* SelectionTool::pickForCommand(CoreId command) const
{
    // While a child drags or draws a window, the cursor points at nothing.
    if (ManageEditing::instance().getActiveDocEditor() != this)
        return nullptr;
    if (const ProjectBrowser* browser = ProjectBrowser::getInstance(); browser && browser->isActive())
        return nullptr;
    // The first pick merely stands for the selection here; onCommand collects all the elements
    // itself.
    if (runsAsBatch(command))
        return getSelectionPtr()->getPick(0);
    if (m_postedPick)
        return &*m_postedPick;
    // The candidates are shared, and what a navigation tool has found is not pointed at.
    if (ManageEditing::instance().getActiveViewEditor())
        return getSelectionPtr()->size() == 1 ? getSelectionPtr()->getPick(0) : nullptr;
    // With the cursor on a grip, a command means the element whose grip that is.
    const Pick* gripped = nullptr;
    const Pick* pick = getCommandPick(&gripped);
    return gripped ? gripped : pick;
}

bool SelectionTool::onUpdateCommand(CoreId command, ActionUI* ui)
{
    const Pick* pick = pickForCommand(command);
    return pick && DLLAccess_TalvoUI::getInstance()->onUpdateElementCommand(getCanvasInterface(), pick, command, ui);
}

bool SelectionTool::onCommand(CoreId command, EditorResult*)
{
    const Pick* found = pickForCommand(command);
    if (!found)
        return false;
    // The pointer may lead into m_postedPick, which the next line empties, so the pick must be
    // copied first. Emptying it before the command runs also keeps the pick from serving twice.
    const Pick pick = *found;
    m_postedPick.reset();
    if (!runsAsBatch(command))
        return routeElementCommand(pick, command) != Routed::NotHandled;

    Arr<ElementId> picked;
    getSelectionPtr()->getAllPickedElements(&picked);
    return DLLAccess_TalvoUI::getInstance()->onMultiElementCommand(getADocument(), getDBView(), getGView(), command,
                                                                   picked);
}

} // namespace tlv
