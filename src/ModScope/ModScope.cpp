/*
 * Holds a document's selection and carries out what follows from a change of it.
 * `selectionChanged` is the hub: it lets the active view expand the selection, marks the event as
 * owed, picks the arc dimensioning and replaces the temporary elements. The setters for add-ins
 * check permission and then call their private twins. The methods that take a context hold back
 * the hub's rebuild and do one of their own afterwards.
 */
#include "ModScope.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ModScopeDebugModes.h"
#include "ModScopeTempElemUpdate.h"
#include "ModScopeUtil.h"
#include "SelectionUIController.h"
#include "ShellMFC/Siblings/DLLAccess_BasicsUI.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/ModScopeTransients.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

constexpr const char* changeNotPermitted =
    "Changing the selection is not permitted while handling SelectionChanged Event.";

Owner<ModScopeTransients> createTransients(ADocument& document)
{
    DLLAccess_BasicsUI* basics = DLLAccess_BasicsUI::getInstance();
    // The constructor comes through here, so the `DLLAccess_BasicsUI` instance must exist before
    // the first scope is made.
    fatalAssert(basics != nullptr);
    return basics->createModScopeTransients(document);
}

} // namespace

const ARuntimeClass* ModScope::s_GetARunTimeClass()
{
    static constexpr ARuntimeClass record{"ModScope", nullptr};
    return &record;
}

// `document` must not be null, as it is dereferenced here. Members are built in the order of their
// declaration, so the transients exist before the controller and outlive it.
ModScope::ModScope(ADocument* document)
    : m_document(document), m_transients(createTransients(*document)), m_controller(new SelectionUIController(document))
{
}

// Defaulted here because the header only forward-declares the classes of the owned members, which
// must be complete to be deleted.
ModScope::~ModScope() = default;

Set<ElementId> ModScope::getElementIds() const
{
    return PublicEntry().filtered([&] { return getElementIds_(); });
}

OwnerArr<Pick> ModScope::getReferences() const
{
    return PublicEntry().filtered([&] { return getReferences_(); });
}

void ModScope::setElementIds(const Set<ElementId>& elements)
{
    PublicEntry().permitted(isSelectionChangePermitted_(), changeNotPermitted).filtered([&] {
        setElementIds_(elements);
    });
}

void ModScope::setReferences(const OwnerArr<Pick>& picks)
{
    PublicEntry().permitted(isSelectionChangePermitted_(), changeNotPermitted).filtered([&] { setReferences_(picks); });
}

Set<ElementId> ModScope::getElementIds_() const
{
    Set<ElementId> elements;
    getSelectedElements(elements);
    return elements;
}

OwnerArr<Pick> ModScope::getReferences_() const
{
    OwnerArr<Pick> copies;
    for (const Pick& pick : getPicks())
        copies.push_back(pick.copy());
    return copies;
}

void ModScope::setElementIds_(const Set<ElementId>& elements)
{
    setSelectedElements(elements);
    // Under this switch `selectionChanged` leaves out its rebuild, so the setter makes up for it.
    // The empty context stands for the active view.
    if (DebugModes::OldUpdateTempElements.isSet())
        updateTempElementsImpl({});
}

void ModScope::setReferences_(const OwnerArr<Pick>& picks)
{
    Arr<Pick> copies;
    for (const Owner<Pick>& pick : picks) {
        // Null entries are skipped: three owners, one of them null, select two picks.
        if (pick)
            copies.push_back(*pick);
    }
    setSelectedPicks(copies);
    if (DebugModes::OldUpdateTempElements.isSet())
        updateTempElementsImpl({});
}

void ModScope::changeWithCtx(const std::function<void()>& change, const TempElemUpdateContext& context)
{
    // Without this, `change` would rebuild for the active view first, and the call below would
    // rebuild again for `context`.
    const SuppressUpdateTempElements suppressed(this);
    change();
    updateTempElementsImpl(context);
}

void ModScope::setSelectedWithCtx(ElementId element, const TempElemUpdateContext& context)
{
    changeWithCtx([&] { setSelected(element); }, context);
}

void ModScope::setSelectedElementsWithCtx(const Arr<ElementId>& elements, const TempElemUpdateContext& context)
{
    changeWithCtx([&] { setSelectedElements(elements); }, context);
}

void ModScope::setSelectedElementsWithCtx(const Set<ElementId>& elements, const TempElemUpdateContext& context)
{
    changeWithCtx([&] { setSelectedElements(elements); }, context);
}

void ModScope::setSelectedPicksWithCtx(const Arr<Pick>& picks, const TempElemUpdateContext& context)
{
    changeWithCtx([&] { setSelectedPicks(picks); }, context);
}

bool ModScope::mergeSelectionsAndUpdateTempElements(Selection* target, const Selection* other,
                                                    SelectionIncrementMode mode, const TempElemUpdateContext& context)
{
    if (!target || !other)
        return false;
    // Null for a plain `Selection`, which is merged all the same but has no temporary elements to
    // rebuild.
    auto* scope = dynamic_cast<ModScope*>(target);
    const SuppressUpdateTempElements suppressed(scope);
    const bool changed = target->mergeOtherIntoThis(other, mode);
    if (changed && scope)
        scope->updateTempElementsImpl(context);
    return changed;
}

Err ModScope::resetSelectionForPaste(ADocument* document, ElementId view, const GView* gView)
{
    ModScope* scope = ModScopeUtil::getModScope(document);
    if (!scope)
        return Err::Failure;
    scope->setSelectedWithCtx(document->getPasteModeGroupId(), TempElemUpdateContext(view, gView));
    scope->clearRegenSteps();
    // A view that is not found only skips this cleaning; the paste selection still counts as a
    // success.
    if (DBView* dbView = document->getElement<DBView>(view))
        dbView->cleanDBView_();
    return Err::Success;
}

void ModScope::selectionChanged()
{
    // Expansion comes first, so that the event and the rebuild see the expanded selection.
    expandSelection();
    oweSelectionChanged();
    chooseArcDimensioning();
    // During a deletion the event stays owed, but views and temporary elements are left alone.
    if (m_inElementsDeletion)
        return;

    // The old temporary elements go even when none are built after them, so an emptied selection
    // keeps no grips.
    refreshAfterClear();
    if (!m_suppressUpdate && !isEmpty() && !DebugModes::OldUpdateTempElements.isSet())
        updateTempElementsImpl({});
}

void ModScope::expandSelection()
{
    const CanvasInterface* canvas = CanvasInterface::getActiveCanvasInterface();
    const DBView* view = canvas && canvas->getADocument() == m_document ? canvas->getDBView() : nullptr;
    // `synchronize` can lead back to `selectionChanged`; the flag stops a second expansion inside
    // the first. A canvas that shows another document has no say here.
    if (m_expandingSelection || !view)
        return;
    const ScopedValue expanding(m_expandingSelection, true);

    // The view works on a plain `Selection` copy, so its additions do not run this scope's
    // `selectionChanged` one by one.
    Selection expanded = *this;
    view->expandSelection(expanded);
    synchronize(expanded);
}

void ModScope::chooseArcDimensioning()
{
    // Several part picks may lie on one element, so they pass here, and the count of distinct
    // elements decides below.
    if (size() != 1 && !hasPartPicks())
        return;
    const Arr<ElementId> selected = getSelectedElements();
    const Element* element = selected.size() == 1 ? m_document->getElement(selected.front()) : nullptr;
    // For anything but a single arc, the document's setting keeps its last value.
    if (element && element->fact(SelectionFacts::isArc))
        m_document->service<TempDimensionSettings>().radialDimsFixArcCenter =
            element->fact(SelectionFacts::arcKeepsCenter);
}

void ModScope::refreshAfterClear()
{
    SelectionUIController::updateFamilySymbolUI();
    clearAdditionalTransients();
    updateTempElementsForClear();
    m_document->updateAllViews();
}

void ModScope::showElementDialogBars()
{
    m_controller->showElementDialogBars();
}

void ModScope::hideElementDialogBars()
{
    m_controller->hideElementDialogBars();
}

void ModScope::clearModScopeOnException(const ApplicationException& exception)
{
    m_controller->clearUIOnException();
    // Both id lists are emptied before the selection, so code that runs while it is cleared finds
    // no leftovers in them.
    m_serviceElemIds.clear();
    m_alwaysSelected.clear();
    clearSelectionOnException(exception);
    m_transients->clear();
}

} // namespace tlv
