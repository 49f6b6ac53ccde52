#pragma once

#include "Bedrock/Core/GUIDvalue.h"
#include "ShapeKit/Geometry.h"
#include "TalvoDB/Elements/Element.h"

#include <optional>

namespace tlv {

/// A shape of its own, made of solids and meshes that it keeps as they are. One brought in from an exchange file
/// remembers which object of the file it is and which import brought it.
class FreeShape : public Element {
    TLV_RUNTIME_CLASS(FreeShape, Element);

public:
    /// A free shape may take the top-level categories of model elements.
    static bool isValidCategoryId_(ElementId category);

    const Arr<Geometry>& solids() const { return m_solids; }
    void addSolid(const Geometry& solid);

    /// In model coordinates.
    const Arr<Mesh>& meshes() const { return m_meshes; }
    void setMeshes(Arr<Mesh> meshes);

    /// The exchange file's own id of the object, and the file it came from.
    const AString& getExternalId() const { return m_externalId; }
    const AString& getExternalSource() const { return m_externalSource; }
    void setExternalIdentity(const AString& id, const AString& source);

    std::shared_ptr<const GRep> getGRep() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    friend class ImportOrLinkGUIDDataCell;

    Arr<Geometry> m_solids;
    Arr<Mesh> m_meshes;
    AString m_externalId;
    AString m_externalSource;
    AString m_importGUID;
};

/// Which import made an element: all the shapes of one import share one GUID.
class ImportOrLinkGUIDDataCell {
public:
    static std::optional<GUIDvalue> tryToRetrieveGUID(const Element& element);
    static void setGUID(Element& element, const GUIDvalue& guid);
};

/// Where the type of a coordination model takes its graphics from.
enum class ExternalGraphics { None, File, Service };
inline constexpr Fact<ExternalGraphics> externalGraphicsOfType{"externalGraphics"};

} // namespace tlv
