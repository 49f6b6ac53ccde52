/*
 * Translates elements and types into the rows that stand for them in the browser's tree, and
 * selected rows back into element ids.
 */
#include "ProjectBrowser.h"

#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewport.h"

namespace tlv {

TreeItemData TreeItemData::of(const Element* element)
{
    // An empty item says that the element has no row of its own.
    if (!element || element->isTransient())
        return {};
    if (isKind<DBView>(element))
        return {TItemType::View, element->getId()};
    if (isKind<Viewport>(element))
        return {TItemType::Viewport, element->getId()};
    return isKind<ElementType>(element) ? TreeItemData{TItemType::Type, element->getId()} : TreeItemData();
}

TreeItemData TreeItemData::familyOf(const ElementType& type)
{
    // The row carries the id of the top-level category, not of a type, so all types with the same
    // category and family name share one row.
    const ElementId category = type.getDocument()->getCategoryTable().getTopLevelId(type.getCategoryId());
    return {TItemType::Family, category, type.getFamilyName()};
}

Arr<ElementId> ProjectBrowser::selectedElements(const ADocument& document) const
{
    Arr<ElementId> elements;
    // Rows that stand for no element are left out, so the result can be shorter than the
    // selection.
    for (const TreeItemData& item : selectedItems(document)) {
        if (item.isElement())
            elements.push_back(item.id);
    }
    return elements;
}

} // namespace tlv
