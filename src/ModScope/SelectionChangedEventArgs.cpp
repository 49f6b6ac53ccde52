/*
 * Answers what is and was selected from the scope given to the event. Each answer is worked out on
 * the first call and kept in a mutable optional, so later calls return the same object. The set of
 * selected elements is built from the sorted array of ids, so asking for the set fills both.
 */
#include "SelectionChangedEventArgs.h"

#include "Bedrock/Api/PublicEntry.h"
#include "ModScope.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr unsigned selectionChangedEventCode = SelectionChangedEventArgs::forbidsSelectionChange | 0x80;

} // namespace

SelectionChangedEventArgs::SelectionChangedEventArgs(ADocument* aDocument, const ModScope* modScope)
    : TalvoAPISingleEventArgs(aDocument, selectionChangedEventCode), m_scope(modScope)
{
    PublicEntry().notNull(aDocument, "aDocument").notNull(modScope, "modScope");
}

OwnerArr<Pick> SelectionChangedEventArgs::getReferences() const
{
    return m_scope->getReferences();
}

const Arr<ElementId>& SelectionChangedEventArgs::getSelectedElementIds() const
{
    if (!m_selectedIds) {
        // The optional is filled before the scope is asked, so an empty selection is remembered
        // too and not collected again.
        Arr<ElementId>& ids = m_selectedIds.emplace();
        m_scope->getAllPickedElements(&ids);
        // A window selects in the order of ids already.
        if (!std::ranges::is_sorted(ids))
            std::ranges::sort(ids);
    }
    return *m_selectedIds;
}

const Set<ElementId>& SelectionChangedEventArgs::getSelectedElements() const
{
    if (!m_selected)
        m_selected = makeIdSet(getSelectedElementIds());
    return *m_selected;
}

const Set<ElementId>& SelectionChangedEventArgs::getPrevSelectedElements() const
{
    if (!m_previous)
        m_previous = m_scope->getPrevSelectedElemIds();
    return *m_previous;
}

} // namespace tlv
