/*
 * Ties types to families in two ways that must agree: the family lists the ids of its types, and
 * each type carries the family's name. `addSymbol` writes both, and the two adopting functions
 * build on it to make families for types that have none. Lookups by name go through the document's
 * families one by one and take the first match.
 */
#include "FamilyBase.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Parameters/ParamTable.h"

#include <algorithm>

namespace tlv {
namespace {

const ElementFactory<FamilyBase> familyBaseFactory;

}

FamilyBase::FamilyBase(const AString& name)
{
    setName(name);
}

Arr<ElementId> FamilyBase::getSymbolIds() const
{
    Arr<ElementId> ids;
    // The list can still hold ids of types that are gone, so only those that resolve are passed
    // on.
    std::ranges::copy_if(m_symbols, std::back_inserter(ids), [this](ElementId id) { return linked<FamilySymbol>(id); });
    return ids;
}

void FamilyBase::addSymbol(FamilySymbol& symbol)
{
    // Set before the check for duplicates, so that adding a type again still brings its family
    // name up to date.
    symbol.setFamilyName(getName());
    if (std::ranges::find(m_symbols, symbol.getId()) != m_symbols.end())
        return;
    const Edit edit(*this);
    m_symbols.push_back(symbol.getId());
}

void FamilyBase::dbgWarnIfNotLoadedFamily() const
{
    if (getSymbolIds().empty())
        dbgWarn(AString::format("The family %s has no types: it was not loaded from a family file.", getName()));
}

FamilyBase* FamilyBase::find(ADocument& document, const AString& name)
{
    for (ElementId id : document.idsOf<FamilyBase>()) {
        if (FamilyBase* family = document.getElement<FamilyBase>(id); family->getName() == name)
            return family;
    }
    return nullptr;
}

void FamilyBase::adoptSymbols(ADocument& document)
{
    // Ownership is collected before anything is added, so a type that some family already lists
    // stays there, whatever name it carries.
    Set<ElementId> owned;
    for (ElementId id : document.idsOf<FamilyBase>()) {
        for (ElementId symbol : document.getElement<FamilyBase>(id)->getSymbolIds())
            owned.insert(symbol);
    }
    for (ElementId id : document.idsOf<FamilySymbol>()) {
        FamilySymbol& symbol = *document.getElement<FamilySymbol>(id);
        if (owned.contains(id) || symbol.getFamilyName().empty())
            continue;
        // Searched anew for each type, so a family added earlier in this loop is found: three
        // unowned types named "Desk" end up in one new family.
        FamilyBase* family = find(document, symbol.getFamilyName());
        if (!family)
            family = &document.add<FamilyBase>(symbol.getFamilyName());
        family->addSymbol(symbol);
    }
}

FamilyParams FamilyBase::namedParamsOf(const FamilySymbol& symbol)
{
    Arr<ElementId> named;
    for (const ParamBinding& binding : symbol.parameters()) {
        const ParamDef& parameter = *binding.definition;
        if (binding.set && parameter.getUnitKind() == UnitKind::Length && parameter.isUserVisible())
            named.push_back(parameter.getId());
    }
    return FamilyParams(std::move(named));
}

// Can be called again without harm: a family that exists is returned unchanged. A new one takes
// the document's title as its name, and each type added to it takes that name too.
FamilyBase* FamilyBase::adoptOwnFamily(ADocument& document)
{
    if (!document.isFamilyOwned())
        return nullptr;
    if (FamilyBase* own = getOwnerFamilyBase(&document))
        return own;
    FamilyBase& own = document.add<FamilyBase>(document.getTitleForDisplay());
    const Arr<ElementId> symbols = document.idsOf<FamilySymbol>();
    for (const ElementId id : symbols)
        own.addSymbol(*document.getElement<FamilySymbol>(id));
    // Without types there is nothing to read the parameters from, and the defaults stay empty.
    if (!symbols.empty())
        own.setDefaultParams(namedParamsOf(*document.getElement<FamilySymbol>(symbols.front())));
    return &own;
}

void FamilyBase::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("symbols", m_symbols, Link::Owns);
    visit("savable", m_savable);
    visit("locked", m_locked);
    // In a model of an earlier format the field is not visited and keeps its empty default.
    if (visit.since(ModelFormat::v4))
        visit("defaultParams", m_defaultParams);
}

FamilyBase* getOwnerFamilyBase(ADocument* document)
{
    if (!document || !document->isFamilyOwned())
        return nullptr;
    const Arr<ElementId> ids = document->idsOf<FamilyBase>();
    return ids.empty() ? nullptr : document->getElement<FamilyBase>(ids.front());
}

ElementId getOwnerFamilyId(const ADocument* document)
{
    const FamilyBase* own = getOwnerFamilyBase(const_cast<ADocument*>(document));
    return own ? own->getId() : ElementId();
}

} // namespace tlv
