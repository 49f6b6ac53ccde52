/*
 * Links a drawing to its view by a stored id, and finds it from the view by searching the view's
 * dependents. Filling in missing drawings relies on that search, so a repeated call adds nothing.
 */
#include "TalvoDB/Views/DBDrawing.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

const ElementFactory<DBDrawing> drawingFactory;

} // namespace

DBDrawing::DBDrawing(ElementId view) : m_viewId(view) {}

const Viewport* DBDrawing::getBaseViewport() const
{
    if (!m_viewId.isValid())
        return nullptr;
    // Built on first use and again once the view id has changed, which ends the life of the
    // viewport handed out before.
    if (!m_baseViewport || m_baseViewport->getDBViewId() != m_viewId)
        m_baseViewport = std::make_unique<Viewport>(m_viewId);
    return m_baseViewport.get();
}

ElementId DBDrawing::drawingOf(const DBView& view)
{
    const ADocument* document = view.getDocument();
    if (!document)
        return {};
    for (const auto& [id, link] : document->elements().dependentsOf(view.getId())) {
        // Other elements may depend on the view too, so both type and view id must match.
        if (const auto* drawing = view.linked<DBDrawing>(id); drawing && drawing->m_viewId == view.getId())
            return id;
    }
    return {};
}

void DBDrawing::giveEveryViewItsDrawing(ADocument& document)
{
    for (const ElementId id : document.idsOf<DBView>()) {
        const DBView& view = *document.getElement<DBView>(id);
        if (!view.isTransient() && !drawingOf(view).isValid())
            document.add<DBDrawing>(id);
    }
}

void DBDrawing::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("view", m_viewId, Link::DiesWith);
}

} // namespace tlv
