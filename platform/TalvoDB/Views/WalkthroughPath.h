#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "ShapeKit/XYZ.h"

namespace tlv {

class ADocument;
class FieldVisitor;
class Viewer3d;

/// The way along which the camera of a walkthrough travels.
struct WalkthroughPath {
    Arr<XYZ> keyPoints;

    /// A grip on each key point.
    void generatePathControls(ADocument& document, Arr<ElementId>* controlIds, ElementId view,
                              const Viewer3d& viewer) const;
    void visitFields(FieldVisitor& visit);
};

} // namespace tlv
