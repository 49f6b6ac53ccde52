/*
 * Draws layers of batches through OpenGL and keeps the device state that this needs. For a view
 * the order is begin, then use for a layer and look, then draw for each batch, and at last end;
 * begin fixes the matrix and clip planes, and use picks and fills the shader program that draw
 * relies on. The shadow pass runs the same way through beginShadowPass and drawShadowCasters,
 * sharing the current program and layer with the normal drawing. Crops and regions both work
 * through the one scissor box, and a CropScope puts the region's box back when it ends.
 */
#include "BatchPainter.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Files/AutoName.h"
#include "DrawKernel/View/Drawer.h"
#include "DrawKernel/View/GView.h"
#include "ShellMFC/Qt/QtText.h"

#include <QFile>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace tlv {

namespace {

// Planes beyond this number are ignored by use; it is also the size of the array that draw sends
// to the shader.
constexpr int maxClipPlanes = 6;
constexpr std::size_t mostQueuedVertices = 125'000;
constexpr float widestLine = 32;
constexpr Color cropBorderColor = Color::rgb(0x5c6570);
/// The atlas of glyphs takes the first.
constexpr int shadowMapUnit = 1;

// Towards the lights, in view coordinates.
constexpr XYZ keyLight{-0.42, 0.66, 0.62};
constexpr XYZ fillLight{0.8, -0.1, 0.59};

// A file that cannot be read gives an empty source; the error is left for buildProgram to meet
// when it compiles and links.
QByteArray shaderSource(const QString& name)
{
    QFile file(toQString(AutoName::resourceDirectory().asAString()) + "/shaders/" + name);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

Owner<QOpenGLShaderProgram> buildProgram(const QStringList& stages, const char* definitions = "")
{
    auto program = std::make_unique<QOpenGLShaderProgram>();
    const QByteArray common = shaderSource("common.glsl");
    bool built = true;
    for (const QString& stage : stages) {
        const auto type = stage.endsWith(".vert")   ? QOpenGLShader::Vertex
                          : stage.endsWith(".geom") ? QOpenGLShader::Geometry
                                                    : QOpenGLShader::Fragment;
        // After a failure the remaining stages are skipped, so the log still tells of the stage
        // that failed. The definitions stand before the stage's own source, so that they hold
        // throughout it.
        built = built && program->addShaderFromSourceCode(type, common + definitions + shaderSource(stage));
    }
    if (!built || !program->link())
        throw InvalidOperationException(FunctionId(),
                                        toAString("Cannot build the shader " + stages.front() + ": " + program->log()));
    return program;
}

QVector3D toVector(const XYZ& v)
{
    return {float(v.x), float(v.y), float(v.z)};
}

QVector4D toVector(const Color& color)
{
    // Brings channels of 0 to 255 to the 0 to 1 that shaders expect: 51 becomes 0.2.
    return QVector4D(color.red, color.green, color.blue, color.alpha) / 255;
}

void setEnabled(Gl& gl, GLenum capability, bool enabled)
{
    enabled ? gl.glEnable(capability) : gl.glDisable(capability);
}

} // namespace

// Needs a current context. The device objects are generated after the builds that may throw,
// because the destructor does not run for a constructor that throws.
BatchPainter::BatchPainter(Gl& gl)
    : m_gl(gl),
      m_lines(buildProgram({"line.vert", "line.geom", "line.frag"})),
      m_hairlines({"hairline.vert", "flat.frag"}),
      m_glyphs({"glyph.vert", "glyph.frag"}),
      m_markers({"marker.vert", "marker.geom", "marker.frag"}),
      m_backdrop({"backdrop.vert", "backdrop.frag"}),
      m_shadowCasters({"shadow.vert", "shadow.frag"})
{
    faceProgram(false, false);
    m_gl.glGenTextures(1, &m_atlasTexture);
    // The core profile refuses to draw without a bound vertex array, even when the shader reads no
    // attributes, as for the backdrop.
    m_gl.glGenVertexArrays(1, &m_emptyArray);
}

BatchPainter::LazyProgram::LazyProgram(QStringList stages) : m_stages(std::move(stages)) {}

BatchPainter::LazyProgram::~LazyProgram() = default;

QOpenGLShaderProgram& BatchPainter::LazyProgram::get()
{
    if (!m_program)
        m_program = buildProgram(m_stages);
    return *m_program;
}

QOpenGLShaderProgram& BatchPainter::faceProgram(bool clipped, bool sunlit)
{
    Owner<QOpenGLShaderProgram>& program = m_faces[clipped][sunlit];
    if (!program) {
        const std::string definitions =
            std::string(clipped ? "#define CLIPPED\n" : "") + (sunlit ? "#define SUNLIT\n" : "");
        program = buildProgram({"face.vert", "face.frag"}, definitions.c_str());
    }
    return *program;
}

BatchPainter::~BatchPainter()
{
    // OpenGL ignores a null fence here, so it does not matter if none was ever placed.
    m_gl.glDeleteSync(m_fence);
    m_gl.glDeleteTextures(1, &m_atlasTexture);
    m_gl.glDeleteVertexArrays(1, &m_emptyArray);
}

// Keeps a pointer to the view, which must therefore live until the drawing is over. The clip
// planes and the matrix are copies, so a later change of camera needs another begin.
void BatchPainter::begin(const GView& view, const Outline& contents, double pixelRatio)
{
    m_view = &view;
    m_clipPlanes = view.sharedScene()->clipPlanes();
    m_pixelRatio = float(pixelRatio);
    m_toClip = glm::make_mat4(view.projectionMatrix(contents).data()) * glm::make_mat4(view.viewMatrix().data());

    m_gl.glViewport(0, 0, qRound(view.width() * pixelRatio), qRound(view.height() * pixelRatio));
    // Equal depths pass, so that geometry drawn again in the same place is not rejected.
    m_gl.glDepthFunc(GL_LEQUAL);
    // Blending mixes the colours but leaves the alpha already in the framebuffer, so glass does
    // not make the picture itself see-through.
    m_gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void BatchPainter::end()
{
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL})
        m_gl.glDisable(capability);
    enableClipPlanes(0);
    m_gl.glDepthMask(GL_TRUE);
    m_gl.glBindVertexArray(0);
    m_gl.glUseProgram(0);
}

void BatchPainter::clear(const GScene::Backdrop& backdrop)
{
    // Clearing obeys the depth mask, which use turns off for everything but opaque faces; end
    // turns it on again. It leaves the scissor alone, so a region also bounds the clear.
    end();
    const QVector4D top = toVector(backdrop.top);
    m_gl.glClearColor(top.x(), top.y(), top.z(), 1);
    m_gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (backdrop.top == backdrop.bottom)
        return;
    QOpenGLShaderProgram& program = m_backdrop.get();
    program.bind();
    program.setUniformValue("top", top.toVector3D());
    program.setUniformValue("bottom", toVector(backdrop.bottom).toVector3D());
    m_gl.glBindVertexArray(m_emptyArray);
    // Three vertices without attributes: the shader has to place them by their number. The depth
    // test is off after end, so the backdrop writes no depth and hides nothing.
    m_gl.glDrawArrays(GL_TRIANGLES, 0, 3);
}

int BatchPainter::cropPieceCount() const
{
    return std::max(1, int(m_view->camera().cropPieces.size()));
}

/// The whole crop without a piece, or a piece where it is drawn.
std::optional<QRect> BatchPainter::cropRect(int piece) const
{
    const Camera& camera = m_view->camera();
    if (!camera.crop)
        return {};
    // An index outside the pieces, such as the default of -1, stands for the whole crop.
    if (piece < 0 || std::size_t(piece) >= camera.cropPieces.size())
        return deviceRect(*camera.crop);
    const CropPiece& shown = camera.cropPieces[std::size_t(piece)];
    const XYZ offset{shown.offset.u, shown.offset.v, 0};
    return deviceRect({shown.bounds.min + offset, shown.bounds.max + offset});
}

QRect BatchPainter::deviceRect(const Outline& inFrame) const
{
    const auto toDevice = [this](const XYZ& corner) {
        // Sides beyond the window stay just beyond it.
        constexpr double slack = 2;
        // The height is subtracted from because the scissor box counts upwards: in a window 600
        // high at a pixel ratio of 2, a page y of 100 becomes 1000. An x of 5000 in a window 800
        // wide is held at 802 and becomes 1604, so that a border there falls outside the picture.
        const XYZ page = m_view->localToPage(m_view->getTrf().transformPoint(corner.withZ(0)));
        return QPoint(qRound(std::clamp(page.x, -slack, m_view->width() + slack) * m_pixelRatio),
                      qRound(std::clamp(m_view->height() - page.y, -slack, m_view->height() + slack) * m_pixelRatio));
    };
    const QPoint low = toDevice(inFrame.min), size = toDevice(inFrame.max) - low;
    // A negative size would make glScissor fail, so a crop turned inside out becomes an empty one.
    return QRect(low, QSize(size.x(), size.y()).expandedTo({0, 0}));
}

// Saves the matrix before it is moved for the piece, so that the destructor can restore it and the
// next piece starts from the unmoved one.
BatchPainter::CropScope::CropScope(BatchPainter& painter, int piece) : m_painter(painter), m_toClip(painter.m_toClip)
{
    const Camera& camera = painter.m_view->camera();
    const bool inPieces = !camera.cropPieces.empty();
    if (const std::optional<QRect> crop = painter.cropRect(inPieces ? piece : -1)) {
        painter.m_gl.glEnable(GL_SCISSOR_TEST);
        painter.m_gl.glScissor(crop->x(), crop->y(), crop->width(), crop->height());
    } else {
        painter.setRegion(painter.m_region);
    }
    if (inPieces && piece >= 0 && std::size_t(piece) < camera.cropPieces.size()) {
        const UV offset = camera.cropPieces[std::size_t(piece)].offset;
        // The offset is given in the view's frame, so it is turned into model directions first;
        // the translation then applies to the model before the projection does.
        const XYZ by = painter.m_view->getTrf().transformVector({offset.u, offset.v, 0});
        painter.m_toClip = glm::translate(m_toClip, glm::dvec3(by.x, by.y, by.z));
    }
}

BatchPainter::CropScope::~CropScope()
{
    m_painter.m_toClip = m_toClip;
    m_painter.setRegion(m_painter.m_region);
}

void BatchPainter::setRegion(std::optional<QRect> region)
{
    m_region = region;
    setEnabled(m_gl, GL_SCISSOR_TEST, m_region.has_value());
    if (m_region)
        m_gl.glScissor(m_region->x(), m_region->y(), m_region->width(), m_region->height());
}

bool BatchPainter::reaches(const Outline& outline) const
{
    if (!m_region)
        return true;
    // No answer means that the extent is unknown, which has to count as touching the region.
    const std::optional<QRect> pixels = pixelsOf(outline);
    return !pixels || pixels->intersects(*m_region);
}

std::optional<QRect> BatchPainter::pixelsOf(const Outline& outline) const
{
    // Half the widest line, and a pixel of smoothing about it.
    const double reach = widestLine / 2 * m_pixelRatio + 2;
    // Rounded just as begin rounds the viewport, so that both speak of the same pixels.
    const double width = qRound(m_view->width() * m_pixelRatio), height = qRound(m_view->height() * m_pixelRatio);
    glm::dvec2 low(std::numeric_limits<double>::max()), high(std::numeric_limits<double>::lowest());
    for (int i = 0; i < Outline::cornerCount; ++i) {
        const XYZ corner = outline.corner(i);
        const glm::dvec4 clip = m_toClip * glm::dvec4(corner.x, corner.y, corner.z, 1);
        // At or behind the eye the division below would fail or mirror the corner, and the box
        // would mean nothing.
        if (clip.w <= 0)
            return std::nullopt;
        // From -1 to 1 onto the pixels: 0.5 in a window 800 wide gives 600.
        const glm::dvec2 device((clip.x / clip.w + 1) / 2 * width, (clip.y / clip.w + 1) / 2 * height);
        low = glm::min(low, device);
        high = glm::max(high, device);
    }
    low = glm::max(low - reach, glm::dvec2(0));
    high = glm::min(high + reach, glm::dvec2(width, height));
    // Wholly outside the window: an empty rectangle, which meets no region, unlike the missing one
    // above.
    if (low.x >= high.x || low.y >= high.y)
        return QRect();
    const QPoint from(int(std::floor(low.x)), int(std::floor(low.y)));
    // QRect includes both of its corner points, hence the 1 taken off: 10.3 to 20.6 gives pixels
    // 10 to 20, eleven in all.
    return QRect(from, QPoint(int(std::ceil(high.x)) - 1, int(std::ceil(high.y)) - 1));
}

void BatchPainter::drawCropBorder()
{
    const bool inPieces = !m_view->camera().cropPieces.empty();
    for (int piece = 0; piece < cropPieceCount(); ++piece) {
        const std::optional<QRect> crop = cropRect(inPieces ? piece : -1);
        // No crop for one piece means that the camera has none at all.
        if (!crop)
            return;
        // Turns the scissor test on for the clears below and gives the region its box back after
        // each piece.
        const CropScope scope(*this, piece);
        const QVector4D ink = toVector(cropBorderColor);
        m_gl.glClearColor(ink.x(), ink.y(), ink.z(), 1);
        // Each side is a strip one device pixel thick, filled by a clear and so needing no shader.
        // A crop at (10, 20) of 100 by 50 has its first side from (10, 20) to (109, 20).
        for (const QRect& side :
             {QRect(crop->topLeft(), crop->topRight()), QRect(crop->bottomLeft(), crop->bottomRight()),
              QRect(crop->topLeft(), crop->bottomLeft()), QRect(crop->topRight(), crop->bottomRight())}) {
            m_gl.glScissor(side.x(), side.y(), side.width(), side.height());
            m_gl.glClear(GL_COLOR_BUFFER_BIT);
        }
    }
}

// Needs begin first, and setSunShading before it too, because the sun decides which face program
// is taken. May throw when a program is built here for the first time.
void BatchPainter::use(Layer layer, const Look& look)
{
    m_layer = layer;
    m_clipPlaneCount = look.clipped ? std::min(int(m_clipPlanes.size()), maxClipPlanes) : 0;
    const bool isFaces = layer == Layer::Faces || layer == Layer::Glass;
    const bool isLines = layer == Layer::Edges || layer == Layer::Curves;
    m_program = isFaces                  ? &faceProgram(m_clipPlaneCount > 0, m_sun.has_value())
                : isLines                ? (look.hairlines ? &m_hairlines.get() : m_lines.get())
                : layer == Layer::Glyphs ? &m_glyphs.get()
                                         : &m_markers.get();
    // Glyphs must be in the atlas before this call to be part of the upload.
    if (layer == Layer::Glyphs)
        uploadAtlas();

    // Whatever is not opaque is blended and writes no depth, so a face at an opacity of 0.5 hides
    // nothing drawn later.
    const bool isOpaque = layer == Layer::Faces && look.opacity == 1;
    setEnabled(m_gl, GL_DEPTH_TEST, look.depthTested && layer != Layer::Markers);
    setEnabled(m_gl, GL_BLEND, !isOpaque);
    m_gl.glDepthMask(isOpaque);
    // A clip plane lays the insides of solids open.
    setEnabled(m_gl, GL_CULL_FACE, layer == Layer::Faces && look.depthTested && m_clipPlaneCount == 0);
    // Faces step back, so that the whole width of the lines that lie on them shows.
    setEnabled(m_gl, GL_POLYGON_OFFSET_FILL, isFaces);
    // The first factor grows with the slope of the face per device pixel. A line covers more of
    // those at a higher pixel ratio, so the step back has to grow along with it.
    m_gl.glPolygonOffset(1.15f * m_pixelRatio, 8);
    // Wide lines are clipped before they are widened, and markers not at all.
    enableClipPlanes(m_program == m_lines.get() || layer == Layer::Markers ? 0 : m_clipPlaneCount);

    // Thin lines cap the width at one pixel unless the look demands more: a minimum of 0 gives the
    // range 0 to 1, a minimum of 3 gives 3 to 3.
    const float maxLineWidth = Drawer::getThinLines() ? std::max(look.minLineWidth, 1.f) : widestLine;
    m_program->bind();
    m_program->setUniformValue(
        "viewport", QVector2D(qRound(m_view->width() * m_pixelRatio), qRound(m_view->height() * m_pixelRatio)));
    m_program->setUniformValue("pixelRatio", m_pixelRatio);
    m_program->setUniformValue("clipPlaneCount", m_clipPlaneCount);
    m_program->setUniformValue("tint", toVector(look.tint));
    m_program->setUniformValue("opacity", look.opacity);
    // The lights are fixed to the viewer, so their directions are turned into model coordinates
    // anew for the current camera.
    m_program->setUniformValue("keyLight", toVector(m_view->getTrf().transformVector(keyLight)));
    m_program->setUniformValue("fillLight", toVector(m_view->getTrf().transformVector(fillLight)));
    m_program->setUniformValue("pixelsPerFoot", float(1 / m_view->pixelSize()));
    m_program->setUniformValue("widthRange", look.minLineWidth, maxLineWidth);
    m_program->setUniformValue("fieldRange", GlyphAtlas::fieldRange);
    if (isFaces)
        useSun();
}

void BatchPainter::useSun()
{
    if (!m_sun)
        return;
    m_program->setUniformValue("shadowMap", shadowMapUnit);
    m_program->setUniformValue("towardsSun", toVector(m_sun->towardsSun));
    m_program->setUniformValue("sunlight", m_sun->sunlight);
    m_program->setUniformValue("shadowIntensity", m_sun->shadow);
    m_gl.glActiveTexture(GL_TEXTURE0 + shadowMapUnit);
    m_gl.glBindTexture(GL_TEXTURE_2D, m_sun->shadowMap);
    // Back to the first unit, so that a later bind of another texture does not push out the shadow
    // map.
    m_gl.glActiveTexture(GL_TEXTURE0);
}

// Replaces the viewport, program and layer, so begin and use have to be called again before the
// view itself is drawn.
void BatchPainter::beginShadowPass(const glm::dmat4& toLight, int side)
{
    m_toLight = toLight;
    m_gl.glViewport(0, 0, side, side);
    m_gl.glClear(GL_DEPTH_BUFFER_BIT);
    m_gl.glEnable(GL_DEPTH_TEST);
    m_gl.glDepthFunc(GL_LEQUAL);
    m_gl.glDepthMask(GL_TRUE);
    m_gl.glDisable(GL_BLEND);
    m_gl.glDisable(GL_CULL_FACE);
    // The depths step away from the sun, so that a lit face does not shade itself.
    m_gl.glEnable(GL_POLYGON_OFFSET_FILL);
    m_gl.glPolygonOffset(2, 4);
    enableClipPlanes(0);
    m_layer = Layer::Faces;
    m_program = &m_shadowCasters.get();
    m_program->bind();
}

void BatchPainter::drawShadowCasters(const GpuBatch& batch, const XYZ& origin, std::span<const GpuBatch::Run> runs)
{
    const glm::mat4 toClip(glm::translate(m_toLight, glm::dvec3(origin.x, origin.y, origin.z)));
    m_gl.glUniformMatrix4fv(m_program->uniformLocation("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
    batch.draw(Layer::Faces, runs);
}

void BatchPainter::draw(const GpuBatch& batch, const XYZ& origin, std::span<const GpuBatch::Run> runs)
{
    // Vertices are relative to their batch's origin. The origin joins the matrix in doubles and
    // the result is narrowed afterwards, so that large coordinates cancel against the camera
    // first; a float near 100,000 moves in steps of about 0.008.
    const glm::mat4 toClip(glm::translate(m_toClip, glm::dvec3(origin.x, origin.y, origin.z)));
    m_gl.glUniformMatrix4fv(m_program->uniformLocation("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
    // Agrees with the choice of a face program in use as long as Faces and Glass come before the
    // other layers.
    if (m_sun && m_layer <= Layer::Glass) {
        const glm::mat4 toLight(glm::translate(m_sun->toLight, glm::dvec3(origin.x, origin.y, origin.z)));
        m_gl.glUniformMatrix4fv(m_program->uniformLocation("toLight"), 1, GL_FALSE, glm::value_ptr(toLight));
    }
    // The last component tells the shader what it gets: 1 for the eye as a point relative to the
    // batch, 0 for the one direction towards the viewer in a parallel view.
    m_program->setUniformValue("eye", m_view->isPerspective() ? QVector4D(toVector(m_view->camera().eye - origin), 1)
                                                              : QVector4D(toVector(m_view->getTrf().zAxis), 0));
    if (m_clipPlaneCount > 0) {
        QVector4D planes[maxClipPlanes];
        // The distance is taken at the origin, as the vertices are relative to it. A plane facing
        // up at height 3 and an origin at height 10 give 7, and a vertex 8 below the origin comes
        // to -1.
        for (int i = 0; i < m_clipPlaneCount; ++i)
            planes[i] = QVector4D(toVector(m_clipPlanes[i].normal), float(m_clipPlanes[i].signedDistance(origin)));
        m_program->setUniformValueArray("clipPlanes", planes, m_clipPlaneCount);
    }
    batch.draw(m_layer, runs);
    for (const GpuBatch::Run& run : runs)
        m_queued += run.end - run.begin;
    // Two draws of 70,000 vertices pass the limit at the second, which starts the count again from
    // zero.
    if (m_queued > mostQueuedVertices)
        awaitEarlierWork();
}

/// A software rasteriser keeps every triangle that it has yet to draw, which for a large model doubles the memory of
/// the program. Staying just one helping ahead of it keeps it busy all the same.
void BatchPainter::awaitEarlierWork()
{
    constexpr GLuint64 patienceNs = 1'000'000'000;
    m_queued = 0;
    // The new fence is kept for next time and the wait is for the one before it, so the first call
    // does not wait. If the time runs out, drawing simply goes on.
    if (const GLsync earlier = std::exchange(m_fence, m_gl.glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0))) {
        m_gl.glClientWaitSync(earlier, GL_SYNC_FLUSH_COMMANDS_BIT, patienceNs);
        m_gl.glDeleteSync(earlier);
    }
}

// Rejects a box only when all its corners lie beyond the same side of the window, so one that
// passes a corner of the window outside may still be kept. Depth is not tested.
bool BatchPainter::sees(const Outline& outline) const
{
    // Leaves a margin for what is sized in pixels: in a window 800 wide, 60 pixels on either side.
    constexpr double reach = 1.15;
    unsigned outsideAll = ~0u;
    for (int i = 0; i < Outline::cornerCount && outsideAll; ++i) {
        const XYZ corner = outline.corner(i);
        const glm::dvec4 clip = m_toClip * glm::dvec4(corner.x, corner.y, corner.z, 1);
        const double limit = reach * clip.w;
        // One bit for each side, kept while every corner so far is beyond it. Comparing with w
        // instead of dividing by it keeps the test right for corners behind the eye.
        outsideAll &= (clip.x < -limit) | (clip.x > limit) << 1 | (clip.y < -limit) << 2 | (clip.y > limit) << 3;
    }
    return outsideAll == 0;
}

void BatchPainter::uploadAtlas()
{
    m_gl.glActiveTexture(GL_TEXTURE0);
    m_gl.glBindTexture(GL_TEXTURE_2D, m_atlasTexture);
    // The texture is bound in any case, but the whole image is sent only when the revision has
    // changed since the last upload.
    if (std::exchange(m_atlasRevision, m_atlas.revision()) == m_atlas.revision())
        return;
    m_gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::side, GlyphAtlas::side, 0, GL_RED, GL_UNSIGNED_BYTE,
                      m_atlas.image().data());
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// Also switches off the planes from count upwards, so that none stays on from an earlier look.
void BatchPainter::enableClipPlanes(int count)
{
    for (int plane = 0; plane < maxClipPlanes; ++plane)
        setEnabled(m_gl, GL_CLIP_DISTANCE0 + plane, plane < count);
}

} // namespace tlv
