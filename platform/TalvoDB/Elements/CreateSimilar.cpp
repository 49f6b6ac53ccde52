/*
 * Answers the component placement command for family symbols whose shape is no opening, and no
 * command for other types.
 */
#include "CreateSimilar.h"

#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Families/FamilySymbol.h"

namespace tlv {

CoreId overloadedGetCreateSimilarCommand(const ElementType& type)
{
    const auto* symbol = kindCast<FamilySymbol>(&type);
    return symbol && !symbol->getShape().isOpening() ? Cmd::PlaceComponent : CoreId();
}

} // namespace tlv
