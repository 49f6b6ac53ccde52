#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Picks/PickFilter.h"

namespace tlv {

/// Allows the given elements and no others.
class ElementIdPickFilter : public PickFilter {
public:
    ElementIdPickFilter() = default;
    explicit ElementIdPickFilter(Set<ElementId> ids) : m_ids(std::move(ids)) {}

    void setElementIds(Set<ElementId> ids) { m_ids = std::move(ids); }
    bool allowElement(const Element* element) override;

private:
    Set<ElementId> m_ids;
};

/// Allows the elements of one category; without a category, nothing.
class PickFilterByCategory : public PickFilter {
public:
    PickFilterByCategory() = default;
    explicit PickFilterByCategory(const ElementId& category) : m_category(category) {}

    const ElementId& category() const { return m_category; }
    void setCategory(const ElementId& category) { m_category = category; }
    bool allowElement(const Element* element) override;

private:
    ElementId m_category;
};

} // namespace tlv
