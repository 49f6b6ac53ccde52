#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class Element;
class ElementType;

enum class TItemType {
    Root = 0,
    Category = 1,
    Family = 2,
    Type = 3,
    Views = 4,
    Sheets = 5,
    Families = 6,
    Links = 7,
    ViewFolder = 8,
    Group = 9,
    View = 14,
    Viewport = 15,
};

/// Names a row of the project browser, and goes on doing so when the tree is read again.
struct TreeItemData {
    TItemType type = TItemType::Root;
    /// The element, or the category of a category or a family.
    ElementId id;
    /// Of a family or a folder of views.
    AString name;

    /// The row of a view, viewport or type; the root for any other element.
    static TreeItemData of(const Element* element);
    static TreeItemData familyOf(const ElementType& type);

    bool canBeRenamed() const
    {
        return type == TItemType::View || type == TItemType::Type || type == TItemType::Family;
    }
    bool isElement() const { return type == TItemType::View || type == TItemType::Viewport || type == TItemType::Type; }

    auto operator<=>(const TreeItemData&) const = default;
};

} // namespace tlv
