/*
 * Turns the stored drawings of a view/sheet set into an ordered list of views. The list keeps
 * drawing ids, not view ids: each lookup goes from a drawing through its base viewport to the
 * view, and a drawing for which this fails drops out of the result while staying in the stored
 * list. Sorting happens on reading, from the two schema ids and the automatic flag, so stored
 * order is never rewritten. The schema functions and the dialog texts share one table.
 */
#include "TalvoDB/Views/ViewSheetSet.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Views/DBDrawing.h"
#include "TalvoDB/Views/DBViewSheet.h"

#include <algorithm>

namespace tlv {
namespace {

const ElementFactory<ViewSheetSet> viewSheetSetFactory;

struct SchemaRow {
    ElementId id;
    bool forSheets;
    const char* description;
};

// The order of the rows is the order in which `sheetSchemas` and `viewSchemas` list them.
constexpr SchemaRow schemaRows[] = {
    {ViewSheetSortSchema::SheetByNumber, true, "Sheet number"},
    {ViewSheetSortSchema::SheetByName, true, "Sheet name"},
    {ViewSheetSortSchema::ViewByName, false, "View name"},
    {ViewSheetSortSchema::ViewByTypeThenName, false, "View type, then name"},
};

// Null for an id that is no schema; the callers turn that into false or an empty text.
const SchemaRow* schemaRow(ElementId schema)
{
    const auto found = std::find_if(std::begin(schemaRows), std::end(schemaRows),
                                    [&](const SchemaRow& row) { return row.id == schema; });
    return found == std::end(schemaRows) ? nullptr : found;
}

Arr<ElementId> schemasFor(bool sheets)
{
    Arr<ElementId> ids;
    for (const SchemaRow& row : schemaRows) {
        if (row.forSheets == sheets)
            ids.push_back(row.id);
    }
    return ids;
}

/// How a view sorts under a schema: the texts compared in turn, without regard to case.
Arr<AString> sortKey(const DBView& view, ElementId schema)
{
    if (const auto* sheet = kindCast<DBViewSheet>(&view)) {
        if (schema == ViewSheetSortSchema::SheetByName)
            return {sheet->getName(), sheet->getSheetNumber()};
        return {sheet->getSheetNumber(), sheet->getName()};
    }
    // Any schema other than the one tested falls to the default order, here and for sheets above,
    // so an unknown id still gives a usable key.
    if (schema == ViewSheetSortSchema::ViewByName)
        return {view.getName(), view.getTitle()};
    // The type goes in as text before the name, so views of one type stand together and the name
    // decides among them.
    return {AString::number(static_cast<int>(view.getViewType())), view.getName()};
}

// The first text that differs decides: two sheets with the same name under SheetByName are ordered
// by number.
bool sortsBefore(const Arr<AString>& a, const Arr<AString>& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), LessNoCase());
}

} // namespace

bool ViewSheetSortSchema::isSheetSchema(ElementId schema)
{
    const SchemaRow* row = schemaRow(schema);
    return row && row->forSheets;
}

bool ViewSheetSortSchema::isViewSchema(ElementId schema)
{
    const SchemaRow* row = schemaRow(schema);
    return row && !row->forSheets;
}

AString ViewSheetSortSchema::describe(ElementId schema)
{
    const SchemaRow* row = schemaRow(schema);
    return row ? AString(row->description) : AString();
}

Arr<ElementId> ViewSheetSortSchema::sheetSchemas()
{
    return schemasFor(true);
}

Arr<ElementId> ViewSheetSortSchema::viewSchemas()
{
    return schemasFor(false);
}

// An id that occurs twice gives its drawing twice.
Arr<ElementId> drawingsOfViews(const ADocument& document, const Arr<ElementId>& viewIds)
{
    Arr<ElementId> drawings;
    for (const ElementId id : viewIds) {
        if (const auto* view = document.getElement<DBView>(id)) {
            if (const ElementId drawing = view->getDBDrawingId(); drawing.isValid())
                drawings.push_back(drawing);
        }
    }
    return drawings;
}

const DBView* viewOfDrawing(const ADocument& document, ElementId drawing)
{
    const auto* found = document.getElement<DBDrawing>(drawing);
    const Viewport* base = found ? found->getBaseViewport() : nullptr;
    return base ? document.getElement<DBView>(base->getDBViewId()) : nullptr;
}

// Changes the flag alone. The drawings keep their given order underneath, which shows again once
// automatic is turned off.
void OrderedViewSheetList::setIsAutomatic_(const ADocument&, bool automatic)
{
    m_isAutomatic = automatic;
}

Arr<ElementId> OrderedViewSheetList::getOrderedDBDrawingIds(const ADocument& document) const
{
    struct Entry {
        ElementId drawing;
        bool isSheet;
        Arr<AString> key;
    };
    Arr<Entry> entries;
    for (const ElementId drawing : m_drawingIds) {
        if (const DBView* view = viewOfDrawing(document, drawing)) {
            const bool isSheet = kindCast<DBViewSheet>(view) != nullptr;
            // The key is made once per drawing here, so that the comparisons of the sort need not
            // look anything up in the document.
            entries.push_back({drawing, isSheet, sortKey(*view, isSheet ? m_sheetSchemaId : m_viewSchemaId)});
        }
    }
    if (m_isAutomatic) {
        // Stable, so drawings with equal keys keep their given order. Given view "Plan", sheet A2
        // and sheet A1, the default schemas yield A1, A2, "Plan".
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            // Settled before the keys are looked at, because the keys of a sheet and of another
            // view come from different schemas and do not compare.
            if (a.isSheet != b.isSheet)
                return a.isSheet;
            return sortsBefore(a.key, b.key);
        });
    }
    Arr<ElementId> ordered;
    for (const Entry& entry : entries)
        ordered.push_back(entry.drawing);
    return ordered;
}

Arr<ElementId> OrderedViewSheetList::getOrderedViewIds(const ADocument& document) const
{
    Arr<ElementId> views;
    for (const ElementId drawing : getOrderedDBDrawingIds(document)) {
        if (const DBView* view = viewOfDrawing(document, drawing))
            views.push_back(view->getId());
    }
    return views;
}

void OrderedViewSheetList::visitFields(FieldVisitor& visit)
{
    visit("sheetSchema", m_sheetSchemaId, Link::Foreign);
    visit("viewSchema", m_viewSchemaId, Link::Foreign);
    visit("automatic", m_isAutomatic);
    visit("drawings", m_drawingIds);
}

ViewSheetSet::ViewSheetSet(const AString& name)
{
    if (!name.empty())
        setName(name);
}

// Equality covers the schemas, the flag and the drawings in their order, so a mere reordering
// counts as a change, while an equal list modifies nothing.
void ViewSheetSet::setOrderedList(const OrderedViewSheetList& list)
{
    if (m_list != list)
        modify(m_list, list);
}

// The set must already belong to a document.
Arr<ElementId> ViewSheetSet::getViewIds() const
{
    return m_list.getOrderedViewIds(*getDocument());
}

void ViewSheetSet::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("list", m_list);
}

} // namespace tlv
