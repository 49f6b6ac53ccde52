#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"
#include "DrawKernel/Nodes/GNode.h"
#include "DrawKernel/Nodes/GStyle.h"
#include "DrawKernel/View/Camera.h"
#include "ShapeKit/XYZ.h"

namespace tlv {

/// A picture laid flat on paper: lines, filled outlines and texts, in millimetres from the lower left corner of what
/// it shows. Written in the program's own flat format (docs/flat-drawings.md), which no other program reads.
struct FlatDrawing {
    struct Line {
        Arr<UV> points;
        Color color;
        float weight = 1;
    };
    /// Back to front.
    struct Fill {
        Arr<UV> outline;
        Color color;
    };
    struct Text {
        UV anchor;
        double height = 0;
        double angle = 0; ///< in degrees, anticlockwise from the paper's x axis
        Color color;
        AString text;
    };

    AString title;
    UV size;
    Arr<Fill> fills;
    Arr<Line> lines;
    Arr<Text> texts;

    /// What `camera` shows of `picture` in parallel projection, at `paperPerModel` millimetres of paper to a unit of
    /// the model. Faces become fills, sorted from the farthest to the nearest, curves and edges lines.
    static FlatDrawing project(const GNode& picture, const Camera& camera, double paperPerModel, AString title);
};

/// The kinds of file that the flat format is written under; the kind is named in the file's first lines.
enum class FlatKind { KRZ, HBQ, DGN };

const char* flatKindName(FlatKind kind);

/// The file, one block a drawing, in their order.
std::string writeFlatDrawings(FlatKind kind, const Arr<FlatDrawing>& drawings);
/// Writes beside the target and renames, as every file of the program; false leaves the reason in `errno`.
bool saveFlatDrawings(const FilePath& path, FlatKind kind, const Arr<FlatDrawing>& drawings);

} // namespace tlv
