#pragma once

#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Parameters/ParamSet.h"

#include <functional>

namespace tlv {

/// The kinds of creation that each have their own remembered values.
enum class ParamSetKey { Component };

/// What a document remembers from one creation of an element to the next: the type, and the values of the parameters.
class SymbolIdMgr : public Element {
    TLV_RUNTIME_CLASS(SymbolIdMgr, Element);

public:
    /// Null when nothing is remembered.
    const ParamSet* getParamSet(ParamSetKey key) const;
    void setParamSet(ParamSetKey key, ParamSet values);

    ElementId getDefaultSymId(ParamSetKey key) const;
    void setDefaultSymId(ParamSetKey key, ElementId type);
    /// Where one of these is a default and belongs to no loadable family, another type of its kind takes its place.
    void replaceDefSystemSymIds(const Arr<ElementId>& ids);
    /// Forgets the defaults that belong to a loadable family and meet the condition.
    void invalidateDefFamilySymIds(const std::function<bool(ElementId)>& condition);

    ElementId getDBViewIdForDummyUpdating() const { return m_dummyViewId; }
    void setDBViewIdForDummyUpdating(ElementId view) { modify(m_dummyViewId, view); }

    void visitFields(FieldVisitor& visit) override;

private:
    Map<ParamSetKey, ParamSet> m_paramSets;
    Map<ParamSetKey, ElementId> m_defaultSymIds;
    ElementId m_dummyViewId;
};

/// An empty one stands in while the document has none.
const SymbolIdMgr& getSymbolIdMgr(const ADocument& document);
/// Needs a transaction, as it adds the manager if need be.
SymbolIdMgr& getSymbolIdMgrForWrite(ADocument& document);

} // namespace tlv
