#pragma once

#include "DrawKernel/Picks/Pick.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Views/ViewLayout.h"

#include <memory>

namespace tlv {

class Viewer;

/// Drags a grip of a crop region: a side of it, or its offset. While the mouse moves the crop is shown as it would
/// be; the release writes it into the viewer, and a view that cannot then be brought up to date leaves the crop as
/// it was.
class ViewRegionEditor final : public Editor {
public:
    /// `pick` names the viewer, with the region's index and the grip's tag as its last two tags.
    ViewRegionEditor(Viewer* viewer, const Pick& pick);

    ResourceId statusPrompt() const override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onLoadEditor() override;
    void onAbortEditor() override;

    /// The regions as a drag from `startPoint` to `point` leaves them, starting from the viewer's own.
    ViewLayout draggedLayout(const XYZ& point) const;

private:
    Viewer* viewer() const;

    ElementId m_viewerId;
    ADocument* m_document;
    int m_controlTag;
    int m_region;
    ViewLayout m_layout;
    XYZ m_startPoint;
    bool m_firstMove = true;
};

std::shared_ptr<Editor> makeViewRegionEditor(Viewer* viewer, const Pick& pick);

} // namespace tlv
