#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "DrawKernel/View/GScene.h"
#include "ShellMFC/Painting/GlyphAtlas.h"
#include "ShellMFC/Painting/GpuBatch.h"

#include <QRect>
#include <QStringList>
#include <array>
#include <glm/mat4x4.hpp>
#include <qopengl.h>

class QOpenGLShaderProgram;

namespace tlv {

class GView;

/// How a batch is drawn, beyond what its primitives say.
struct Look {
    /// Its alpha says how much of each primitive's own colour it replaces.
    Color tint{.alpha = 0};
    float opacity = 1;
    /// Lines are at least this wide, in pixels.
    float minLineWidth = 0;
    /// Whether what lies in front hides the batch. Only opaque faces drawn like this hide others in turn.
    bool depthTested = true;
    bool clipped = true;
    /// Plain lines one pixel wide, which cost a fraction of the usual ones.
    bool hairlines = false;
};

/// The sun of a scene that casts shadows, as the faces are to be lit by it.
struct SunShading {
    unsigned shadowMap = 0; ///< a depth texture, as the sun sees the scene through `toLight`
    glm::dmat4 toLight{1};
    XYZ towardsSun;
    float sunlight = 0;
    float shadow = 0;
};

/// The shaders and the device's state: draws layers of batches as a view sees them.
class BatchPainter {
public:
    /// Throws `InvalidOperationException` when a shader does not build.
    explicit BatchPainter(Gl& gl);
    ~BatchPainter();

    GlyphAtlas& atlas() { return m_atlas; }

    /// Sets the device up for `view`, with a depth range that takes in `contents`.
    void begin(const GView& view, const Outline& contents, double pixelRatio);
    /// Leaves the device as the toolkit expects to find it.
    void end();

    void clear(const GScene::Backdrop& backdrop);

    /// Keeps drawing within the camera's crop, if it has one, for as long as it lives. A crop in pieces is drawn one
    /// piece at a time, each moved to where its offset puts it.
    class CropScope : NonCopyable {
    public:
        explicit CropScope(BatchPainter& painter, int piece = 0);
        ~CropScope();

    private:
        BatchPainter& m_painter;
        glm::dmat4 m_toClip;
    };
    /// How many pieces the crop is drawn in: one when it is whole, or when there is none.
    int cropPieceCount() const;
    void drawCropBorder();

    /// Chooses how the following calls of `draw` work.
    void use(Layer layer, const Look& look);
    void draw(const GpuBatch& batch, const XYZ& origin, std::span<const GpuBatch::Run> runs);

    /// Lights the faces drawn from now on by the sun, or by the view's lights alone.
    void setSunShading(const std::optional<SunShading>& sun) { m_sun = sun; }
    /// Sets the device up for drawing the depths that the sun sees into the bound framebuffer of `side` pixels.
    void beginShadowPass(const glm::dmat4& toLight, int side);
    void drawShadowCasters(const GpuBatch& batch, const XYZ& origin, std::span<const GpuBatch::Run> runs);

    /// Whether any of `outline` may be in the window, or near enough for what is sized in pixels to reach into it.
    bool sees(const Outline& outline) const;

    /// Keeps all that is drawn, cleared or copied within `region` until it is taken away. The region is in device
    /// pixels from the bottom left corner. It is not for a cropped view, which has a scissor of its own.
    void setRegion(std::optional<QRect> region);
    const std::optional<QRect>& region() const { return m_region; }
    /// Whether lines and faces within `outline` may touch the region; always so without one. Markers and text, sized
    /// in pixels, are not bounded by their outline.
    bool reaches(const Outline& outline) const;
    /// The device pixels that lines and faces within `outline` may touch; none when part of it is behind the eye.
    std::optional<QRect> pixelsOf(const Outline& outline) const;

private:
    /// In device pixels from the bottom left corner.
    std::optional<QRect> cropRect(int piece = -1) const;
    QRect deviceRect(const Outline& inFrame) const;
    void awaitEarlierWork();
    void uploadAtlas();
    void enableClipPlanes(int count);
    void useSun();
    /// A program of these stages, built when first asked for.
    class LazyProgram {
    public:
        explicit LazyProgram(QStringList stages);
        ~LazyProgram();
        QOpenGLShaderProgram& get();

    private:
        QStringList m_stages;
        Owner<QOpenGLShaderProgram> m_program;
    };

    /// Built when first needed, as few views cast shadows or are clipped.
    QOpenGLShaderProgram& faceProgram(bool clipped, bool sunlit);

    Gl& m_gl;
    GlyphAtlas m_atlas;
    unsigned m_atlasTexture = 0;
    std::size_t m_atlasRevision = 0;
    unsigned m_emptyArray = 0;
    /// By whether they are clipped, and whether they are lit by the sun.
    std::array<std::array<Owner<QOpenGLShaderProgram>, 2>, 2> m_faces;
    /// Faces and lines are drawn in every view. The other programs are built when first needed, as each takes memory
    /// once built and few views draw text, markers or shadows.
    Owner<QOpenGLShaderProgram> m_lines;
    LazyProgram m_hairlines, m_glyphs, m_markers, m_backdrop, m_shadowCasters;
    std::optional<SunShading> m_sun;
    glm::dmat4 m_toLight{1};

    const GView* m_view = nullptr;
    Arr<Plane> m_clipPlanes;
    glm::dmat4 m_toClip{1};
    float m_pixelRatio = 1;
    std::optional<QRect> m_region;

    QOpenGLShaderProgram* m_program = nullptr;
    Layer m_layer = Layer::Faces;
    int m_clipPlaneCount = 0;
    std::size_t m_queued = 0;
    GLsync m_fence = nullptr;
};

} // namespace tlv
