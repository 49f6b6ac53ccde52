#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

class DBView;

/// The ways in which a list of views and sheets sorts itself when its order is automatic. A schema id is one of these
/// built-in ids; sheets come first, in the order of the sheet schema, then the other views in that of the view one.
namespace ViewSheetSortSchema {
inline constexpr ElementId SheetByNumber{-7100001};
inline constexpr ElementId SheetByName{-7100002};
inline constexpr ElementId ViewByName{-7100011};
inline constexpr ElementId ViewByTypeThenName{-7100012};

bool isSheetSchema(ElementId schema);
bool isViewSchema(ElementId schema);
/// The text that a dialog shows for the schema.
AString describe(ElementId schema);
Arr<ElementId> sheetSchemas();
Arr<ElementId> viewSchemas();
} // namespace ViewSheetSortSchema

/// An ordered list of the drawings of views and sheets: in the order given, or sorted by two schemas.
class OrderedViewSheetList {
public:
    ElementId m_sheetSchemaId = ViewSheetSortSchema::SheetByNumber;
    ElementId m_viewSchemaId = ViewSheetSortSchema::ViewByTypeThenName;

    bool isAutomatic() const { return m_isAutomatic; }
    void setIsAutomatic_(const ADocument& document, bool automatic);

    /// The drawings that are still in the document, sorted when the order is automatic.
    Arr<ElementId> getOrderedDBDrawingIds(const ADocument& document) const;
    void setOrderedDBDrawingIds_(Arr<ElementId> drawingIds) { m_drawingIds = std::move(drawingIds); }
    /// The views of those drawings, in the same order.
    Arr<ElementId> getOrderedViewIds(const ADocument& document) const;

    void visitFields(FieldVisitor& visit);
    bool operator==(const OrderedViewSheetList&) const = default;

private:
    bool m_isAutomatic = false;
    Arr<ElementId> m_drawingIds;
};

/// A named selection of views and sheets, to print or export together.
class ViewSheetSet : public Element {
    TLV_RUNTIME_CLASS(ViewSheetSet, Element);

public:
    explicit ViewSheetSet(const AString& name = {});

    const OrderedViewSheetList& getOrderedList() const { return m_list; }
    void setOrderedList(const OrderedViewSheetList& list);

    /// The views of its drawings, in order.
    Arr<ElementId> getViewIds() const;

    void visitFields(FieldVisitor& visit) override;

private:
    OrderedViewSheetList m_list;
};

/// The drawings of those of the ids that are views with a drawing, in order; other ids are dropped.
Arr<ElementId> drawingsOfViews(const ADocument& document, const Arr<ElementId>& viewIds);

/// The view that a drawing shows through its base viewport; null when there is none.
const DBView* viewOfDrawing(const ADocument& document, ElementId drawing);

} // namespace tlv
