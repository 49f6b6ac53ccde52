/*
 * Builds a named drafting view, which refuses every sheet duplication option unless a derived
 * class overrides that.
 */
#include "DBViewDrafting.h"

#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

const ElementFactory<DBViewDrafting> dbViewDraftingFactory;

}

DBViewDrafting::DBViewDrafting(const AString& name, ViewType type) : DBView(type)
{
    setName(name);
}

bool DBViewDrafting::canBeDuplicated(SheetDuplicateOption) const
{
    return false;
}

} // namespace tlv
