#pragma once

#include "ShapeKit/Face.h"
#include "TalvoUI/Editors/SinglePick/RequestedPickEditor.h"

namespace tlv {

struct PickedNode;

/// Asks for a piece of an element's geometry, and ends at the first press on a candidate.
class GeometryPickEditor : public RequestedPickEditor {
public:
    ResourceId statusPrompt() const override { return m_prompt; }
    Selection* getSelectionToHilite(bool) override { return m_highlight; }
    EditorResult onLButtonDown(MouseEvent* event) override;

protected:
    /// `highlight`, which may be null, must outlive the editor.
    GeometryPickEditor(GTarget target, Selection* highlight, const ResourceId& prompt);

private:
    virtual void take(const PickedNode& picked) = 0;

    Selection* m_highlight;
    ResourceId m_prompt;
};

/// `*edge` receives a copy in model coordinates, and is left alone when no edge is picked.
class EdgePickEditor final : public GeometryPickEditor {
public:
    EdgePickEditor(std::optional<Edge>* edge, Selection* highlight, const ResourceId& prompt);

private:
    void take(const PickedNode& picked) override;

    std::optional<Edge>* m_edge;
};

/// `*face` receives a copy in model coordinates, and is left alone when no face is picked.
class FacePickEditor final : public GeometryPickEditor {
public:
    FacePickEditor(std::optional<Face>* face, Selection* highlight, const ResourceId& prompt);

private:
    void take(const PickedNode& picked) override;

    std::optional<Face>* m_face;
};

} // namespace tlv
