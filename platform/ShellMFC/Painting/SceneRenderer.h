#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/ScreenRectangle.h"
#include "DrawKernel/Nodes/GRep.h"

#include <span>

class QSurfaceFormat;

namespace tlv {

class GView;
class Pick;

enum class HighlightKind { Selection, Preselection };

/// How an edit mode has the elements drawn.
struct EditModeAppearance {
    /// Whether the elements that are not named are ordinary. Otherwise they stay as they were.
    bool isComplete = true;
    Arr<ElementId> faint;
    Arr<ElementId> overridden;
    Arr<ElementId> ordinary;
    std::optional<Color> overrideColor;
    float overrideLineWeight = 0;
};

/// Paints a view with OpenGL, in three coats that are each kept as an image until what they show changes: the scene,
/// the selection over it, and the overlay of pre-highlight, controls and temporary graphics. So a hover costs the same
/// whatever the size of the model and of the selection.
///
/// The context in which a renderer was made must be current whenever it is used or destroyed.
class SceneRenderer {
public:
    struct Statistics {
        std::size_t uploadedElements = 0;
        std::size_t sceneCoats = 0;
        std::size_t selectionCoats = 0;
    };

    /// What the context must offer.
    static QSurfaceFormat surfaceFormat();

    /// Throws `InvalidOperationException` when the context falls short.
    explicit SceneRenderer(const GView& view);
    ~SceneRenderer();

    void setHighlight(HighlightKind kind, std::span<const Pick> picks);
    void setEditModeAppearance(const EditModeAppearance& appearance);
    void setTemporaryGraphics(const Arr<GRepPtr>& graphics);
    /// Has only this part of the frame, in pixels of the view, take the scene and the selection, the rest staying as
    /// the frame buffer has it; the overlay is drawn over all of it. So a view can be shown inside another's picture,
    /// on its paper.
    void setInset(std::optional<ScreenRectangle> inset);

    /// `framebuffer` has the size of the view times `pixelRatio`, and a combined depth and stencil buffer.
    void paint(unsigned framebuffer, double pixelRatio = 1);

    Statistics statistics() const;
    /// Has the next paint draw every coat afresh.
    void redrawEverything();

private:
    class Impl;
    Owner<Impl> m_impl;
};

} // namespace tlv
