/*
 * Seeds, usually the current picks, are offered to each registered filter, and what the filters
 * find is narrowed to the elements that the scope may select. canEnable stops at the first such
 * element, while select gathers them all, replaces the selection and records the result in the
 * journal. Filters arrive through observers of document construction, so the list is filled once a
 * document has been constructed. The manager is a singleton, and its filters serve all documents.
 */
#include "SelectAllFilterManager.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "Bedrock/Objects/Singleton.h"
#include "SelectAllFilters.h"
#include "ShellMFC/Editing/JournalDataSelection.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Picking/InPlaceFamily.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>

namespace tlv {
namespace {

// The event comes with each new document, so the same filter is offered repeatedly. addFilter
// keeps the first and drops the rest, which makes this harmless.
template <class Filter>
class FilterInstaller final : public SelfRegisteringEventObserver<const DocumentConstructed> {
    void handleEvent(const DocumentConstructed&) override
    {
        getSelectAllFilterManager().addFilter(std::make_unique<Filter>());
    }
};

using DocumentEstablishedSelectAllByCategoryObserver = FilterInstaller<SelectAllByCategoryFilter>;
using DocumentEstablishedSelectAllByTypeFilterObserver = FilterInstaller<SelectAllByTypeFilter>;

DocumentEstablishedSelectAllByCategoryObserver categoryFilterInstaller;
DocumentEstablishedSelectAllByTypeFilterObserver typeFilterInstaller;

/// Null, after a warning, when the arguments are unsound.
ModScope* scopeToSelectIn(ADocument* document, SelectAllOption option, ElementId view)
{
    if (!document) {
        dbgWarn("missing document ");
        return nullptr;
    }
    return checkSelectAllArguments(option, view) ? ModScopeUtil::getModScope(document) : nullptr;
}

// The last gate for whatever a filter returns. Validity is tested first, so an id that no longer
// names an element is not passed on to the selection rules.
bool maySelect(const ADocument* document, ElementId element, SelectAllOption option, ElementId view)
{
    return document->isElementValid(element) &&
           ModScopeUtil::isSelectionAllowed(document, element, true, view, isViewSpecific(option));
}

} // namespace

void SelectAllFilterManager::addFilter(Owner<const ISelectAllFilter> filter)
{
    // Null is ignored too. The test for null must come first, since isSameKind looks into the
    // filter it is given.
    if (filter && std::ranges::none_of(m_filters, [&](const auto& known) { return known->isSameKind(filter); }))
        m_filters.push_back(std::move(filter));
}

bool SelectAllFilterManager::canEnable(ADocument* document, SelectAllOption option, ElementId view) const
{
    const ModScope* scope = scopeToSelectIn(document, option, view);
    // Being in an edit mode disables the command unless that mode is the editing of an in-place
    // family. Picks of parts of elements disable it as well.
    if (!scope || (EditModeMgr::inEditMode(document) && !InPlaceFamily::isEditing(*document)) || scope->hasPartPicks())
        return false;

    const auto isAllowed = [&](ElementId id) { return maySelect(document, id, option, view); };
    for (const Pick& pick : scope->getPicks()) {
        const ElementId seed = pick.getElementId();
        for (const auto& filter : m_filters) {
            // The cheap promise of findsItself is tried first. If it is not given, or if the seed
            // itself may not be selected, the filter has to search the model, because another
            // element of the same kind may still be allowed.
            if (filter->canEnable(document, seed, option, view) &&
                ((filter->findsItself(*document, seed, view) && isAllowed(seed)) ||
                 std::ranges::any_of(filter->getElementsToSelect(document, {seed}, option, view), isAllowed)))
                return true;
        }
    }
    return false;
}

bool SelectAllFilterManager::select(ADocument* document, SelectAllOption option, ElementId view) const
{
    const ModScope* scope = scopeToSelectIn(document, option, view);
    // The seeds are used up before the overload changes the scope that they come from.
    return scope && select(document, scope->getSelectedElements(), option, view);
}

bool SelectAllFilterManager::select(ADocument* document, const Arr<ElementId>& seeds, SelectAllOption option,
                                    ElementId view) const
{
    ModScope* scope = scopeToSelectIn(document, option, view);
    if (!scope)
        return false;

    Arr<ElementId> found;
    for (const auto& filter : m_filters) {
        // Seeds that this filter does not handle are held back from it, so a mixed selection is
        // shared out among the filters and their finds are joined.
        HashSet<ElementId> handled;
        for (const ElementId seed : seeds) {
            if (filter->canEnable(document, seed, option, view))
                handled.insert(seed);
        }
        // A filter is not called without seeds, which the category filter would answer with a
        // warning.
        if (handled.empty())
            continue;
        for (const ElementId id : filter->getElementsToSelect(document, handled, option, view)) {
            if (maySelect(document, id, option, view))
                found.push_back(id);
        }
    }
    // The order of a hash table must not become the order of the selection.
    std::ranges::sort(found);

    Selection wanted;
    wanted.setSelectedElements(found);
    // An equal selection is left alone, so the scope is not synchronized for nothing. With no
    // finds, wanted is empty and clears a selection that was not.
    const bool changes = !scope->isEqual(wanted);
    if (changes)
        scope->synchronize(wanted);

    // The command is journaled even when the selection stays as it was. The resulting selection is
    // taken from the scope, so this has to follow synchronize.
    JournalDataSelection record;
    record.setSelectionIncrement(SelectionIncrementMode::Replace, wanted);
    record.setResultingSelection(*scope);
    record.recordOrCheck();
    return changes;
}

SelectAllFilterManager& getSelectAllFilterManager()
{
    return singleton<SelectAllFilterManager>();
}

} // namespace tlv
