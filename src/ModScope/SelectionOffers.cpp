/*
 * Works out what a selection as a whole can be offered. Each pick goes through `CommonOffers`,
 * which keeps the option bars and provider slots that the elements so far share. `collect` then
 * gives up if the active view allows no editing, and otherwise calls the remaining slots to fill
 * in the providers. Narrowing has to be finished before a slot is called, because a later element
 * can still remove it.
 */
#include "SelectionOffers.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DrawKernel/View/GView.h"
#include "ModScope.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Families/FamilyHelper.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Views/AssemblyViews.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/PerspectiveEditing.h"
#include "TalvoDB/Views/Viewer.h"

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

/// Narrows the bars and the provider slots down, element by element, to those that all have.
class CommonOffers {
public:
    explicit CommonOffers(ADocument& document) : m_document(document) {}

    void add(const Pick& pick)
    {
        const Element* element = m_document.getElement(pick.getElementId());
        // A pick without an element is skipped with a warning and narrows nothing.
        if (!element) {
            dbgWarn(AString::format("no valid element for pick, id == %I64d", pick.getElementId()));
            return;
        }
        narrowBars(pick, *element);
        narrowSlots(*element);
        // Added last, because both narrowing steps take an empty `elements` to mean that this is
        // the first element.
        elements.push_back(element->getId());
    }

    Arr<ElementId> elements;
    Arr<WantedDialogBar> bars;
    GetModScopeParametersProviderInfo::Slots slots;

private:
    void narrowBars(const Pick& pick, const Element& element)
    {
        // Later elements can only strike bars out, so once none are left there is no need to ask
        // for more.
        if (!elements.empty() && bars.empty())
            return;
        GetDialogBarsResults offered;
        GetDialogBars::call({&m_document, pick, &element}, &offered);
        if (!elements.empty()) {
            // The bars keep the id of the first element as `broughtBy`, whichever later elements
            // offer them too.
            std::erase_if(bars, [&](const WantedDialogBar& bar) { return !contains(offered, bar.factory); });
            return;
        }
        // Takes each factory of the first element once, in the order offered: `find` stops at the
        // first equal one, so A, B, A gives A, B.
        for (auto factory = offered.begin(); factory != offered.end(); ++factory) {
            if (std::find(offered.begin(), factory, *factory) == factory)
                bars.push_back({*factory, element.getId()});
        }
    }

    void narrowSlots(const Element& element)
    {
        if (slots.size() == 1 || !m_classesMet.insert(element.getRuntimeClass()).second)
            return;
        GetModScopeParametersProviderInfo::Slots offered;
        GetModScopeParametersProviderInfo::get(element.getRuntimeClass(), &offered);
        const Element* related = m_document.getElement(element.fact(SelectionFacts::relatedElementId));
        if (related && m_classesMet.insert(related->getRuntimeClass()).second)
            GetModScopeParametersProviderInfo::get(related->getRuntimeClass(), &offered);

        if (elements.empty()) {
            slots = std::move(offered);
            return;
        }
        // Empties `slots` while the old ones are walked, so that `intersect` writes its results
        // into a fresh list and not into the one being read.
        for (const auto* running : std::exchange(slots, {})) {
            for (const auto* slot : offered)
                GetModScopeParametersProviderInfo::intersect(running, slot, &slots);
        }
    }

    ADocument& m_document;
    HashSet<const ARuntimeClass*> m_classesMet;
};

bool perspectiveAllowsEditing(const ADocument& document, const DBView& view, const Arr<ElementId>& selected)
{
    // A view's own viewer, selected alone, stays editable whatever the document's facts say.
    const auto* viewer = selected.size() == 1 ? document.getElement<Viewer>(*selected.begin()) : nullptr;
    if (viewer && viewer->getDBViewId() == view.getId())
        return true;
    bool inPlace = false;
    // The call fills in `inPlace`, so it has to stand to the left of the test that reads it. A
    // family that is not in place is decided by the layout path mode alone, and everything else by
    // `noCommandsInPerspective`.
    if (FamilyHelper::getSelectionFamIdForEditing(&document, makeIdSet(selected), &inPlace).isValid() && !inPlace)
        return !document.fact(inSystemLayoutPathEditMode);
    return !document.fact(noCommandsInPerspective);
}

bool activeViewAllowsEditing(const ADocument& document, const Arr<ElementId>& elements, const Arr<ElementId>& selected)
{
    const CanvasInterface* canvas = ManageEditing::instance().getCanvasOf(&document);
    const DBView* view = canvas ? canvas->getWorkingDBView() : nullptr;
    // Without a canvas or a working view there is nothing to forbid editing. Past this point
    // `canvas` is known not to be null.
    if (!view)
        return true;
    if (!EditModeMgr::inEditMode(&document) && containsAssemblyMemberOfAssemblyView(elements, view))
        return false;
    return !canvas->getWorkingGView()->isPerspective() || perspectiveAllowsEditing(document, *view, selected);
}

/// Each of `ids` once, in their order.
Arr<ElementId> sortedIdsOf(Arr<ElementId> ids)
{
    // A window selects in the order of ids already.
    if (!std::ranges::is_sorted(ids))
        std::ranges::sort(ids);
    // `unique` only finds equal ids that are neighbours, hence the sort before it: 7, 3, 7 becomes
    // 3, 7, 7 and then 3, 7.
    const auto [last, end] = std::ranges::unique(ids);
    ids.erase(last, end);
    return ids;
}

} // namespace

SelectionOffers SelectionOffers::collect(const ModScope& scope)
{
    ADocument& document = *scope.getADocument();
    const Set<ElementId>& alwaysSelected = scope.getAlwaysSelected();
    CommonOffers common(document);
    for (const Pick& pick : scope.getPicks()) {
        // Once some elements are always selected, picks of mere parts no longer count. That is
        // also why `hasPartPicks` is false in that case.
        if (pick.isWholeElement() || alwaysSelected.empty())
            common.add(pick);
    }
    for (const ElementId id : alwaysSelected)
        common.add(Pick(id));
    if (common.elements.empty())
        return {};

    // The bars are moved out, but `elements` is copied, since the view test and the calls to the
    // slots still read it.
    SelectionOffers offers{std::move(common.bars), sortedIdsOf(common.elements),
                           alwaysSelected.empty() && scope.hasPartPicks()};
    if (!activeViewAllowsEditing(document, common.elements, offers.selected))
        return {};
    for (const auto* slot : common.slots) {
        GetModScopeParametersProviderInfo::call(
            slot, {&document, common.elements, offers.selected, offers.hasPartPicks}, &offers.providers);
    }
    return offers;
}

} // namespace tlv
