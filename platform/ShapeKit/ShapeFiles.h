#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Core/Expected.h"
#include "Bedrock/Files/FilePath.h"
#include "ShapeKit/ShapeNode.h"

namespace tlv {

/// Geometry, mesh and group files: text, a number a word, lengths in feet. Each begins with the name of its kind and
/// the version of its format, and then lists what it holds, a keyword first:
///
///     talvo-geometry 1          talvo-mesh 1                talvo-group 1
///     face 2 category -2000011  refs 12 0 -1                curve 2 ref 7 tag 0
///     loop 3                    vertices 3                  0 0 0
///     0 0 0                     0 0 0                       1 0 0
///     1 0 0                     1 0 0                       point ref 7
///     0 1 0                     0 1 0                       0 0 1
///     ...                       triangles 1                 empty
///                               0 1 2                       text A label
///
/// A face has its loops, and may name its category and style; a group's "empty" is a node that is missing. Nothing is
/// trusted: a count beyond what the file holds, an index outside the mesh, or a number that is not finite refuses it.
namespace DbgGeometryObjectFileOperator {

inline constexpr const char* FileExtension_Geometry = ".tgeom";
inline constexpr const char* FileExtension_Mesh = ".tmesh";
inline constexpr const char* FileExtension_GGroup = ".tgroup";
inline constexpr const char* FileExtension_VertexFile = ".tvtx";

/// The geometry, mesh or group that the file holds, by its first line; why not, naming the line.
Expected<Owner<ShapeNode>, AString> loadGNodeFromFile(const FilePath& path);

/// Writes a geometry, a mesh or a group, as `loadGNodeFromFile` reads it.
Err saveGNodeToFile(const ShapeNode& node, const FilePath& path);

/// Writes a file of vertices: each list of points is one block, a polygon or a curve.
Err saveVertexFile(const std::vector<std::vector<XYZ>>& blocks, const FilePath& path);

} // namespace DbgGeometryObjectFileOperator

/// Planar faces, each of one loop, that are meant to bound a solid.
using FaceSet = std::vector<Face>;

/// What `TessShapeFactory::build` is asked to make of its faces.
enum class TessBuildMode { Sheet = 0, Solid = 1 };

/// Makes solids of faces. A file of vertices holds blocks of points, each a loop of a face or a curve:
///
///     talvo-vertices 1
///     points 3
///     0 0 0
///     1 0 0
///     0 1 0
class TessShapeFactory {
public:
    /// Reads the file as faces when `faces` is given, else as curves: a block of fewer than two points is a gap in the
    /// list of curves (null), and with `closeCurves` each curve ends where it began. `BadInput` for a file that cannot
    /// be read, with `reason`.
    static Err dbgReadFaceSetOrCurvesFromVertexFile(const FilePath& path, bool closeCurves, FaceSet* faces,
                                                    OwnerArr<ShapeNode>* curves, AString* reason = nullptr);

    void addFaceSet(const FaceSet& faces);

    /// One geometry of the faces added, without those of no area, and its edges. `notAsAsked` tells that a solid was
    /// asked for and the faces do not close up into one, and `droppedFaces` that faces without area were left out;
    /// `issues` says what is wrong with it. `BadInput` when no face is left.
    Err build(TessBuildMode mode, OwnerArr<ShapeNode>& nodes, bool& notAsAsked, bool& droppedFaces,
              std::vector<std::string>& issues) const;

private:
    FaceSet m_faces;
};

} // namespace tlv
