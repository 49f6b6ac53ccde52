#pragma once

#include "Bedrock/Core/Err.h"
#include "ShapeKit/Geometry.h"
#include "TalvoDB/Elements/Element.h"

#include <memory>

namespace tlv {

/// A geometry that the model layer set aside while it computed, for a developer to look at.
struct TempGeomInfo {
    std::shared_ptr<const Geometry> geometry; ///< may be null
    AString name;
    AString group;
};

/// Whether the developer's switch "RecordTempGeometry" is on, so that computations record what they make.
bool isRecordingTempGeometry();
/// Keeps a copy of the geometry, while recording is on.
void recordTempGeometry(const AString& group, const AString& name, const Geometry& geometry);

/// Every recorded geometry, in the order in which they came.
Arr<TempGeomInfo> getAllTempGeomsInfo();
/// The latest entry of this group and name, letter case ignored, which becomes the current one.
Err getTempGeomInfo(const AString& group, const AString& name, TempGeomInfo* info);
/// The entry after or before the current one, which then becomes current. `NotFound` past either end.
Err getNextTempGeomInfo(TempGeomInfo* info);
Err getPreTempGeomInfo(TempGeomInfo* info);
void clearTempGeometries();

/// Shows a copy of a geometry in the model's views, for as long as it lives.
class GRepKeeperElem : public Element {
    TLV_RUNTIME_CLASS(GRepKeeperElem, Element);

public:
    /// Adds one to the document, which must be in a transaction; answers its id.
    static ElementId createGRepKeeperElem(ADocument& document, const Geometry& geometry);

    std::shared_ptr<const GRep> getGRep() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    Geometry m_geometry;
};

} // namespace tlv
