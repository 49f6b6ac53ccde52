#pragma once

// Makes the values of the geometry layers usable as fields.

namespace tlv {

class FieldVisitor;
struct Outline;
struct Trf;
struct Camera;
struct Color;
struct Face;
struct Geometry;
struct Segment;
struct UV;
struct XYZ;

/// A coordinate or offset. One so large that geometry could overflow on it is refused.
void visitCoordinate(FieldVisitor& visit, const char* name, double& coordinate);

void visitFields(FieldVisitor& visit, UV& point);
void visitFields(FieldVisitor& visit, XYZ& point);
void visitFields(FieldVisitor& visit, Outline& box);
void visitFields(FieldVisitor& visit, Trf& transform);
void visitFields(FieldVisitor& visit, Camera& camera);
void visitFields(FieldVisitor& visit, Segment& segment);
void visitFields(FieldVisitor& visit, Color& color);
void visitFields(FieldVisitor& visit, Face& face);
void visitFields(FieldVisitor& visit, Geometry& solid);

} // namespace tlv
