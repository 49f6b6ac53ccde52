/*
 * Keeps two lists of graphics servers, those registered in this run and those that a document says
 * its graphics came from, and reports the ids that stand only in the second. The run's list is one
 * process-wide map. The document's list is a field of a record element that the first noteServer
 * adds, keyed by the text of the id, and serversOf parses those texts back so that the two can be
 * compared.
 */
#include "GraphicsServers.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"

namespace tlv {
namespace {

const ElementFactory<GraphicsServerRecord> graphicsServerRecordFactory;

} // namespace

GraphicsServerMap& GraphicsServerRegistry::servers()
{
    static GraphicsServerMap registered;
    return registered;
}

void GraphicsServerRegistry::registerServer(const GUIDvalue& id, const AString& name)
{
    servers()[id] = name;
}

void GraphicsServerRegistry::unregisterServer(const GUIDvalue& id)
{
    servers().erase(id);
}

bool GraphicsServerRegistry::isRegistered(const GUIDvalue& id)
{
    return servers().contains(id);
}

void GraphicsServerRecord::noteServer(ADocument& document, const GUIDvalue& id, const AString& name)
{
    GraphicsServerRecord* found = document.findFirst<GraphicsServerRecord>();
    GraphicsServerRecord& record = found ? *found : document.add<GraphicsServerRecord>();
    // The change is made on a copy and handed over whole, so that the stored field changes only
    // through modify.
    Map<AString, AString> servers = record.m_servers;
    servers[id.asAString()] = name;
    record.modify(record.m_servers, servers);
}

GraphicsServerMap GraphicsServerRecord::serversOf(const ADocument& document)
{
    GraphicsServerMap servers;
    if (const auto* record = document.findFirst<GraphicsServerRecord>()) {
        for (const auto& [id, name] : record->m_servers) {
            // Texts that parse to the same id share one entry, and the last one read gives the
            // name.
            if (const std::optional<GUIDvalue> parsed = GUIDvalue::parse(id.utf8()); parsed && parsed->isValid())
                servers[*parsed] = name;
        }
    }
    return servers;
}

void GraphicsServerRecord::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("servers", m_servers);
}

GraphicsServerMap getMissingGeometryServers(const ADocument* document)
{
    GraphicsServerMap missing;
    if (!document)
        return missing;
    for (const auto& [id, name] : GraphicsServerRecord::serversOf(*document)) {
        if (!GraphicsServerRegistry::isRegistered(id))
            missing.emplace(id, name);
    }
    return missing;
}

} // namespace tlv
