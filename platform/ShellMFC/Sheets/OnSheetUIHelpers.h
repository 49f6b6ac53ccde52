#pragma once

#include "TalvoDB/Elements/ElementHelperFamily.h"

namespace tlv {

/// Whether something of which sheets show instances, such as a view, may be put on a sheet. A helper that refuses may
/// tell the user why.
class TypeOnSheetUIHelper : public ElementHelperFamily<TypeOnSheetUIHelper> {
public:
    static constexpr const char* familyName = "TypeOnSheetUIHelper";
    using ElementHelperFamily::ElementHelperFamily;

    /// Asks the element's helper; false when it has none.
    static bool canPlaceTypeOnSheet(const Element* element, ElementId targetSheet, ElementId currentSheet);
    /// `currentSheet` is invalid for a new instance. By default any sheet will do.
    virtual bool canPlaceTypeOnSheet(ElementId targetSheet, ElementId currentSheet) const;
};

/// Takes something that lies on a sheet to another one.
class ElemOnSheetUIHelper : public ElementHelperFamily<ElemOnSheetUIHelper> {
public:
    static constexpr const char* familyName = "ElemOnSheetUIHelper";
    using ElementHelperFamily::ElementHelperFamily;

    /// By default any sheet will do, unless the element is pinned.
    virtual bool canPlaceElemOnSheet(ElementId targetSheet) const;
    /// One undo step. The element keeps its place on the paper.
    virtual void moveToSheetUI(ElementId targetSheet);
};

} // namespace tlv
