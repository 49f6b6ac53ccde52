/*
 * Walks a graphics node tree and, at BRep nodes with an edge and enough faces, collects centroids,
 * volumes or areas, or validates the solid. A small visitor struct carries pointers to the
 * caller's results, and a constant action map for that visitor holds the code run at a BRep node.
 * The compute functions run one map over one node and return the filled list.
 * validateElementGeometry runs the validator map over the GRep of an element, turns the two flags
 * it gets back into message boxes, and sums up in its return value.
 */
#include "GeometryVisitors.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DrawKernel/Nodes/GBRep.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GVisitorActionMap.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {
namespace {

/// A geometry is measured when it has an edge and two faces; a sheet is validated with one face too.
bool qualifies(const GBRep& brep, std::size_t leastFaces)
{
    return !brep.solid().edges.empty() && brep.solid().faces.size() >= leastFaces;
}

constexpr std::size_t leastMeasuredFaces = 2;

struct CentroidComputer {
    Arr<XYZ>* centroids;
};

struct VolumeComputer {
    Arr<double>* volumes;
};

struct SurfaceAreaComputer {
    Arr<AreaRecord>* areas;
};

// Both flags start as false in the caller and are only ever set to true here. One run over an
// element's tree therefore tells whether at least one geometry qualified, and whether at least one
// of those failed.
struct GeomValidator {
    bool* found;
    bool* invalid;
    const GeomValidationOptions* options;
};

template <class Visitor>
using ActionMap = GVisitorActionMap<Visitor>;

extern const ActionMap<CentroidComputer> centroidActions;
extern const ActionMap<VolumeComputer> volumeActions;
extern const ActionMap<SurfaceAreaComputer> areaActions;
extern const ActionMap<GeomValidator> validatorActions;

const ActionMap<CentroidComputer> centroidActions([](ActionMap<CentroidComputer>& map) {
    map.setAction(GNodeType::BRep, [](CentroidComputer& visitor, const GNode& node) {
        const auto& brep = static_cast<const GBRep&>(node);
        if (qualifies(brep, leastMeasuredFaces))
            visitor.centroids->push_back(computeCentroid(brep.solid()));
        // The descent stands outside the test, so a BRep that does not qualify still has its
        // subnodes visited. A parent's result is stored before those of its subnodes.
        centroidActions.traverseSubnodes(visitor, node);
    });
});

const ActionMap<VolumeComputer> volumeActions([](ActionMap<VolumeComputer>& map) {
    map.setAction(GNodeType::BRep, [](VolumeComputer& visitor, const GNode& node) {
        const auto& brep = static_cast<const GBRep&>(node);
        if (qualifies(brep, leastMeasuredFaces))
            visitor.volumes->push_back(brep.solid().volume());
        volumeActions.traverseSubnodes(visitor, node);
    });
});

const ActionMap<SurfaceAreaComputer> areaActions([](ActionMap<SurfaceAreaComputer>& map) {
    map.setAction(GNodeType::BRep, [](SurfaceAreaComputer& visitor, const GNode& node) {
        const auto& brep = static_cast<const GBRep&>(node);
        if (qualifies(brep, leastMeasuredFaces)) {
            constexpr int planar = 0;
            double total = 0;
            const std::vector<Face>& faces = brep.solid().faces;
            for (std::size_t index = 0; index < faces.size(); ++index) {
                const double area = faces[index].area();
                total += area;
                visitor.areas->push_back({AreaRecord::FaceArea, area, planar, static_cast<std::int32_t>(index)});
            }
            // A box of 1 by 2 by 3 gives six face records with areas 2, 2, 3, 3, 6 and 6, then
            // this one with 22. Face indices start again at 0 for the next geometry, so this
            // record also marks where one geometry ends.
            visitor.areas->push_back({AreaRecord::GeometryArea, total, 0, -1});
        }
        areaActions.traverseSubnodes(visitor, node);
    });
});

const ActionMap<GeomValidator> validatorActions([](ActionMap<GeomValidator>& map) {
    map.setAction(GNodeType::BRep, [](GeomValidator& visitor, const GNode& node) {
        const auto& brep = static_cast<const GBRep&>(node);
        // A one-face geometry is passed over when a closed type is asked for: it leaves both flags
        // alone instead of counting as invalid.
        const std::size_t leastFaces = closedGeomValidationType(visitor.options->type) ? 2 : 1;
        if (qualifies(brep, leastFaces)) {
            *visitor.found = true;
            GeomValidationInfo info;
            if (!debugValidate(brep.solid(), *visitor.options, &info))
                *visitor.invalid = true;
        }
        validatorActions.traverseSubnodes(visitor, node);
    });
});

} // namespace

Arr<XYZ> computeCentroids(const GNode& node)
{
    Arr<XYZ> centroids;
    CentroidComputer visitor{&centroids};
    centroidActions.run(visitor, node);
    return centroids;
}

// Uses the same test and the same order as computeCentroids, so for an unchanged node entry i of
// both lists belongs to the same geometry.
Arr<double> computeVolumes(const GNode& node)
{
    Arr<double> volumes;
    VolumeComputer visitor{&volumes};
    volumeActions.run(visitor, node);
    return volumes;
}

Arr<AreaRecord> computeSurfaceAreas(const GNode& node)
{
    Arr<AreaRecord> areas;
    SurfaceAreaComputer visitor{&areas};
    areaActions.run(visitor, node);
    return areas;
}

ValidationResult validateElementGeometry(ADocument* document, const Arr<ElementId>& ids,
                                         const GeomValidationOptions& options)
{
    if (!document) {
        dbgWarn("Invalid input:pADoc is null!", DbgWarnSeverity::Info);
        return ValidationResult::NoDocument;
    }
    bool problems = false;
    for (const ElementId id : ids) {
        const Element* element = document->getElement(id);
        if (!element) {
            dbgWarn(AString::format("Cannot get Element from ADocument with id %I64d", id.value()),
                    DbgWarnSeverity::Info);
            // An id without an element is logged and skipped; it does not count as a problem.
            continue;
        }
        bool found = false;
        bool invalid = false;
        GeomValidator visitor{&found, &invalid, &options};
        // An element without a GRep leaves found false, so it is reported below in the same way as
        // one whose geometries are too small.
        if (const GRepPtr rep = element->getGRep())
            validatorActions.run(visitor, *rep);
        // This is tested before invalid, because invalid can be true only when something was
        // found.
        if (!found) {
            problems = true;
            stdMessageBoxAsIs(
                closedGeomValidationType(options.type)
                    ? AString::format("None of element %I64d's geometries have active edges and at least two "
                                      "active faces. You may want to validate the geometry as an open sheet, "
                                      "which allows just one face.",
                                      id.value())
                    : AString::format("None of element %I64d's geometries have active edges and at least one "
                                      "active face.",
                                      id.value()));
        } else if (invalid) {
            problems = true;
            stdMessageBoxAsIs(AString::format("Element %I64d has invalid geometry.", id.value()));
        }
    }
    if (problems)
        return ValidationResult::ProblemsReported;
    stdMessageBoxAsIs("No problems were detected.");
    return ValidationResult::NoProblem;
}

} // namespace tlv
