/*
 * Finds hosted elements from the link side: it goes through the dependents of each link instance,
 * and judges each hosted element by whether the linked document is loaded and still has the
 * element it stands on.
 */
#include "HostedByLinks.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"

namespace tlv {

Arr<HostedByLinkRow> listHostedByLinks(const ADocument& host)
{
    Arr<HostedByLinkRow> rows;
    for (const ElementId id : host.idsOf<TlxLinkInstance>()) {
        const auto* instance = host.getElement<TlxLinkInstance>(id);
        const TlxLinkSymbol* symbol = instance ? instance->getSymbol() : nullptr;
        if (!symbol)
            continue;
        const ADocument* linked = symbol->getOtherADoc(false);
        for (const auto& [holder, link] : host.elements().dependentsOf(id)) {
            const auto* hosted = host.getElement<FamilyInstance>(holder);
            // Something may depend on the link instance for another reason, so a row needs a
            // family instance whose link host names this very instance.
            if (!hosted || hosted->getLinkHost().hostElementId != id)
                continue;
            const ElementId linkedHost = hosted->getLinkHost().linkedElement.elementId;
            // With no loaded document there is nothing to look in, so the host's name stays empty
            // and the status becomes LinkNotLoaded; HostGone is kept for a loaded model that lacks
            // the element.
            const Element* found = linked ? linked->getElement(linkedHost) : nullptr;
            rows.push_back({.linkInstance = id,
                            .linkName = symbol->getName(),
                            .linkedHost = linkedHost,
                            .linkedHostName = found ? titleOfElement(*found) : AString(),
                            .hosted = holder,
                            .hostedName = titleOfElement(*hosted),
                            .status = !linked ? HostedByLinkStatus::LinkNotLoaded
                                      : found ? HostedByLinkStatus::Hosted
                                              : HostedByLinkStatus::HostGone});
        }
    }
    return rows;
}

AString describeHostedByLinkStatus(HostedByLinkStatus status)
{
    switch (status) {
    case HostedByLinkStatus::LinkNotLoaded:
        return AString::loadString(ResourceId("IDS_HOSTED_BY_LINKS_NOT_LOADED"));
    case HostedByLinkStatus::HostGone:
        return AString::loadString(ResourceId("IDS_HOSTED_BY_LINKS_HOST_GONE"));
    // Hosted has no case of its own, so a value added to the enum would read as hosted until it
    // gets one.
    default:
        return AString::loadString(ResourceId("IDS_HOSTED_BY_LINKS_HOSTED"));
    }
}

} // namespace tlv
