#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Events/Signal.h"
#include "ShellMFC/Painting/ARasterImage.h"

namespace tlv {

class ADocument;
class Canvas;
class GView;
class OffscreenRenderer;

/// The accelerated picture of one view in the accelerated mode: painted offscreen, at the size of the view's canvas,
/// from the canvas's camera.
class AccelScene {
public:
    explicit AccelScene(Canvas& canvas);
    ~AccelScene();

    int width() const;
    int height() const;

    /// The picture at this size; a null image where the display offers no OpenGL.
    ARasterImage render(int width, int height);
    /// Takes up the canvas's camera, for the next frame.
    void advanceFrame();
    /// Paints the frame at the canvas's size.
    void drawFrame();
    /// Frames drawn since the scene was made.
    int framesDrawn() const { return m_frames; }

private:
    Canvas& m_canvas;
    Owner<GView> m_view;
    Owner<OffscreenRenderer> m_offscreen;
    int m_frames = 0;
};

/// The scenes of the views in the accelerated mode whose windows are open.
class AccelScenesManager {
public:
    AccelScenesManager();
    ~AccelScenesManager();

    /// Null for a view that is not in the mode or has no open window.
    AccelScene* getScene(const ADocument* document, ElementId view);
    /// The picture of the view at this size; a null image when there is no scene or it cannot paint.
    ARasterImage render(const ADocument* document, ElementId view, int width, int height);

private:
    struct Entry;
    Arr<Entry> m_scenes;
    Connection m_documentClosed;
};

class AccelScenesManagerProvider {
public:
    AccelScenesManager* getScenesManager() { return &m_manager; }

private:
    AccelScenesManager m_manager;
};

AccelScenesManagerProvider* getScenesManagerProvider();

} // namespace tlv
