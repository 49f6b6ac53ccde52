/*
 * Keeps the list of live external data servers and finds the elements that belong to each. A
 * server adds itself on construction and removes itself on destruction. The link from an element
 * to its server is held by the element's type, as two facts: the server's GUID as text, and a
 * payload.
 */
#include "ExternalDataTypeManager.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"

#include <algorithm>

namespace tlv {

namespace {

// A function-local static exists as soon as the first server registers, even one constructed
// during static initialization. The list holds plain pointers and owns none of the servers.
Arr<IExternalDataTypeServer*>& registeredServers()
{
    static Arr<IExternalDataTypeServer*> servers;
    return servers;
}

std::optional<ExternalDataType> dataCarriedBy(const ElementType* type)
{
    // A missing type, or a fact whose text is no GUID, counts as carrying no data.
    const auto serverId = type ? GUIDvalue::parse(type->fact(externalDataServer).utf8()) : std::nullopt;
    if (!serverId)
        return std::nullopt;
    return ExternalDataType{*serverId, type->fact(externalDataPayload)};
}

} // namespace

IExternalDataTypeServer::IExternalDataTypeServer(const GUIDvalue& serverId) : m_serverId(serverId)
{
    registeredServers().push_back(this);
}

IExternalDataTypeServer::~IExternalDataTypeServer()
{
    std::erase(registeredServers(), this);
}

const Arr<IExternalDataTypeServer*>& ExternalDataTypeManager::getExternalDataTypeServers()
{
    return registeredServers();
}

IExternalDataTypeServer* ExternalDataTypeManager::getExternalDataTypeServer(const GUIDvalue& serverId)
{
    // If two servers share an id, the one registered first is found.
    const auto found = std::ranges::find(registeredServers(), serverId, &IExternalDataTypeServer::getServerId);
    return found == registeredServers().end() ? nullptr : *found;
}

std::optional<ExternalDataType> ExternalDataTypeManager::getExternalDataType(const Element& element)
{
    return dataCarriedBy(element.getType());
}

Map<ElementId, ExternalDataType> ExternalDataTypeManager::getExternalDataTypeInstances(const ADocument& document,
                                                                                       const GUIDvalue& serverId)
{
    Map<ElementId, ExternalDataType> instances;
    for (const ElementId type : document.idsOf<ElementType>()) {
        const std::optional<ExternalDataType> data = dataCarriedBy(document.getElement<ElementType>(type));
        if (!data || data->serverId != serverId)
            continue;
        // Each instance gets its own copy of the data of its type.
        for (const ElementId instance : document.elements().ofType(type))
            instances.emplace(instance, *data);
    }
    return instances;
}

} // namespace tlv
