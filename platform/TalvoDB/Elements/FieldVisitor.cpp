/*
 * Reduces sets of ids, lists of ids and GUIDs to the counts, single ids and strings that a
 * concrete visitor handles.
 */
#include "FieldVisitor.h"

namespace tlv {

void FieldVisitor::operator()(const char* name, Set<ElementId>& ids, Link link)
{
    Arr<ElementId> list(ids.begin(), ids.end());
    visitIds(name, list, link);
    // Rebuilding only on loading leaves the set untouched by visits that merely read it.
    if (isLoading())
        ids = Set<ElementId>(list.begin(), list.end());
}

void FieldVisitor::visitIds(const char* name, Arr<ElementId>& ids, Link link)
{
    enter(name);
    std::size_t count = ids.size();
    visitCount(count);
    ids.resize(count);
    for (ElementId& id : ids)
        visitId("", id, link);
    leave();
}

void visitGuidField(FieldVisitor& visit, const char* name, GUIDvalue& guid)
{
    AString text = guid.asAString();
    visit(name, text);
    if (visit.isLoading()) {
        const std::optional<GUIDvalue> parsed = GUIDvalue::parse(text.utf8());
        visit.require(parsed.has_value(), name);
        // The default `require` returns even on failure, so unreadable text still needs a value
        // here.
        guid = parsed.value_or(GUIDvalue());
    }
}

} // namespace tlv
