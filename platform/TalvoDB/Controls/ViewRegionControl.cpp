/*
 * Puts grips on the regions of a viewer's layout, one for each side and one in the middle for the
 * offset. A grip stores only its region number and which grip it is; its place is worked out from
 * the current layout and camera whenever it is asked for, and its pick names the viewer together
 * with those two numbers.
 */
#include "ViewRegionControl.h"

#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"

namespace tlv {
namespace {

constexpr RegionGrip allGrips[] = {RegionGrip::Top, RegionGrip::Bottom, RegionGrip::Right, RegionGrip::Left,
                                   RegionGrip::Offset};

} // namespace

// The offset grip looks like a push-pull grip and the four side grips like drag grips, but all of
// them run the same command. Only the pick tells them apart.
ViewRegionControl::ViewRegionControl(const Viewer& viewer, int region, RegionGrip grip)
    : ControlElem(viewer, Cmd::MoveCropRegion, grip == RegionGrip::Offset ? GripKind::PushPull : GripKind::Drag),
      m_region(region),
      m_grip(grip)
{
}

void ViewRegionControl::addAll(ADocument& document, const Viewer& viewer, ElementId view, Arr<ElementId>* controlIds)
{
    const int regions = viewer.getViewLayout().getRegionCount();
    for (int region = 0; region < regions; ++region) {
        // Two regions give ten grips. ControlElem::add drops those that have no place, so nothing
        // is checked here.
        for (const RegionGrip grip : allGrips)
            ControlElem::add(document, std::make_unique<ViewRegionControl>(viewer, region, grip), view, controlIds);
    }
}

Pick ViewRegionControl::getPick() const
{
    // The order of the tags matters to whoever reads the pick: first the region, then the grip.
    return Pick(Arr<PickLevel>{{.elementId = getViewerId(), .tags = {m_region, static_cast<int>(m_grip)}}});
}

std::optional<XYZ> ViewRegionControl::getOrigin() const
{
    const auto* viewer = kindCast<Viewer>(getControlled());
    const DBView* view = viewer ? viewer->getDBView() : nullptr;
    const ViewLayout layout = viewer ? viewer->getViewLayout() : ViewLayout();
    // The layout can have lost the region since the grip was made; the grip then has no place.
    if (!view || !layout.hasRegion(m_region))
        return std::nullopt;
    const Camera camera = view->getCurrentCamera();
    const Outline shown = layout.getRegion(m_region).shownBounds();
    const XYZ middle = shown.center().withZ(camera.crop->max.z);
    XYZ place = middle;
    // A side grip changes one coordinate of the middle. For a region shown from (0, 0) to (10, 6)
    // the middle is (5, 3), Top is at (5, 6) and Left at (0, 3), while Offset stays in the middle.
    switch (m_grip) {
    case RegionGrip::Top:
        place.y = shown.max.y;
        break;
    case RegionGrip::Bottom:
        place.y = shown.min.y;
        break;
    case RegionGrip::Right:
        place.x = shown.max.x;
        break;
    case RegionGrip::Left:
        place.x = shown.min.x;
        break;
    case RegionGrip::Offset:
        break;
    }
    // Up to here the place is in the camera's coordinates; its frame takes it into those of the
    // model.
    return camera.frame().transformPoint(place);
}

} // namespace tlv
