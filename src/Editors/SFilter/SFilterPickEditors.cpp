/*
 * Lets the user pick elements and adds them to one selection filter, or takes them out of it. A
 * `Tool` record holds what differs between the two editors, down to the member function that makes
 * the change, and a pick filter admits only elements that the change would affect. `endMultiPick`
 * saves the choice of multiple mode and has `applyPick` make the change in a transaction. When the
 * mode is finished with elements picked, they are confirmed first, and the callback follows only
 * if that succeeded.
 */
#include "SFilterPickEditors.h"

#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Filters/SelectionFilterElement.h"

namespace tlv {
namespace {

constexpr int sFilterPickMode = 1;

// Shared by both tools and longer-lived than either, so a new tool opens in the mode in which the
// last one ended.
bool rememberedMultSel = false;

/// A journal begins in single mode, whatever was chosen before it.
const Connection forgetMultSel = observe<const BroadcastJournalStatus>([](const auto&) { rememberedMultSel = false; });

class AddToSFilterPickFilter final : public PickFilter {
public:
    // `allowPick` is not a const method, hence the cast. The default filter is borrowed, not
    // owned.
    AddToSFilterPickFilter(const ADocument* document, ElementId filter)
        : m_filterId(filter),
          m_editModeFilter(const_cast<PickFilter*>(PickEditor::getDefaultPickFilterForCurrentADocState(document)))
    {
    }

    bool allowElement(const Element* element) override
    {
        // A null element or a missing filter refuses the pick, so nothing can be picked for a
        // filter that is gone.
        const auto* filter = element ? element->linked<SelectionFilterElement>(m_filterId) : nullptr;
        return filter && !filter->contains(element->getId());
    }

    bool allowPick(const ADocument* document, const Pick& pick, const XYZ& point, const GView* view) override
    {
        // Without a default filter each pick passes here, and `allowElement` alone decides.
        return !m_editModeFilter || m_editModeFilter->allowPick(document, pick, point, view);
    }

private:
    ElementId m_filterId;
    PickFilter* m_editModeFilter;
};

class RemoveFromSFilterPickFilter final : public PickFilter {
public:
    explicit RemoveFromSFilterPickFilter(ElementId filter) : m_filterId(filter) {}

    bool allowElement(const Element* element) override
    {
        const auto* filter = element ? element->linked<SelectionFilterElement>(m_filterId) : nullptr;
        return filter && filter->contains(element->getId());
    }

private:
    ElementId m_filterId;
};

} // namespace

// `m_tool` is kept as a reference, so the record must outlive the editor; both tools pass a static
// one.
SFilterPickEditor::SFilterPickEditor(const Tool& tool, ADocument* document, Owner<PickFilter> pickFilter,
                                     ElementId filter)
    : MultiElementPickEditor(document, std::move(pickFilter), tool.command, sFilterPickMode, tool.prompt,
                             tool.cursors.front(), rememberedMultSel, true),
      m_tool(tool),
      m_filterId(filter)
{
}

ResourceId SFilterPickEditor::getCursorImpl() const
{
    // Single mode stays with the first cursor. In multiple mode the increment mode is the index,
    // and `at` throws for a value above 3 instead of reading past the array.
    return m_tool.cursors.at(isMultSel() ? static_cast<std::size_t>(getSelectionIncrementMode()) : 0);
}

EditorResult SFilterPickEditor::onLoadEditor()
{
    createParameterProvider();
    return MultiElementPickEditor::onLoadEditor();
}

bool SFilterPickEditor::onCommand(CoreId command, EditorResult* result)
{
    // Whoever finishes the mode means to keep what is picked.
    if (command == Cmd::FinishSFilterEditMode && m_onFinishMode && !getCurrentSelElems().empty()) {
        // Confirming may release this editor, so its members are touched afterwards only if the
        // weak pointer still holds. `isFinished()` is false when the change failed, and the mode
        // then stays open.
        const std::weak_ptr<Editor> self = weak_from_this();
        onFinishMultiPick(result);
        if (!self.expired() && isFinished())
            m_onFinishMode();
        return true;
    }
    if (command == Cmd::Cancel || command == Cmd::EndTool)
        postCommand(Cmd::Modify);
    return MultiElementPickEditor::onCommand(command, result);
}

void SFilterPickEditor::endMultiPick()
{
    // Saved before the change is tried, so the choice is remembered even if that fails.
    rememberedMultSel = isMultSel();
    // A failed change takes back the finish, so the tool goes on instead of ending with the change
    // lost.
    if (isFinished() && !applyPick())
        setFinished(false);
}

/// True also when there is nothing to apply.
bool SFilterPickEditor::applyPick()
{
    ADocument* document = getADocument();
    auto* filter = document->getElement<SelectionFilterElement>(m_filterId);
    Set<ElementId> picked = makeIdSet(getCurrentSelElems());
    // A default id names no element and must not reach the filter. If nothing else was picked, the
    // set is now empty, which counts as success.
    picked.erase(ElementId());
    if (!filter || picked.empty())
        return true;

    Transaction transaction(TransactionIdentity(), document, m_tool.undoName);
    if (!transaction.hasStarted())
        return false;
    (filter->*m_tool.change)(picked);
    // Regeneration comes first, and when it fails `commit` is not reached.
    return succeeded(document->regenerate(RegenerateOptions(m_tool.regenerationLabel))) &&
           transaction.commit() == TransactionStatus::Committed;
}

// The cursors stand in the order of `SelectionIncrementMode`, not of their numbers, so 3036 comes
// before 3035. Swapping them would show the wrong sign for the mode in force.
const SFilterPickEditor::Tool AddToSFilterEditor::s_tool{
    .command = Cmd::AddToSFilter,
    .prompt = ResourceId("IDS_SELECT_ELEM_TO_ADD_TO_SFILTER", 47198),
    .cursors = {ResourceId("Cursor_Talvo_AddToG2", 3034), ResourceId("Cursor_Talvo_AddToG2Plus", 3036),
                ResourceId("Cursor_Talvo_AddToG2Minus", 3035), ResourceId("Cursor_Talvo_AddToG2PlusMinus", 3037)},
    .undoName = ResourceId("String_Talvo_EditsfilterAddToFilter", 9927),
    .regenerationLabel = "AddToSFilterEditor::doStuff",
    .change = &SelectionFilterElement::addSet,
};

AddToSFilterEditor::AddToSFilterEditor(ADocument* document, ElementId filter)
    : SFilterPickEditor(s_tool, document, std::make_unique<AddToSFilterPickFilter>(document, filter), filter)
{
}

// Only this record and the pick filter set removal apart from adding; `applyPick` calls through
// `change` and needs no branch.
const SFilterPickEditor::Tool RemoveFromSFilterEditor::s_tool{
    .command = Cmd::RemoveFromSFilter,
    .prompt = ResourceId("IDS_SELECT_ELEM_TO_REMOVE_FROM_SFILTER", 47197),
    .cursors = {ResourceId("Cursor_Talvo_RemFromG2", 3038), ResourceId("Cursor_Talvo_RemFromG2Plus", 3040),
                ResourceId("Cursor_Talvo_RemFromG2Minus", 3039), ResourceId("Cursor_Talvo_RemFromG2PlusMinus", 3041)},
    .undoName = ResourceId("String_Talvo_EditsfilterRemoveFromFilter", 9783),
    .regenerationLabel = "RemoveFromSFilterEditor::doStuff",
    .change = &SelectionFilterElement::removeSet,
};

RemoveFromSFilterEditor::RemoveFromSFilterEditor(ADocument* document, ElementId filter)
    : SFilterPickEditor(s_tool, document, std::make_unique<RemoveFromSFilterPickFilter>(filter), filter)
{
}

} // namespace tlv
