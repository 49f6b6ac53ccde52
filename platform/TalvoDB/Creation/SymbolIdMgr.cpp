/*
 * Keeps, for each kind of creation, the remembered parameter values and the default type, as
 * fields of an element in the document. Readers get the document's manager or a shared blank one;
 * writers get the manager, which is added on first need. Both methods that clean up the defaults
 * walk the map in place, changing its values and leaving its keys alone.
 */
#include "SymbolIdMgr.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Families/FamilySymbol.h"

namespace tlv {
namespace {

const ElementFactory<SymbolIdMgr> symbolIdMgrFactory;

/// Invalid when there is none.
ElementId otherTypeLike(const ElementType& type, const Arr<ElementId>& barred)
{
    // The first match in the category wins. Barred types are passed over, so the replacement is
    // never one that is itself being replaced.
    for (const ElementId id : type.getDocument()->elements().ofCategory(type.getCategoryId())) {
        if (type.linked<ElementType>(id) && !contains(barred, id))
            return id;
    }
    return {};
}

} // namespace

const ParamSet* SymbolIdMgr::getParamSet(ParamSetKey key) const
{
    const auto found = m_paramSets.find(key);
    return found != m_paramSets.end() ? &found->second : nullptr;
}

void SymbolIdMgr::setParamSet(ParamSetKey key, ParamSet values)
{
    const Edit edit(*this);
    m_paramSets[key] = std::move(values);
}

ElementId SymbolIdMgr::getDefaultSymId(ParamSetKey key) const
{
    const auto found = m_defaultSymIds.find(key);
    return found != m_defaultSymIds.end() ? found->second : ElementId();
}

void SymbolIdMgr::setDefaultSymId(ParamSetKey key, ElementId type)
{
    // Setting the same type again opens no edit. A key without an entry compares as the invalid
    // id.
    if (getDefaultSymId(key) == type)
        return;
    const Edit edit(*this);
    m_defaultSymIds[key] = type;
}

void SymbolIdMgr::replaceDefSystemSymIds(const Arr<ElementId>& ids)
{
    for (auto& [key, id] : m_defaultSymIds) {
        const auto* type = linked<ElementType>(id);
        // When the category has no other type left, the default becomes invalid.
        if (type && !isKind<FamilySymbol>(type) && contains(ids, id))
            modify(id, otherTypeLike(*type, ids));
    }
}

void SymbolIdMgr::invalidateDefFamilySymIds(const std::function<bool(ElementId)>& condition)
{
    for (auto& [key, id] : m_defaultSymIds) {
        if (linked<FamilySymbol>(id) && condition(id))
            modify(id, ElementId());
    }
}

void SymbolIdMgr::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("paramSets", m_paramSets);
    visit("defaultTypes", m_defaultSymIds);
    visit("dummyView", m_dummyViewId);
}

const SymbolIdMgr& getSymbolIdMgr(const ADocument& document)
{
    // Static, so that the returned reference stays good after the call; it belongs to no document.
    static const SymbolIdMgr blank;
    const auto* manager = document.findFirst<SymbolIdMgr>();
    return manager ? *manager : blank;
}

SymbolIdMgr& getSymbolIdMgrForWrite(ADocument& document)
{
    auto* manager = document.findFirst<SymbolIdMgr>();
    return manager ? *manager : document.add<SymbolIdMgr>();
}

} // namespace tlv
