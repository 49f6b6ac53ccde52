#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;

/// The elements of the sample house that are worth knowing by name.
///
/// The centre lines of its outer walls run from (0, 0) to (12 m, 8 m). The entrance faces south, towards -y, and the
/// upper level is at 3 m.
struct SampleHouse {
    ElementId groundLevel, upperLevel;
    ElementId groundPlan, upperPlan, sitePlan;
    ElementId callout; ///< A view of the bathroom, cut out of the upper plan.
    ElementId view3d;
    ElementId optionView;      ///< A 3D view of the secondary design option.
    ElementId perspectiveView; ///< Cropped, at eye level.
    ElementId cutawayView, clipBox;
    ElementId walkthrough;   ///< Round the garden.
    ElementId dependentPlan; ///< Of the ground plan, cropped to the living room.
    ElementId sheet, planViewport;

    ElementId southWall, eastWall, northWall, westWall; ///< Of the ground floor.
    ElementId hallWall;                                 ///< Along x = 4 m on the ground floor, with two doors.
    ElementId frontDoor, livingWindow;                  ///< In the south wall.
    ElementId groundFloor, roof, sofa;
    ElementId diningGroup; ///< A table and its chairs.
    ElementId lawn;        ///< Pinned.
    ElementId gridA;
    ElementId frontDoorTag, note; ///< In the ground plan.
    ElementId primaryOption, secondaryOption;
    ElementId pergola, verandaRoof; ///< In the primary and in the secondary option.
    ElementId tilePattern;          ///< A type of tiling.
    ElementId site;                 ///< In Helsinki.
    ElementId sunStudyView;         ///< Casts shadows and shows the sun path of its still study.
    ElementId stillStudy, singleDayStudy, multiDayStudy, lightingStudy;
    ElementId beam;           ///< Of timber, in the structural framing, lying in the garden.
    Arr<ElementId> materials; ///< The finishes; the last one is the "(system)" material.
    ElementId eastWallAxis;   ///< The analytical model of the east wall.
    ElementId eastWallWatch;  ///< A watch kept on the east wall.
};

/// Builds a two-storey house with its garden, views and sheet in an empty document. Leaves no undo step.
SampleHouse buildSampleHouse(ADocument& document);

} // namespace tlv
