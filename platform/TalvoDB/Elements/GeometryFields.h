#pragma once

// Makes the values of the geometry layers usable as fields.

namespace tlv {

class FieldVisitor;
struct Outline;
struct Trf;
struct Camera;
struct UV;
struct XYZ;

void visitFields(FieldVisitor& visit, UV& point);
void visitFields(FieldVisitor& visit, XYZ& point);
void visitFields(FieldVisitor& visit, Outline& box);
void visitFields(FieldVisitor& visit, Trf& transform);
void visitFields(FieldVisitor& visit, Camera& camera);

} // namespace tlv
