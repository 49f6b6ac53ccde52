/*
 * Declares the enumeration that labels a command within a sketch gallery, together with the hook
 * that gives its values names.
 */
#pragma once

#include "Bedrock/Api/EnumNames.h"

namespace tlv::SketchGalleryOptions {

/// The ways of drawing that a sketch tool's gallery may offer.
enum Enum : int {
    // Values count up from 0 in order of declaration, so SGO_Circle is 5. Inserting one in the
    // middle shifts those after it, and the numbers that the registry's dump prints.
    SGO_Default,
    SGO_Line,
    SGO_Rect,
    SGO_InscribedPolygon,
    SGO_CircumscribedPolygon,
    SGO_Circle,
    SGO_Arc3Point,
    SGO_ArcCenterEnds,
    SGO_ArcTanEnd,
    SGO_ArcFillet,
    SGO_Spline,
    SGO_SplineByPoints,
    SGO_FullEllipse,
    SGO_PartialEllipse,
    SGO_PickLines,
    SGO_PickFaces,
    SGO_PickWalls,
    SGO_PickSupports,
    SGO_PickRoofs,
    SGO_Point,
    SGO_PickPoints,
    SGO_PointElement,
    SGO_RunLine,
    SGO_RunArcFullStep,
    SGO_RunArcCenterEnds,
    SGO_LandingSquare,
    SGO_WinderLShape,
    SGO_WinderPattern,
    SGO_SupportPickLine,
    SGO_WinderUShape,
    SGO_LandingWithTwoRuns,
    SGO_SketchRun,
    SGO_SketchLanding,
};

EnumNames enumNames(Enum);

} // namespace tlv::SketchGalleryOptions
