#pragma once

#include "ShapeKit/Plane.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Selection/Selection.h"

namespace tlv {

class MoveHelperUI;

/// Moves elements with the mouse until the button comes up, in the transaction of the editor that started it.
///
/// The point that was grabbed stays under the cursor and keeps its height, unless the view looks along the ground.
/// Pinned elements stay where they are.
class ElementDragEditor final : public Editor {
public:
    static constexpr EditorResult cancelCode = EditorResult::Cancelled;

    ElementDragEditor(const XYZ& point, Pick held, const Selection& dragged, bool snaps);
    ~ElementDragEditor() override;

    ResourceId statusPrompt() const override;
    ResourceId getCursorImpl() const override;
    bool isActionForbidden(AString* reason) const override;
    Selection* getSelectionToHilite(bool) override;

    EditorResult onLoadEditor() override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onMetaKey(unsigned, bool, MouseEvent* event) override { return onMouseMove(event); }
    EditorResult onLButtonUp(MouseEvent* event) override;
    bool onCommand(CoreId command, EditorResult* result) override;

private:
    void findMovablePicks();
    void prepareSnapping();
    /// The whole move, from the start, that the cursor asks for; nothing when it points past the horizon.
    std::optional<XYZ> moveWantedBy(const MouseEvent& event) const;
    std::optional<XYZ> heldHandlePosition() const;
    XYZ snapped(const XYZ& step, bool constrained);

    Plane m_plane;
    Pick m_held;
    Selection m_dragged;
    bool m_snaps;

    Arr<Pick> m_movable;
    std::optional<XYZ> m_fixedDirection;
    Owner<const MoveHelperUI> m_snapHelper;
    Arr<Pick> m_snapCandidates;
    XYZ m_moved;
};

} // namespace tlv
