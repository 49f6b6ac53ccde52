/*
 * Pairs the values of the gallery enumeration with their spellings as text, for code that has to
 * show or look up a value by name. The parameter carries no data: its type alone lets
 * argument-dependent lookup find this overload.
 */
#include "SketchGalleryOptions.h"

namespace tlv::SketchGalleryOptions {

EnumNames enumNames(Enum)
{
    // Built at compile time and given static storage, so the table outlives the call. Nothing ties
    // it to the enumeration: a new enumerator needs its row added here by hand.
    static constexpr EnumName names[] = {
        {SGO_Default, "SGO_Default"},
        {SGO_Line, "SGO_Line"},
        {SGO_Rect, "SGO_Rect"},
        {SGO_InscribedPolygon, "SGO_InscribedPolygon"},
        {SGO_CircumscribedPolygon, "SGO_CircumscribedPolygon"},
        {SGO_Circle, "SGO_Circle"},
        {SGO_Arc3Point, "SGO_Arc3Point"},
        {SGO_ArcCenterEnds, "SGO_ArcCenterEnds"},
        {SGO_ArcTanEnd, "SGO_ArcTanEnd"},
        {SGO_ArcFillet, "SGO_ArcFillet"},
        {SGO_Spline, "SGO_Spline"},
        {SGO_SplineByPoints, "SGO_SplineByPoints"},
        {SGO_FullEllipse, "SGO_FullEllipse"},
        {SGO_PartialEllipse, "SGO_PartialEllipse"},
        {SGO_PickLines, "SGO_PickLines"},
        {SGO_PickFaces, "SGO_PickFaces"},
        {SGO_PickWalls, "SGO_PickWalls"},
        {SGO_PickSupports, "SGO_PickSupports"},
        {SGO_PickRoofs, "SGO_PickRoofs"},
        {SGO_Point, "SGO_Point"},
        {SGO_PickPoints, "SGO_PickPoints"},
        {SGO_PointElement, "SGO_PointElement"},
        {SGO_RunLine, "SGO_RunLine"},
        {SGO_RunArcFullStep, "SGO_RunArcFullStep"},
        {SGO_RunArcCenterEnds, "SGO_RunArcCenterEnds"},
        {SGO_LandingSquare, "SGO_LandingSquare"},
        {SGO_WinderLShape, "SGO_WinderLShape"},
        {SGO_WinderPattern, "SGO_WinderPattern"},
        {SGO_SupportPickLine, "SGO_SupportPickLine"},
        {SGO_WinderUShape, "SGO_WinderUShape"},
        {SGO_LandingWithTwoRuns, "SGO_LandingWithTwoRuns"},
        {SGO_SketchRun, "SGO_SketchRun"},
        {SGO_SketchLanding, "SGO_SketchLanding"},
    };
    // The type itself is just called Enum, so the name of its namespace stands for it.
    return {"SketchGalleryOptions", names};
}

} // namespace tlv::SketchGalleryOptions
