#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// A selection that is saved under a name. An element that is deleted drops out of it.
class SelectionFilterElement : public Element {
    TLV_RUNTIME_CLASS(SelectionFilterElement, Element);

public:
    explicit SelectionFilterElement(const AString& name = {}, Set<ElementId> ids = {});

    /// The document's filters by name.
    static Map<AString, ElementId> allByName(const ADocument& document);

    const Set<ElementId>& getElementIds() const { return m_ids; }
    bool contains(ElementId element) const { return m_ids.contains(element); }
    bool isEmpty() const { return m_ids.empty(); }

    void setElementIds(const Set<ElementId>& ids) { modify(m_ids, ids); }
    /// Ids that name no lasting element of the document are passed over.
    void addSet(const Set<ElementId>& ids);
    void removeSet(const Set<ElementId>& ids);

    void visitFields(FieldVisitor& visit) override;

private:
    Set<ElementId> m_ids;
};

/// Whether the element is in the filter or, when `inverted`, outside it. Nothing passes a null filter.
bool elementPassesFilterPotentiallyInverted(const ADocument* document, const SelectionFilterElement* filter,
                                            ElementId element, bool inverted);

} // namespace tlv
