#pragma once

#include "DrawKernel/Picks/Pick.h"
#include "TalvoDB/Document/TalvoEventArgs.h"

namespace tlv {

class ModScope;

/// The selection of a document has changed, once or many times, since this event was last raised.
/// While it is raised neither the document nor, through the public setters, the selection may change.
class SelectionChangedEventArgs final : public TalvoAPISingleEventArgs {
    TLV_EVENT_CLASS(SelectionChangedEventArgs, TalvoAPISingleEventArgs);

public:
    /// The bit of the event's code that forbids changing the selection.
    static constexpr unsigned forbidsSelectionChange = 0x1000;

    SelectionChangedEventArgs(ADocument* aDocument, const ModScope* modScope);

    const ModScope* getModScope() const { return m_scope; }
    OwnerArr<Pick> getReferences() const;
    /// The elements of which anything is selected, and of which anything was. Each is worked out when first asked
    /// for, and lasts as long as the event.
    const Set<ElementId>& getSelectedElements() const;
    const Set<ElementId>& getPrevSelectedElements() const;
    /// The selected elements in the order of their ids, as `getSelectedElements`, for those who only go through them.
    const Arr<ElementId>& getSelectedElementIds() const;

private:
    const ModScope* m_scope;
    mutable std::optional<Arr<ElementId>> m_selectedIds;
    mutable std::optional<Set<ElementId>> m_selected;
    mutable std::optional<Set<ElementId>> m_previous;
};

} // namespace tlv
