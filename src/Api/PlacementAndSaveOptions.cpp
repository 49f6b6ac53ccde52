/*
 * Reads and writes the two texts of a placement inside PublicEntry's filter.
 */
#include "PlacementAndSaveOptions.h"

#include "Bedrock/Api/PublicEntry.h"

namespace tlv {

AString FamilyInstancePlacingArgs::getStatusMessage() const
{
    return PublicEntry().filtered([&] { return m_statusMessage; });
}

void FamilyInstancePlacingArgs::setStatusMessage(AString message)
{
    // The message arrives by value, so it can be moved into the field; the lambda captures by
    // reference for that reason.
    PublicEntry().filtered([&] { m_statusMessage = std::move(message); });
}

AString FamilyInstancePlacingArgs::getTooltipMessage() const
{
    return PublicEntry().filtered([&] { return m_tooltipMessage; });
}

void FamilyInstancePlacingArgs::setTooltipMessage(AString message)
{
    PublicEntry().filtered([&] { m_tooltipMessage = std::move(message); });
}

} // namespace tlv
