#pragma once

#include "Bedrock/Core/GUIDvalue.h"
#include "ShapeKit/Geometry.h"
#include "ShapeKit/ShapeNode.h"
#include "TalvoDB/Elements/Element.h"

#include <optional>

namespace tlv {

/// A curve of a free shape, a chain of points, with the tag by which a pick names it.
struct FreeShapeCurve {
    std::vector<XYZ> points;
    int tag = 0;
    bool operator==(const FreeShapeCurve&) const = default;
};

/// A shape of its own, made of solids, meshes, curves and points that it keeps as they are. One brought in from an
/// exchange file remembers which object of the file it is and which import brought it; one brought in from a geometry
/// file, the file's name and what kind of shape it held.
class FreeShape : public Element {
    TLV_RUNTIME_CLASS(FreeShape, Element);

public:
    /// A new free shape of the category, added to the document, with its two identifying strings; null for a category
    /// that a free shape cannot take. Needs a transaction.
    static FreeShape* createElement(ADocument& document, ElementId category, const AString& firstId,
                                    const AString& secondId);

    /// A free shape may take the top-level categories of model elements.
    static bool isValidCategoryId_(ElementId category);

    const Arr<Geometry>& solids() const { return m_solids; }
    void addSolid(const Geometry& solid);

    /// In model coordinates.
    const Arr<Mesh>& meshes() const { return m_meshes; }
    void setMeshes(Arr<Mesh> meshes);

    const Arr<FreeShapeCurve>& curves() const { return m_curves; }
    const Arr<XYZ>& points() const { return m_points; }

    /// Takes a copy of what the nodes hold, in place of what it had: solids, meshes, and the curves and points of
    /// groups.
    void setShape(const Arr<const ShapeNode*>& nodes);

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
    Arr<FreeShapeCurve> m_curves;
    Arr<XYZ> m_points;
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
