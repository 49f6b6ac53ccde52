#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {

class ADocument;

/// Servers of graphics by id, in the order of their ids.
using GraphicsServerMap = Map<GUIDvalue, AString>;

/// The servers of graphics that add-ins have registered in this run.
class GraphicsServerRegistry {
public:
    /// A second registration of an id renames it.
    static void registerServer(const GUIDvalue& id, const AString& name);
    static void unregisterServer(const GUIDvalue& id);
    static bool isRegistered(const GUIDvalue& id);

private:
    static GraphicsServerMap& servers();
};

/// The servers that the graphics of a document came from, which it keeps in its file. One such element at most
/// stands in a document.
class GraphicsServerRecord final : public Element {
    TLV_RUNTIME_CLASS(GraphicsServerRecord, Element);

public:
    /// Within a transaction. A server that the document names already keeps its place and takes the new name.
    static void noteServer(ADocument& document, const GUIDvalue& id, const AString& name);
    /// Those that the document names; a name that its file gives in a malformed way is left out.
    static GraphicsServerMap serversOf(const ADocument& document);

    void visitFields(FieldVisitor& visit) override;

private:
    /// By the text of the id, as files keep it.
    Map<AString, AString> m_servers;
};

/// The servers that the document's graphics came from and that no add-in of this run has registered.
GraphicsServerMap getMissingGeometryServers(const ADocument* document);

} // namespace tlv
