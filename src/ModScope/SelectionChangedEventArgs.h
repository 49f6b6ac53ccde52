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
    /// The elements of which anything is selected. These two are worked out when first asked for, and last as long as
    /// the event.
    const Set<ElementId>& getSelectedElements() const { return elements().selected; }
    const Set<ElementId>& getPrevSelectedElements() const { return elements().previous; }

private:
    struct Elements {
        Set<ElementId> selected;
        Set<ElementId> previous;
    };

    const Elements& elements() const;

    const ModScope* m_scope;
    mutable std::optional<Elements> m_elements;
};

} // namespace tlv
