#pragma once

#include "Bedrock/Core/ElementId.h"
#include "ShellMFC/Editing/Editor.h"

namespace tlv {

class ADocument;
class Viewer3d;
struct WalkthroughPath;

/// Whether the camera or a key point of a walkthrough is being dragged.
bool isWalkthroughEditing();

/// The tools that change a walkthrough's path in a view. Any command ends them. The viewer must be a `Viewer3d`;
/// one that is gone, or has lost its path, ends the tool without a change.
class WalkthroughModifyEditor : public Editor {
public:
    WalkthroughModifyEditor(ADocument* document, ElementId viewer);

    ResourceId getCursorImpl() const override;
    bool onCommand(CoreId command, EditorResult* result) override;
    void onAbortEditor() override;
    Selection* getSelectionToHilite(bool forDrawing) override;

protected:
    /// The cursor while the tool has something to act on.
    virtual ResourceId toolCursor() const;
    /// How the tool ends when a command or the release ends it.
    virtual EditorResult onEndEditor();

    ADocument* document() const { return m_document; }
    ElementId viewerId() const { return m_viewerId; }
    /// Null, after a warning, when the viewer or its path is gone.
    Viewer3d* viewer() const;
    const WalkthroughPath* path() const;
    /// Whether the path is there to work on; the tool then ends without a change.
    bool pathIsGone() const { return path() == nullptr; }
    /// After a click of the insert or delete tool, which waits for the next.
    void showChangedPath();

    /// Non-zero while the last mouse position gave the tool nothing to act on.
    int m_invalid = 1;
    int m_keyPointIndex = -1;

private:
    ADocument* m_document;
    ElementId m_viewerId;
};

/// What the camera and key-point drags share: each move changes the path, and the release ends the drag.
class WalkthroughDragEditor : public WalkthroughModifyEditor {
public:
    EditorResult onLoadEditor() override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;

protected:
    /// `endName` names the regeneration at the end.
    WalkthroughDragEditor(ADocument* document, ElementId viewer, const char* endName);

    /// Follows the cursor; sets `m_invalid` when it finds nothing to do.
    virtual void onProcessMouseEvent(const MouseEvent& event) = 0;

private:
    EditorResult onEndEditor() override;

    const char* m_endName;
};

/// Drags the camera along the path (`Cmd::WalkthroughDragCamera`), or moves its target
/// (`Cmd::WalkthroughMoveTarget`).
class WalkthroughCameraEditor final : public WalkthroughDragEditor {
public:
    WalkthroughCameraEditor(ADocument* document, ElementId viewer, CoreId operation);

    ResourceId statusPrompt() const override;

private:
    void onProcessMouseEvent(const MouseEvent& event) override;

    CoreId m_operation;
};

/// Drags one key point in the plane through it at a right angle to the view.
class WalkthroughKeyPointEditor final : public WalkthroughDragEditor {
public:
    WalkthroughKeyPointEditor(ADocument* document, ElementId viewer, int keyPoint);

    ResourceId statusPrompt() const override;

private:
    void onProcessMouseEvent(const MouseEvent& event) override;

    int m_keyPoint;
};

/// Adds a key point where each click meets the path, showing a marker there first. Each is an undo step.
class WalkthroughInsertEditor final : public WalkthroughModifyEditor {
public:
    WalkthroughInsertEditor(ADocument* document, ElementId viewer);

    ResourceId statusPrompt() const override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonDown(MouseEvent* event) override;

private:
    double m_parameter = -1.0;
};

/// Removes the key point that a click is nearest to, within reach, while more than two are left. Each is an undo
/// step.
class WalkthroughDeleteEditor final : public WalkthroughModifyEditor {
public:
    /// How near, in model units and in the key point's view plane, the cursor must come.
    static constexpr double reach = 2.0;

    WalkthroughDeleteEditor(ADocument* document, ElementId viewer);

    ResourceId statusPrompt() const override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonDown(MouseEvent* event) override;
};

} // namespace tlv
