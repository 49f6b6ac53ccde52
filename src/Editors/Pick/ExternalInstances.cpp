/*
 * Walks the elements drawn by external servers that a view shows, and converts coordinates for
 * those servers.
 */
#include "ExternalInstances.h"

#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"

#include <limits>

namespace tlv {

void forEachPickableExternalInstance(const DBView& view, PickFilter* filter,
                                     const std::function<void(const ExternalInstance&)>& visit)
{
    const ADocument& document = *view.getDocument();
    for (IExternalDataTypeServer* server : ExternalDataTypeManager::getExternalDataTypeServers()) {
        for (const auto& [id, data] :
             ExternalDataTypeManager::getExternalDataTypeInstances(document, server->getServerId())) {
            const Element* element = document.getElement(id);
            // A null filter allows every element.
            if (element && view.isElementVisible(id) && (!filter || filter->allowElement(element)))
                visit({*server, data, *element});
        }
    }
}

int wholePixels(double coordinate)
{
    // The sign is dropped and the value capped before the cast, which is undefined for a double
    // beyond int: -12.7 gives 12. NaN gives the maximum, as `fmin` returns the other operand.
    return static_cast<int>(std::fmin(std::abs(coordinate), std::numeric_limits<int>::max()));
}

} // namespace tlv
