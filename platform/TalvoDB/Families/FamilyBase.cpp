#include "FamilyBase.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Families/FamilySymbol.h"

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
    std::ranges::copy_if(m_symbols, std::back_inserter(ids), [this](ElementId id) { return linked<FamilySymbol>(id); });
    return ids;
}

void FamilyBase::addSymbol(FamilySymbol& symbol)
{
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
    Set<ElementId> owned;
    for (ElementId id : document.idsOf<FamilyBase>()) {
        for (ElementId symbol : document.getElement<FamilyBase>(id)->getSymbolIds())
            owned.insert(symbol);
    }
    for (ElementId id : document.idsOf<FamilySymbol>()) {
        FamilySymbol& symbol = *document.getElement<FamilySymbol>(id);
        if (owned.contains(id) || symbol.getFamilyName().empty())
            continue;
        FamilyBase* family = find(document, symbol.getFamilyName());
        if (!family)
            family = &document.add<FamilyBase>(symbol.getFamilyName());
        family->addSymbol(symbol);
    }
}

void FamilyBase::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("symbols", m_symbols, Link::Owns);
    visit("savable", m_savable);
    visit("locked", m_locked);
}

} // namespace tlv
