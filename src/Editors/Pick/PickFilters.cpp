#include "PickFilters.h"

#include "TalvoDB/Elements/Element.h"

namespace tlv {

bool ElementIdPickFilter::allowElement(const Element* element)
{
    return element && m_ids.contains(element->getId());
}

bool PickFilterByCategory::allowElement(const Element* element)
{
    return element && m_category.isValid() && element->getCategoryId() == m_category;
}

} // namespace tlv
