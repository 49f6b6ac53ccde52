/*
 * Creates, saves, renames and deletes view/sheet sets for a dialog, and reads and changes the
 * in-session state that the dialog shows. Calls without a trailing underscore enter through
 * `PublicEntry`, with a check of the name or window handle where one is needed, and pass to their
 * twin with the underscore, which does the work. The variants with and without schemas meet in
 * `create` and `save`. These make the set current, reset the in-session state, fill it through
 * `setOrder` and then call `writeSettings`. The in-session setters change the same state but do
 * not call `writeSettings`.
 */
#include "TalvoUI/ExternalServices/ViewSheetSetUIData.h"

#include "Bedrock/Api/PublicEntry.h"
#include "TalvoDB/Views/DBDrawing.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewSheetSetData.h"

namespace tlv {
namespace {

// Callers test the result for null before they touch a set, so an id without a set makes them
// refuse, or clears the default in `setDefaultViewSheetSetId_`.
ViewSheetSet* setOf(ADocument& document, ElementId setId)
{
    return document.getElement<ViewSheetSet>(setId);
}

} // namespace

/// The schemas of an automatic order; none for an order given by hand.
struct ViewSheetSetUIData::Order {
    // The sheet schema comes first, the view schema second. One optional around both means that an
    // order has either two schema ids or none.
    std::optional<std::pair<ElementId, ElementId>> schemas;
};

// Keeps the address of `data`, which must therefore outlive this object.
ViewSheetSetUIData::ViewSheetSetUIData(ViewSheetSetData& data) : m_data(&data) {}

ElementId ViewSheetSetUIData::Create(const AString& name, const ElementId& sheetSchemaId, const ElementId& viewSchemaId,
                                     const Arr<ElementId>& viewIds)
{
    // The name is checked before the lambda runs, so an empty or prohibited name throws and
    // `Create_` is never reached.
    return PublicEntry().isName(name, "name").filtered([&] {
        return Create_(name, sheetSchemaId, viewSchemaId, viewIds);
    });
}

ElementId ViewSheetSetUIData::Create(const AString& name, const Arr<ElementId>& viewIds)
{
    return PublicEntry().isName(name, "name").filtered([&] { return Create_(name, viewIds); });
}

bool ViewSheetSetUIData::Delete(const ElementId& setId)
{
    return PublicEntry().filtered([&] { return Delete_(setId); });
}

bool ViewSheetSetUIData::Rename(const ElementId& setId, const AString& newName)
{
    return PublicEntry().isName(newName, "newName").filtered([&] { return Rename_(setId, newName); });
}

bool ViewSheetSetUIData::Save(const ElementId& setId, const ElementId& sheetSchemaId, const ElementId& viewSchemaId,
                              const Arr<ElementId>& viewIds)
{
    return PublicEntry().filtered([&] { return Save_(setId, sheetSchemaId, viewSchemaId, viewIds); });
}

bool ViewSheetSetUIData::Save(const ElementId& setId, const Arr<ElementId>& viewIds)
{
    return PublicEntry().filtered([&] { return Save_(setId, viewIds); });
}

ElementId ViewSheetSetUIData::getDefaultViewSheetSetId() const
{
    return PublicEntry().filtered([&] { return getDefaultViewSheetSetId_(); });
}

void ViewSheetSetUIData::setDefaultViewSheetSetId(const ElementId& setId)
{
    PublicEntry().filtered([&] { setDefaultViewSheetSetId_(setId); });
}

void ViewSheetSetUIData::useCurrentElement()
{
    PublicEntry().filtered([&] { useCurrentElement_(); });
}

bool ViewSheetSetUIData::getInSessionIsAutoSortMode() const
{
    return PublicEntry().filtered([&] { return getInSessionIsAutoSortMode_(); });
}

void ViewSheetSetUIData::setInSessionIsAutoSortMode(bool automatic)
{
    PublicEntry().filtered([&] { setInSessionIsAutoSortMode_(automatic); });
}

ElementId ViewSheetSetUIData::getInSessionSheetSchemaId() const
{
    return PublicEntry().filtered([&] { return getInSessionSheetSchemaId_(); });
}

ElementId ViewSheetSetUIData::getInSessionViewSchemaId() const
{
    return PublicEntry().filtered([&] { return getInSessionViewSchemaId_(); });
}

void ViewSheetSetUIData::setInSessionAutoSortSchemas(const ElementId& sheetSchemaId, const ElementId& viewSchemaId)
{
    PublicEntry().filtered([&] { setInSessionAutoSortSchemas_(sheetSchemaId, viewSchemaId); });
}

Arr<ElementId> ViewSheetSetUIData::getInSessionViewIds()
{
    return PublicEntry().filtered([&] { return getInSessionViewIds_(); });
}

void ViewSheetSetUIData::setInSessionViewIds(Arr<ElementId> viewIds)
{
    // The list is taken by value so that it can be moved on to the inner method.
    PublicEntry().filtered([&] { setInSessionViewIds_(std::move(viewIds)); });
}

void* ViewSheetSetUIData::getParentHwnd() const
{
    return PublicEntry().filtered([&] { return getParentHwnd_(); });
}

void ViewSheetSetUIData::setParentHwnd(void* hwnd)
{
    PublicEntry().notNull(hwnd, "hwnd").filtered([&] { setParentHwnd_(hwnd); });
}

// Fills the in-session list from an order and its views. It uses the document without a test, so
// callers check it first, and they also call `resetInSession` first. An order without schemas
// leaves the two schema ids as that reset left them. The list holds drawings, so the views are
// translated at the end.
void ViewSheetSetUIData::setOrder(const Order& order, const Arr<ElementId>& viewIds)
{
    ADocument& document = *m_data->m_document;
    OrderedViewSheetList& list = m_data->inSession();
    list.setIsAutomatic_(document, order.schemas.has_value());
    if (order.schemas) {
        list.m_sheetSchemaId = order.schemas->first;
        list.m_viewSchemaId = order.schemas->second;
    }
    list.setOrderedDBDrawingIds_(drawingsOfViews(document, viewIds));
}

// Answers the invalid id before anything is added if the document is absent or not modifiable, or
// if `queryName` refuses the name.
ElementId ViewSheetSetUIData::create(const AString& name, const Order& order, const Arr<ElementId>& viewIds)
{
    ADocument* document = m_data->m_document;
    if (!document || !document->isModifiable() || !m_data->queryName(name))
        return {};
    ViewSheetSet& set = document->add<ViewSheetSet>();
    set.setName(name);
    // The calls that follow are not handed the new set; they work through `m_data`. So its id has
    // to be current before the reset, the filling and the writing.
    m_data->m_currentId = set.getId();
    m_data->resetInSession();
    setOrder(order, viewIds);
    m_data->writeSettings();
    return set.getId();
}

// Follows the same steps as `create` for a set that must already exist. No name is passed or
// changed, so `queryName` is not asked. False means that the current set and the in-session state
// are untouched.
bool ViewSheetSetUIData::save(const ElementId& setId, const Order& order, const Arr<ElementId>& viewIds)
{
    ADocument* document = m_data->m_document;
    if (!document || !document->isModifiable() || !setOf(*document, setId))
        return false;
    m_data->m_currentId = setId;
    m_data->resetInSession();
    setOrder(order, viewIds);
    m_data->writeSettings();
    return true;
}

ElementId ViewSheetSetUIData::Create_(const AString& name, const ElementId& sheetSchemaId,
                                      const ElementId& viewSchemaId, const Arr<ElementId>& viewIds)
{
    // Giving a pair is what makes the order automatic: `has_value()` is then true in `setOrder`,
    // even if both ids are invalid.
    return create(name, {std::pair(sheetSchemaId, viewSchemaId)}, viewIds);
}

ElementId ViewSheetSetUIData::Create_(const AString& name, const Arr<ElementId>& viewIds)
{
    // The empty braces make an `Order` without schemas, so `setOrder` switches the automatic order
    // off and passes on the drawings of `viewIds`.
    return create(name, {}, viewIds);
}

bool ViewSheetSetUIData::Save_(const ElementId& setId, const ElementId& sheetSchemaId, const ElementId& viewSchemaId,
                               const Arr<ElementId>& viewIds)
{
    return save(setId, {std::pair(sheetSchemaId, viewSchemaId)}, viewIds);
}

bool ViewSheetSetUIData::Save_(const ElementId& setId, const Arr<ElementId>& viewIds)
{
    return save(setId, {}, viewIds);
}

bool ViewSheetSetUIData::Delete_(const ElementId& setId)
{
    ADocument* document = m_data->m_document;
    // The set is looked up first, so that the id of some other element is refused instead of being
    // deleted.
    if (!document || !document->isModifiable() || !setOf(*document, setId))
        return false;
    document->deleteElementAndChildren(setId);
    return true;
}

bool ViewSheetSetUIData::Rename_(const ElementId& setId, const AString& name)
{
    ADocument* document = m_data->m_document;
    if (!document || !document->isModifiable())
        return false;
    ViewSheetSet* set = setOf(*document, setId);
    if (!set)
        return false;
    // The set's own id goes along with the name, which `create` cannot do because its set does not
    // exist yet when it asks.
    if (!m_data->queryName(name, setId))
        return false;
    ViewSheetSetData::renameElement(*set, name);
    return true;
}

ElementId ViewSheetSetUIData::getDefaultViewSheetSetId_() const
{
    const ViewSheetSet* set = m_data->current();
    return set ? set->getId() : ElementId();
}

void ViewSheetSetUIData::setDefaultViewSheetSetId_(const ElementId& setId)
{
    // An id that is invalid or belongs to no set clears the current id instead of keeping the old
    // one. For example, with set A current, passing the id of a wall leaves no current set.
    const bool isSet = setId.isValid() && m_data->m_document && setOf(*m_data->m_document, setId);
    m_data->m_currentId = isSet ? setId : ElementId();
}

void ViewSheetSetUIData::useCurrentElement_()
{
    m_data->useCurrentElement();
}

bool ViewSheetSetUIData::getInSessionIsAutoSortMode_() const
{
    return m_data->inSession().isAutomatic();
}

void ViewSheetSetUIData::setInSessionIsAutoSortMode_(bool automatic)
{
    // The document is used without a test here and in the two methods for the in-session view ids,
    // so these need `m_data` to have one.
    m_data->inSession().setIsAutomatic_(*m_data->m_document, automatic);
}

ElementId ViewSheetSetUIData::getInSessionSheetSchemaId_() const
{
    return m_data->inSession().m_sheetSchemaId;
}

ElementId ViewSheetSetUIData::getInSessionViewSchemaId_() const
{
    return m_data->inSession().m_viewSchemaId;
}

void ViewSheetSetUIData::setInSessionAutoSortSchemas_(const ElementId& sheetSchemaId, const ElementId& viewSchemaId)
{
    // Stores the ids only; whether the order is automatic stays as it was and has its own setter.
    m_data->inSession().m_sheetSchemaId = sheetSchemaId;
    m_data->inSession().m_viewSchemaId = viewSchemaId;
}

Arr<ElementId> ViewSheetSetUIData::getInSessionViewIds_()
{
    return m_data->inSession().getOrderedViewIds(*m_data->m_document);
}

void ViewSheetSetUIData::setInSessionViewIds_(Arr<ElementId> viewIds)
{
    m_data->inSession().setOrderedDBDrawingIds_(drawingsOfViews(*m_data->m_document, viewIds));
}

} // namespace tlv
