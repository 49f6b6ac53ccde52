/*
 * Lists the stored fields of the geometry values as free functions, which `FieldVisitor` calls for
 * a type that has no `visitFields` member. Compound values nest: a transform visits its axes and
 * origin as points, and a point ends in `visitCoordinate`, where the range is checked. The same
 * list serves saving and loading.
 */
#include "GeometryFields.h"

#include "DrawKernel/Nodes/GStyle.h"
#include "DrawKernel/View/Camera.h"
#include "FieldVisitor.h"
#include "ShapeKit/Curves.h"
#include "ShapeKit/Geometry.h"

namespace tlv {

void visitCoordinate(FieldVisitor& visit, const char* name, double& coordinate)
{
    constexpr double farthest = 1e15;
    visit(name, coordinate);
    // The bound itself passes. Infinity fails, and so does NaN, because a comparison with NaN is
    // false.
    visit.require(std::abs(coordinate) <= farthest, name);
}

void visitFields(FieldVisitor& visit, UV& point)
{
    visitCoordinate(visit, "u", point.u);
    visitCoordinate(visit, "v", point.v);
}

void visitFields(FieldVisitor& visit, XYZ& point)
{
    visitCoordinate(visit, "x", point.x);
    visitCoordinate(visit, "y", point.y);
    visitCoordinate(visit, "z", point.z);
}

// The corners of an empty box are infinite, which no stored number is.
void visitFields(FieldVisitor& visit, Outline& box)
{
    bool empty = box.isEmpty();
    visit("empty", empty);
    if (!empty) {
        visit("min", box.min);
        visit("max", box.max);
    } else if (visit.isLoading()) {
        // The object being loaded may already hold corners, so an empty box has to be reset
        // explicitly.
        box = {};
    }
}

void visitFields(FieldVisitor& visit, Trf& transform)
{
    visit("xAxis", transform.xAxis);
    visit("yAxis", transform.yAxis);
    visit("zAxis", transform.zAxis);
    visit("origin", transform.origin);
}

void visitFields(FieldVisitor& visit, Camera& camera)
{
    visit("eye", camera.eye);
    visit("target", camera.target);
    visit("up", camera.up);
    visit("perspective", camera.perspective);
    visit("windowCenter", camera.windowCenter);
    visit("windowHeight", camera.windowHeight);
    // Zero, negative and NaN heights all fail this test.
    visit.require(camera.windowHeight > 0, "windowHeight");
    visit("crop", camera.crop);
}

void visitFields(FieldVisitor& visit, Segment& segment)
{
    visit("start", segment.start);
    visit("end", segment.end);
}

void visitFields(FieldVisitor& visit, Color& color)
{
    visit("red", color.red);
    visit("green", color.green);
    visit("blue", color.blue);
    visit("alpha", color.alpha);
}

void visitFields(FieldVisitor& visit, Face& face)
{
    visit("loops", face.loops);
}

void visitFields(FieldVisitor& visit, Geometry& solid)
{
    visit("faces", solid.faces);
    visit("edges", solid.edges);
}

} // namespace tlv
