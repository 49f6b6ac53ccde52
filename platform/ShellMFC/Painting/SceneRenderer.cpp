#include "SceneRenderer.h"

#include "DrawKernel/View/Drawer.h"

#include "Bedrock/Api/Exceptions.h"
#include "ChunkPass.h"
#include "DrawAnalytics.h"
#include "DrawKernel/Picks/Pick.h"
#include "DrawKernel/View/Drawer.h"
#include "DrawKernel/View/GView.h"
#include "Tessellator.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_3_3_Core>
#include <QSurfaceFormat>
#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <limits>

#include <utility>

namespace tlv {

namespace {

constexpr std::initializer_list<Layer> fillLayers{Layer::Faces, Layer::Glass};
constexpr std::initializer_list<Layer> inkLayers{Layer::Edges, Layer::Curves, Layer::Glyphs, Layer::Markers};
constexpr std::initializer_list<Layer> allLayers{Layer::Faces,  Layer::Glass,  Layer::Edges,
                                                 Layer::Curves, Layer::Glyphs, Layer::Markers};

struct HighlightStyle {
    Mark mark;
    Look fill;
    Look ink;
    /// How strongly the lines show through what hides them.
    float hiddenInkOpacity;
};

constexpr HighlightStyle highlightStyles[] = {
    {Mark::Selected,
     {.tint = Color::rgb(0x2f7de1, 215), .opacity = 0.55f},
     {.tint = Color::rgb(0x0d4fb0), .minLineWidth = 1.6f},
     0.3f},
    {Mark::Preselected,
     {.tint = Color::rgb(0x39a7ff), .opacity = 0.16f},
     {.tint = Color::rgb(0x0a8cf5), .minLineWidth = 2.2f},
     0.45f},
};

/// The side of the shadow map, in texels. The map spans just the faces that cast shadows, as the sun sees them, so
/// that half the larger side of the picture gives a texel to about a pixel of a model that fills the view: a sharper
/// map only costs more to draw and to read.
constexpr int smallestShadowMapSide = 512;
constexpr int largestShadowMapSide = 2048;

int shadowMapSideFor(const QSize& picture)
{
    int side = smallestShadowMapSide;
    while (side < largestShadowMapSide && 2 * side < std::max(picture.width(), picture.height()))
        side *= 2;
    return side;
}

/// How much of the backdrop's colour a faint element takes.
constexpr std::uint8_t faintness = 175;

/// Graphics outside the scene's chunks: few, and replaced as a whole.
struct LooseBatch {
    Owner<GpuBatch> batch;
    PerLayer<std::uint32_t> counts{};
    XYZ origin;
};

/// The triangles of a box.
constexpr std::uint32_t boxIndexCount = 36;

/// The query of a chunk's bounds, drawn after the model, and the box that it draws.
struct OcclusionTest {
    unsigned query = 0;
    bool issued = false;
    Owner<GpuBatch> box;
    Outline outline;
    XYZ origin;
};

/// What the shadow map depends on, apart from the faces.
struct ShadowMapKey {
    glm::dmat4 toLight{0};
    int side = 0;

    friend bool operator==(const ShadowMapKey&, const ShadowMapKey&) = default;
};

/// What the image of the scene depends on, apart from the elements.
struct SceneConditions {
    Camera camera;
    QSize size;
    double pixelRatio = 1;
    Arr<Plane> clipPlanes;
    Color top, bottom;
    bool thinLines = false;
    GScene::Sunlight sunlight;
    bool occlusionCulling = false;
    bool verySmallObjects = false;

    friend bool operator==(const SceneConditions&, const SceneConditions&) = default;
};

Gl& initialized(Gl& gl)
{
    if (!gl.initializeOpenGLFunctions())
        throw InvalidOperationException(FunctionId(), "OpenGL 3.3 is not available.");
    return gl;
}

} // namespace

class SceneRenderer::Impl {
public:
    explicit Impl(const GView& view)
        : m_view(view), m_painter(initialized(m_gl)), m_batches(m_gl, m_painter.atlas(), view.scene())
    {
    }

    ~Impl()
    {
        m_gl.glDeleteFramebuffers(1, &m_shadowFramebuffer);
        for (auto& [chunk, test] : m_occlusion)
            m_gl.glDeleteQueries(1, &test.query);
        m_gl.glDeleteTextures(1, &m_shadowMap);
    }

    void setHighlight(HighlightKind kind, std::span<const Pick> picks)
    {
        Highlight& highlight = highlightOf(kind);
        Arr<ElementId> wholes;
        highlight.partPicks.clear();
        for (const Pick& pick : picks) {
            if (pick.depth() == 0 && !pick.isInLink())
                wholes.push_back(pick.getElementId());
            else
                highlight.partPicks.push_back(pick);
        }
        highlight.isEmpty = picks.empty();
        highlight.partsAreStale = true;
        m_batches.setMarked(highlightStyles[std::size_t(kind)].mark, std::move(wholes));
        m_selectionIsStale = m_selectionIsStale || kind == HighlightKind::Selection;
    }

    /// A mode that starts or ends changes the whole picture, and a change of some elements only where they show.
    void setEditModeAppearance(const EditModeAppearance& appearance)
    {
        using Others = EditModeAppearance::Others;
        if (appearance.isComplete) {
            constexpr std::optional<Mark> marks[] = {std::nullopt, Mark::Faint, Mark::Overridden};
            m_sceneIsStale |= m_batches.clearModeMarks(marks[std::size_t(appearance.others)]);
        }
        std::optional<Outline> damage = Outline();
        bool changed = m_batches.setModeMark(appearance.faint, Mark::Faint, damage);
        changed |= m_batches.setModeMark(appearance.overridden, Mark::Overridden, damage);
        changed |= m_batches.setModeMark(appearance.ordinary, std::nullopt, damage);
        if (changed && damage && canRepaintPart()) {
            if (!damage->isEmpty())
                m_damage = Outline(m_damage.value_or(Outline())).add(*damage);
        } else {
            m_sceneIsStale |= changed;
        }
        if (!appearance.overridden.empty() || (appearance.isComplete && appearance.others == Others::Overridden)) {
            m_overriddenInk = {.tint = appearance.overrideColor.value_or(Look().tint),
                               .minLineWidth = appearance.overrideLineWeight};
        }
    }

    void setTemporaryGraphics(const Arr<GRepPtr>& graphics)
    {
        if (graphics == m_temporaryGraphics)
            return;
        m_temporaryGraphics = graphics;
        m_temporaryOutline = {};
        Tessellator tessellator(m_painter.atlas(), m_view.camera().target);
        for (const GRepPtr& rep : graphics) {
            tessellator.add(*rep);
            m_temporaryOutline.add(rep->outline());
        }
        m_temporary = upload(tessellator);
    }

    void paint(unsigned framebuffer, double pixelRatio)
    {
        const GScene& scene = m_view.scene();
        const QSize size = QSize(m_view.width(), m_view.height()) * pixelRatio;
        catchUp({m_view.camera(), size, pixelRatio, scene.clipPlanes(), backdropOf(scene).top, backdropOf(scene).bottom,
                 Drawer::getThinLines(), scene.sunlight(), Drawer::getUseOcclusionCulling(),
                 g_DEBUG_drawVerySmallObjects != 0});

        m_painter.begin(m_view, m_depthContents, pixelRatio);
        const bool hasSelection = !highlightOf(HighlightKind::Selection).isEmpty;
        const bool repaintsBothAtOnce = isMostlySelected() && !m_selectionIsStale;
        if (m_sceneIsStale && isMostlySelected()) {
            paintBothCoatsAtOnce(scene);
        } else if (m_sceneIsStale ||
                   (m_sceneImageWasSkipped && (m_selectionIsStale || (m_damage && !repaintsBothAtOnce)))) {
            paintSceneCoat(scene);
        } else if (m_damage) {
            repaintDamage(scene, *m_damage, hasSelection && !m_selectionIsStale, repaintsBothAtOnce);
        }
        m_damage.reset();
        if (hasSelection && std::exchange(m_selectionIsStale, false))
            paintSelectionCoat();
        copy(hasSelection ? *m_selectionImage : *m_sceneImage, framebuffer, m_inset);
        paintOverlay(scene);
        m_painter.end();
    }

    Statistics statistics() const
    {
        return {m_batches.uploadCount(), m_sceneCoats, m_selectionCoats, m_repaintedPixels};
    }

    void redrawEverything() { m_sceneIsStale = m_selectionIsStale = true; }

    void setInset(std::optional<ScreenRectangle> inset) { m_inset = inset; }

    /// A view shown inside another's picture lies on that picture's paper.
    GScene::Backdrop backdropOf(const GScene& scene) const { return m_inset ? GScene::Backdrop() : scene.backdrop(); }

private:
    struct Highlight {
        Arr<Pick> partPicks;
        LooseBatch parts;
        bool partsAreStale = false;
        bool isEmpty = true;
    };

    void catchUp(SceneConditions conditions)
    {
        const SceneBatches::Changes changes = m_batches.catchUp();
        m_sceneIsStale = m_sceneIsStale || conditions != m_conditions;
        m_shadowsAreStale = m_shadowsAreStale || changes.drawing;
        m_conditions = std::move(conditions);
        if (changes.drawing && changes.damage && canRepaintPart()) {
            m_damage = Outline(m_damage.value_or(Outline())).add(*changes.damage);
        } else if (changes.drawing) {
            m_sceneIsStale = true;
        }
        // The depths in the images are relative to what the scene held; a scene that has grown is drawn anew.
        m_sceneIsStale = m_sceneIsStale || (m_damage && m_view.scene().looseBounds() != m_depthContents);
        if (m_sceneIsStale)
            m_depthContents = m_view.scene().looseBounds();

        for (const HighlightKind kind : {HighlightKind::Selection, HighlightKind::Preselection}) {
            Highlight& highlight = highlightOf(kind);
            if (std::exchange(highlight.partsAreStale, false) || changes.drawing || changes.controls)
                highlight.parts = tessellateParts(kind);
        }
    }

    /// What a highlight shows that is not a whole element's ordinary geometry.
    LooseBatch tessellateParts(HighlightKind kind)
    {
        Tessellator tessellator(m_painter.atlas(), m_view.camera().target);
        for (const Pick& pick : highlightOf(kind).partPicks) {
            if (const GSceneEntry* entry = m_view.scene().find(pick.getElementId()))
                tessellator.addPickedPart(*entry->rep, pick);
        }
        const Mark mark = highlightStyles[std::size_t(kind)].mark;
        for (const auto& chunk : m_batches.chunks()) {
            if (!chunk->marks[std::size_t(mark)])
                continue;
            for (const SceneChunk::Member& member : chunk->members) {
                if (member.hasHighlightOnlyParts && member.has(mark))
                    tessellator.addHighlightOnlyParts(member.graphics(), member.context(), member.without());
            }
        }
        return upload(tessellator);
    }

    Highlight& highlightOf(HighlightKind kind) { return m_highlights[std::size_t(kind)]; }

    bool isMostlySelected() const
    {
        return 2 * m_batches.marked(Mark::Selected).size() > m_view.scene().entries().size() &&
               !m_batches.hasModeMarks();
    }

    /// Whether a change of the model may be drawn over the images where it shows, rather than all of them anew.
    /// A crop draws within a scissor of its own; shadows and the hidden chunks follow from the whole model.
    bool canRepaintPart() const
    {
        return !m_view.camera().crop && !m_conditions.occlusionCulling && !m_conditions.sunlight.castsShadows;
    }

    /// Draws the scene again only where `damage` shows, and the selection over it where it is up to date. Nothing
    /// else of the model is drawn than the chunks that reach there, so this costs what changed.
    void repaintDamage(const GScene& scene, const Outline& damage, bool keepsSelection, bool bothAtOnce)
    {
        const std::optional<QRect> pixels = m_painter.pixelsOf(damage);
        if (!pixels) {
            bothAtOnce ? paintBothCoatsAtOnce(scene) : paintSceneCoat(scene);
            return;
        }
        if (pixels->isEmpty())
            return;
        m_repaintedPixels += std::size_t(pixels->width()) * std::size_t(pixels->height());
        m_painter.setRegion(*pixels);
        if (bothAtOnce) {
            paintScene(scene, sized(m_selectionImage), true);
            highlightSelection({Layer::Glass});
            m_sceneImageWasSkipped = true;
        } else {
            paintScene(scene, sized(m_sceneImage), false);
            if (keepsSelection) {
                copy(*m_sceneImage, sized(m_selectionImage).handle());
                highlightSelection(fillLayers);
            } else {
                m_selectionIsStale = true;
            }
        }
        m_painter.setRegion(std::nullopt);
    }

    void paintSceneCoat(const GScene& scene)
    {
        paintScene(scene, sized(m_sceneImage), false);
        m_sceneIsStale = m_sceneImageWasSkipped = false;
        m_selectionIsStale = true;
    }

    /// Saves drawing nearly every face twice while the camera moves. The bare scene follows when the selection changes.
    void paintBothCoatsAtOnce(const GScene& scene)
    {
        paintScene(scene, sized(m_selectionImage), true);
        highlightSelection({Layer::Glass});
        m_sceneIsStale = m_selectionIsStale = false;
        m_sceneImageWasSkipped = true;
    }

    void paintScene(const GScene& scene, QOpenGLFramebufferObject& image, bool tintSelectedFaces)
    {
        ++m_sceneCoats;
        DrawAnalytics::countSceneCoat();
        prepareSun();
        m_gl.glBindFramebuffer(GL_FRAMEBUFFER, image.handle());
        m_painter.clear(m_view.camera().crop ? GScene::Backdrop() : backdropOf(scene));
        for (int piece = 0; piece < m_painter.cropPieceCount(); ++piece) {
            const BatchPainter::CropScope crop(m_painter, piece);
            if (m_view.camera().crop)
                m_painter.clear(backdropOf(scene));
            takeOcclusionResults();
            if (tintSelectedFaces)
                paintModelWithSelectedFaces();
            else
                paintStratum(Stratum::Model, backdropOf(scene).bottom);
            testOcclusion();
            paintStratum(Stratum::Annotation, backdropOf(scene).bottom);
        }
        m_painter.drawCropBorder();
    }

    /// Draws what the sun sees of the faces into the shadow map, and has the faces lit by the sun. The map stays while
    /// the sun and the faces do, so that a camera that moves over a still model draws only the picture.
    void prepareSun()
    {
        const GScene::Sunlight& sun = m_conditions.sunlight;
        const Outline casters = shadowCasterBounds();
        if (!sun.castsShadows || casters.isEmpty()) {
            m_painter.setSunShading(std::nullopt);
            return;
        }
        const glm::dmat4 toLight = sunView(casters, sun.towardsSun);
        const int side = shadowMapSideFor(m_conditions.size);
        const ShadowMapKey key{toLight, side};
        if (std::exchange(m_shadowsAreStale, false) || key != m_shadowMapKey) {
            m_shadowMapKey = key;
            drawShadowMap(toLight, side);
            m_painter.begin(m_view, m_depthContents, m_conditions.pixelRatio);
        }
        m_painter.setSunShading(SunShading{.shadowMap = m_shadowMap,
                                           .toLight = toLight,
                                           .towardsSun = sun.towardsSun,
                                           .sunlight = sun.sunlight,
                                           .shadow = sun.shadow});
    }

    /// The faces of the model: the annotation casts no shadow.
    Outline shadowCasterBounds() const
    {
        Outline bounds;
        for (const auto& chunk : m_batches.chunks()) {
            if (chunk->stratum == Stratum::Model && chunk->count(Layer::Faces) > 0)
                bounds.add(chunk->outline);
        }
        return bounds;
    }

    void drawShadowMap(const glm::dmat4& toLight, int side)
    {
        m_gl.glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer(side));
        m_painter.beginShadowPass(toLight, side);
        for (const auto& chunk : m_batches.chunks()) {
            const std::uint32_t faces = chunk->count(Layer::Faces);
            if (chunk->stratum != Stratum::Model || faces == 0)
                continue;
            const GpuBatch::Run all[] = {{0, faces}};
            m_painter.drawShadowCasters(m_batches.batchOf(*chunk, Layer::Faces), chunk->origin, all);
        }
        m_painter.end();
    }

    /// A parallel view from the sun that just takes in `bounds` across, with the depths of the sphere about them.
    static glm::dmat4 sunView(const Outline& bounds, const XYZ& towardsSun)
    {
        const XYZ middle = (bounds.min + bounds.max) / 2;
        const double reach = std::max((bounds.max - bounds.min).length() / 2, 1.0);
        const XYZ eye = middle + towardsSun * (2 * reach);
        const XYZ up = std::abs(towardsSun.z) > 0.99 ? XYZ::basisY() : XYZ::basisZ();
        const glm::dmat4 look = glm::lookAt(glm::dvec3(eye.x, eye.y, eye.z), glm::dvec3(middle.x, middle.y, middle.z),
                                            glm::dvec3(up.x, up.y, up.z));
        glm::dvec2 low(std::numeric_limits<double>::max()), high(std::numeric_limits<double>::lowest());
        for (int i = 0; i < Outline::cornerCount; ++i) {
            const XYZ corner = bounds.corner(i);
            const glm::dvec4 seen = look * glm::dvec4(corner.x, corner.y, corner.z, 1);
            low = glm::min(low, glm::dvec2(seen));
            high = glm::max(high, glm::dvec2(seen));
        }
        // Room about the edges, so that the filtered lookups at them stay within the map, and a wall that the sun sees
        // edge on still spans some of it.
        const glm::dvec2 room(2 * reach / smallestShadowMapSide);
        low -= room;
        high += room;
        return glm::ortho(low.x, high.x, low.y, high.y, reach * 0.5, reach * 3.5) * look;
    }

    /// The frame buffer of a shadow map of `side` texels, made or resized as needed.
    unsigned shadowFramebuffer(int side)
    {
        if (m_shadowFramebuffer && side == m_shadowMapSide)
            return m_shadowFramebuffer;
        if (!m_shadowMap)
            m_gl.glGenTextures(1, &m_shadowMap);
        m_gl.glBindTexture(GL_TEXTURE_2D, m_shadowMap);
        m_gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, side, side, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        m_shadowMapSide = side;
        if (m_shadowFramebuffer)
            return m_shadowFramebuffer;
        for (const auto& [name, value] : {std::pair{GL_TEXTURE_MIN_FILTER, GL_LINEAR},
                                          {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
                                          {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
                                          {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE},
                                          {GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE},
                                          {GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL}})
            m_gl.glTexParameteri(GL_TEXTURE_2D, GLenum(name), GLint(value));
        m_gl.glGenFramebuffers(1, &m_shadowFramebuffer);
        m_gl.glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
        m_gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowMap, 0);
        m_gl.glDrawBuffer(GL_NONE);
        m_gl.glReadBuffer(GL_NONE);
        return m_shadowFramebuffer;
    }

    /// The chunks of the model whose bounds the last scene coat found wholly hidden, while culling is on.
    void takeOcclusionResults()
    {
        m_hiddenChunks.clear();
        HashSet<const SceneChunk*> present;
        for (const auto& chunk : m_batches.chunks())
            present.insert(chunk.get());
        std::erase_if(m_occlusion, [&](auto& entry) {
            if (present.contains(entry.first))
                return false;
            m_gl.glDeleteQueries(1, &entry.second.query);
            return true;
        });
        if (!m_conditions.occlusionCulling)
            return;
        for (auto& [chunk, test] : m_occlusion) {
            if (!test.issued)
                continue;
            GLuint samples = 1;
            m_gl.glGetQueryObjectuiv(test.query, GL_QUERY_RESULT, &samples);
            test.issued = false;
            if (samples == 0)
                m_hiddenChunks.insert(chunk);
        }
        DrawAnalytics::countHiddenChunks(int(m_hiddenChunks.size()));
    }

    /// Asks the device whether any of each chunk's bounds is in sight of what the model drew.
    void testOcclusion()
    {
        if (!m_conditions.occlusionCulling)
            return;
        m_painter.use(Layer::Faces, {.depthTested = true, .clipped = false});
        m_gl.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        m_gl.glDepthMask(GL_FALSE);
        for (const auto& chunk : m_batches.chunks()) {
            if (chunk->stratum != Stratum::Model || chunk->members.empty() || !m_painter.sees(chunk->outline))
                continue;
            OcclusionTest& test = m_occlusion[chunk.get()];
            if (test.query == 0)
                m_gl.glGenQueries(1, &test.query);
            if (!test.box || test.outline != chunk->outline || test.origin != chunk->origin) {
                test.box = boundsBox(occlusionTestBounds(chunk->outline), chunk->origin);
                test.outline = chunk->outline;
                test.origin = chunk->origin;
            }
            const GpuBatch::Run all[] = {{0, boxIndexCount}};
            m_gl.glBeginQuery(GL_ANY_SAMPLES_PASSED, test.query);
            m_painter.draw(*test.box, chunk->origin, all);
            m_gl.glEndQuery(GL_ANY_SAMPLES_PASSED);
            test.issued = true;
        }
        m_gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        m_gl.glDepthMask(GL_TRUE);
    }

    /// A little larger than the chunk, so that the faces of the box lie in front of the chunk's outermost faces: the
    /// box of a chunk whose faces are its bounds would otherwise be hidden by those faces themselves.
    static Outline occlusionTestBounds(const Outline& outline)
    {
        constexpr double relativeMargin = 0.01;
        constexpr double leastMargin = 0.01;
        return outline.grown(std::max(outline.diagonal() * relativeMargin, leastMargin));
    }

    Owner<GpuBatch> boundsBox(const Outline& outline, const XYZ& origin)
    {
        Primitives box;
        for (int corner = 0; corner < 8; ++corner) {
            const XYZ point{corner & 1 ? outline.max.x : outline.min.x, corner & 2 ? outline.max.y : outline.min.y,
                            corner & 4 ? outline.max.z : outline.min.z};
            const XYZ local = point - origin;
            box.faceVertices.push_back({glm::vec3(local.x, local.y, local.z), Color{}, {0, 0, 0, 0}});
        }
        constexpr std::uint32_t sides[] = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                           2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
        box.faceIndices.assign(std::begin(sides), std::end(sides));
        return std::make_unique<GpuBatch>(m_gl, box);
    }

    void paintStratum(Stratum stratum, Color backdrop)
    {
        backdrop.alpha = faintness;
        Look overriddenFill = m_overriddenInk;
        overriddenFill.tint.alpha /= 4;

        const ChunkPass faint = pass(stratum, {.with = {Mark::Faint}});
        const ChunkPass ordinary = pass(stratum, {.without = {Mark::Faint, Mark::Overridden}});
        const ChunkPass overridden = pass(stratum, {.with = {Mark::Overridden}, .without = {Mark::Faint}});
        for (const Layer layer : allLayers) {
            faint.draw({layer}, {.tint = backdrop});
            ordinary.draw({layer}, {});
            overridden.draw({layer}, layer <= Layer::Glass ? overriddenFill : m_overriddenInk);
        }
    }

    /// An opaque face takes in one go the colour that the highlight would blend over it.
    void paintModelWithSelectedFaces()
    {
        const Look& fill = highlightStyles[std::size_t(HighlightKind::Selection)].fill;
        Color tint = fill.tint;
        tint.alpha = std::uint8_t(tint.alpha * fill.opacity);
        pass(Stratum::Model, {.without = {Mark::Selected}}).draw({Layer::Faces}, {});
        pass(Stratum::Model, {.with = {Mark::Selected}}).draw({Layer::Faces}, {.tint = tint});

        const ChunkPass all = pass(Stratum::Model, {});
        all.draw({Layer::Glass}, {});
        all.draw(inkLayers, {});
    }

    void paintSelectionCoat()
    {
        copy(*m_sceneImage, sized(m_selectionImage).handle());
        highlightSelection(fillLayers);
    }

    void highlightSelection(std::initializer_list<Layer> modelFills)
    {
        ++m_selectionCoats;
        for (int piece = 0; piece < m_painter.cropPieceCount(); ++piece) {
            const BatchPainter::CropScope crop(m_painter, piece);
            highlightElements(HighlightKind::Selection, Stratum::Model, modelFills);
            highlightElements(HighlightKind::Selection, Stratum::Annotation);
            highlightParts(HighlightKind::Selection);
        }
    }

    void paintOverlay(const GScene& scene)
    {
        for (int piece = 0; piece < m_painter.cropPieceCount(); ++piece) {
            const BatchPainter::CropScope crop(m_painter, piece);
            highlightElements(HighlightKind::Preselection, Stratum::Model);
            highlightElements(HighlightKind::Preselection, Stratum::Annotation);
        }
        // Nothing hides the rest, so it may have a depth range of its own.
        m_painter.begin(m_view, Outline(scene.looseBounds()).add(m_temporaryOutline), m_conditions.pixelRatio);
        pass(Stratum::Controls, {}).draw(allLayers, {});
        highlightElements(HighlightKind::Preselection, Stratum::Controls);
        highlightParts(HighlightKind::Preselection);
        draw(m_temporary, allLayers, {.depthTested = false, .clipped = false});
    }

    /// The lines of a highlight; a thin pre-highlight draws them one pixel wide.
    static Look inkOf(HighlightKind kind)
    {
        Look ink = highlightStyles[std::size_t(kind)].ink;
        if (kind == HighlightKind::Preselection && Drawer::debug_getThinPrehighlighting()) {
            ink.minLineWidth = 0;
            ink.hairlines = true;
        }
        return ink;
    }

    void highlightElements(HighlightKind kind, Stratum stratum, std::initializer_list<Layer> fills = fillLayers)
    {
        const HighlightStyle& style = highlightStyles[std::size_t(kind)];
        const ChunkPass elements = pass(stratum, {.with = {style.mark}});
        elements.draw(fills, style.fill);
        if (stratum == Stratum::Model && !elements.isCrowded())
            elements.draw({Layer::Edges, Layer::Curves},
                          {.tint = style.ink.tint, .opacity = style.hiddenInkOpacity, .depthTested = false});
        const Look ink = inkOf(kind);
        if (ink.hairlines && !elements.isEmpty())
            DrawAnalytics::countThinHighlight();
        elements.draw(inkLayers, ink);
    }

    void highlightParts(HighlightKind kind)
    {
        const HighlightStyle& style = highlightStyles[std::size_t(kind)];
        for (auto [layers, look] : {std::pair{fillLayers, style.fill}, std::pair{inkLayers, inkOf(kind)}}) {
            look.depthTested = look.clipped = false;
            draw(highlightOf(kind).parts, layers, look);
        }
    }

    ChunkPass pass(Stratum stratum, const ChunkPass::Filter& filter)
    {
        const bool culled = stratum == Stratum::Model && m_conditions.occlusionCulling;
        return {m_painter, m_view, m_batches, stratum, filter, culled ? &m_hiddenChunks : nullptr};
    }

    LooseBatch upload(const Tessellator& tessellator)
    {
        return {std::make_unique<GpuBatch>(m_gl, tessellator.primitives()), tessellator.counts(), tessellator.origin()};
    }

    void draw(const LooseBatch& loose, std::initializer_list<Layer> layers, const Look& look)
    {
        for (const Layer layer : layers) {
            if (loose.counts[layer] == 0)
                continue;
            const GpuBatch::Run all[] = {{0, loose.counts[layer]}};
            m_painter.use(layer, look);
            m_painter.draw(*loose.batch, loose.origin, all);
        }
    }

    QOpenGLFramebufferObject& sized(Owner<QOpenGLFramebufferObject>& image) const
    {
        if (!image || image->size() != m_conditions.size)
            image = std::make_unique<QOpenGLFramebufferObject>(m_conditions.size,
                                                               QOpenGLFramebufferObject::CombinedDepthStencil);
        return *image;
    }

    /// Leaves `target` bound.
    void copy(const QOpenGLFramebufferObject& image, unsigned target,
              const std::optional<ScreenRectangle>& inset = std::nullopt)
    {
        int left = 0, bottom = 0, right = image.width(), top = image.height();
        if (inset) {
            // The device counts rows from the bottom.
            const double ratio = m_conditions.pixelRatio;
            left = std::clamp(int(std::floor(inset->left * ratio)), 0, image.width());
            right = std::clamp(int(std::ceil(inset->right * ratio)), left, image.width());
            bottom = std::clamp(image.height() - int(std::ceil(inset->bottom * ratio)), 0, image.height());
            top = std::clamp(image.height() - int(std::floor(inset->top * ratio)), bottom, image.height());
        }
        m_gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, image.handle());
        m_gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        m_gl.glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top,
                               GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
        m_gl.glBindFramebuffer(GL_FRAMEBUFFER, target);
    }

    Gl m_gl;
    const GView& m_view;
    BatchPainter m_painter;
    SceneBatches m_batches;

    Look m_overriddenInk;
    std::array<Highlight, 2> m_highlights;
    Arr<GRepPtr> m_temporaryGraphics;
    LooseBatch m_temporary;
    Outline m_temporaryOutline;

    SceneConditions m_conditions;
    std::optional<ScreenRectangle> m_inset;
    /// What the depths in the images are relative to.
    Outline m_depthContents;
    Owner<QOpenGLFramebufferObject> m_sceneImage, m_selectionImage;
    unsigned m_shadowFramebuffer = 0;
    unsigned m_shadowMap = 0;
    int m_shadowMapSide = 0;
    ShadowMapKey m_shadowMapKey;
    bool m_shadowsAreStale = true;
    bool m_sceneIsStale = true;
    bool m_sceneImageWasSkipped = false;
    bool m_selectionIsStale = true;
    /// What has changed in the model since the scene was last drawn, when that need not draw it all.
    std::optional<Outline> m_damage;
    std::size_t m_repaintedPixels = 0;
    std::size_t m_sceneCoats = 0;
    std::size_t m_selectionCoats = 0;
    HashMap<const SceneChunk*, OcclusionTest> m_occlusion;
    HashSet<const SceneChunk*> m_hiddenChunks;
};

QSurfaceFormat SceneRenderer::surfaceFormat()
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    return format;
}

SceneRenderer::SceneRenderer(const GView& view) : m_impl(std::make_unique<Impl>(view)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::setHighlight(HighlightKind kind, std::span<const Pick> picks)
{
    m_impl->setHighlight(kind, picks);
}

void SceneRenderer::setEditModeAppearance(const EditModeAppearance& appearance)
{
    m_impl->setEditModeAppearance(appearance);
}

void SceneRenderer::setTemporaryGraphics(const Arr<GRepPtr>& graphics)
{
    m_impl->setTemporaryGraphics(graphics);
}

void SceneRenderer::paint(unsigned framebuffer, double pixelRatio)
{
    m_impl->paint(framebuffer, pixelRatio);
}

void SceneRenderer::setInset(std::optional<ScreenRectangle> inset)
{
    m_impl->setInset(inset);
}

SceneRenderer::Statistics SceneRenderer::statistics() const
{
    return m_impl->statistics();
}

void SceneRenderer::redrawEverything()
{
    m_impl->redrawEverything();
}

} // namespace tlv
