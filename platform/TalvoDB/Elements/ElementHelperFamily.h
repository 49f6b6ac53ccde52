#pragma once

#include "Bedrock/Objects/HelperFamily.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {

namespace HelperElementLookup {

/// Null when there is no such element.
const ARuntimeClass* getRuntimeClass(const ADocument* document, ElementId id);
/// The function answers null once the element or its document is gone.
std::function<Element*()> getLookupFunction(ADocument* document, ElementId id);

} // namespace HelperElementLookup

/// A family of helpers that serve elements.
template <class Family>
class ElementHelperFamily : public HelperFamily<Family, Element> {
    using Base = HelperFamily<Family, Element>;

public:
    using Base::Base;
    using Base::createHelper;

    /// The helper looks its element up when it first needs it.
    static Owner<Family> createHelper(ADocument* document, ElementId id)
    {
        const auto* slot = Base::FactorySlot::getSlot(HelperElementLookup::getRuntimeClass(document, id));
        return slot ? slot->create(nullptr, HelperElementLookup::getLookupFunction(document, id)) : nullptr;
    }
    static Owner<const Family> createHelper(const ADocument* document, ElementId id)
    {
        return createHelper(const_cast<ADocument*>(document), id);
    }

    Element* getElement() { return this->subject(); }
    const Element* getElement() const { return this->subject(); }
};

} // namespace tlv
