#pragma once

#include "ShapeKit/Outline.h"
#include "ShapeKit/Plane.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Selection/Selection.h"

namespace tlv {

class MoveHelperUI;

/// Moves elements with the mouse until the button comes up, in the transaction of the editor that started it.
///
/// The point that was grabbed stays under the cursor and keeps its height, unless the view looks along the ground.
/// Pinned elements stay where they are. Of very many elements only a box follows the cursor, and they move at the end.
class ElementDragEditor final : public Editor {
public:
    static constexpr EditorResult cancelCode = EditorResult::Cancelled;
    static constexpr std::size_t mostMovedLive = 2000;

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
    void moveElements(const MouseEvent& event);
    void moveStandIn(const MouseEvent& event);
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
    /// The box around the elements, where there are too many to move them live.
    std::optional<Outline> m_standIn;
    XYZ m_moved;
};

} // namespace tlv
