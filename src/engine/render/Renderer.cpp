/*
 * Keeps a stack of transforms and a stack of surfaces, and hands quads to a batch together with
 * the matrix on top. Changing a transform leaves the batch alone, since the matrix goes along with
 * the quad; changing scissor, stencil or target flushes first, so that queued quads are drawn
 * under the state they were added in. GL calls made here go through `RenderThread::post`, which
 * may make them later, while reading pixels uses `run` and waits.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderThread.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

const glm::mat3 kIdentity(1);

// glm takes columns, so the translation is the third one: x' = a * x + c * y + tx.
glm::mat3 toMatrix(const AffineTransform& transform) {
    return {transform.a, transform.b, 0, transform.c, transform.d, 0, transform.tx, transform.ty, 1};
}

/// A plane seen in perspective is a projective map of the plane, so a 3 x 3 matrix holds the whole turn.
glm::mat3 toMatrix(const Orbit& orbit, float eyeDistance) {
    const float tilt = toRadians(orbit.angleZ);
    const float swing = toRadians(orbit.angleX);
    const glm::vec3 eye(std::sin(tilt) * std::cos(swing), std::sin(tilt) * std::sin(swing), std::cos(tilt));
    // Only the rotation of the view survives the cut to 3 x 3. The third row then yields the
    // divisor, radius - depth / eyeDistance, so `eyeDistance` must not be 0. Looking straight on
    // with radius 2, the point (10, 0) becomes (10, 0, 2), which is drawn at 5: half the size.
    glm::mat3 matrix(glm::lookAt(eye, glm::vec3(0), glm::vec3(0, 1, 0)));
    matrix[0].z /= -eyeDistance;
    matrix[1].z /= -eyeDistance;
    matrix[2] = {0, 0, orbit.radius};
    return matrix;
}

/// A software driver takes megabytes for the triangles of each frame and gives them back once the frame is drawn. The C
/// library would return that memory to the system and fault it in again for the next frame, which costs the main
/// thread more than the driver's own work on it; kept in the heap, it costs only the memory.
void keepFrameMemory() {
#if defined(__GLIBC__)
    constexpr int kMostFromTheHeap = 8 << 20;
    constexpr int kMostKeptFree = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kMostFromTheHeap);
    mallopt(M_TRIM_THRESHOLD, kMostKeptFree);
#endif
}

}  // namespace

struct Renderer::State {
    Surface& surface() { return surfaces.back(); }

    void activateSurface() {
        batch.setProjection(surface().projection());
        surface().activate();
    }

    /// Until the next change, drawing only alters the stencil buffer, where the comparison with `level` passes.
    void writeStencil(GLenum comparison, int level, GLenum operation) {
        // Quads queued so far must be drawn before the colour mask and the test change.
        batch.flush();
        RenderThread::post([comparison, level, operation] {
            glEnable(GL_STENCIL_TEST);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            // GL compares `level` with the stored value in that order: GL_LESS passes where
            // `level` is less than what the buffer holds.
            glStencilFunc(comparison, level, ~0u);
            glStencilOp(GL_KEEP, GL_KEEP, operation);
        });
    }

    void coverSurface() { batch.add({}, plainQuad(Rect({}, surface().points), {}), kIdentity); }

    // The flush draws the quads that shape the stencil while `writeStencil` is still in force.
    void setStencilLevel(int level) {
        batch.flush();
        surface().stencilLevel = level;
        surface().applyStencil();
    }

    QuadBatch batch;
    std::vector<glm::mat3> transforms = {kIdentity};
    /// The screen, then the targets being drawn into.
    std::vector<Surface> surfaces = std::vector<Surface>(1);
    size_t drawCallsBefore = 0;
    size_t quadsBefore = 0;
};

Renderer& Renderer::shared() {
    return immortal<Renderer>();
}

Renderer::Renderer() : state_(std::make_unique<State>()) {
    keepFrameMemory();
}

Renderer::~Renderer() = default;

void Renderer::setScreen(Size pixels, Size points) {
    state_->surfaces.front().pixels = pixels;
    state_->surfaces.front().points = points;
}

void Renderer::beginFrame() {
    // `popTarget` accepts the innermost target, so each round removes one surface until the
    // screen, which has no target, is left.
    while (RenderTarget* open = state_->surface().target) {
        log("A render texture was begun and never ended");
        popTarget(*open);
    }
    RenderThread::beginPicture();
    state_->activateSurface();
    state_->batch.beginFrame();
    clear({0, 0, 0, 1});
    state_->drawCallsBefore = state_->batch.drawCalls();
    state_->quadsBefore = state_->batch.quadsDrawn();
}

void Renderer::endFrame() {
    flush();
}

size_t Renderer::drawCalls() const {
    return state_->batch.drawCalls() - state_->drawCallsBefore;
}

size_t Renderer::quadsDrawn() const {
    return state_->batch.quadsDrawn() - state_->quadsBefore;
}

void Renderer::setMostTexturesPerCall(int textures) {
    state_->batch.setMostTextureSlots(textures);
}

int Renderer::texturesPerCall() {
    return state_->batch.textureSlots();
}

void Renderer::drawQuad(const Material& material, const Quad& quad) {
    state_->batch.add(material, quad, state_->transforms.back());
}

void Renderer::drawFan(const Material& material, std::span<const Vertex> vertices) {
    // Each quad takes two triangles of the fan. Five vertices give 0, 1, 2, 3 and then 0, 3, 4, 4,
    // whose repeated corner leaves the second triangle empty. Fewer than three vertices draw
    // nothing.
    for (size_t i = 1; i + 1 < vertices.size(); i += 2) {
        drawQuad(material, {vertices[0], vertices[i], vertices[i + 1], vertices[std::min(i + 2, vertices.size() - 1)]});
    }
}

void Renderer::flush() {
    state_->batch.flush();
}

void Renderer::pushTransform(const AffineTransform& transform) {
    state_->transforms.push_back(state_->transforms.back() * toMatrix(transform));
}

void Renderer::pushOrbit(const Orbit& orbit, Point center, float eyeDistance) {
    pushTransform({.tx = center.x, .ty = center.y});
    // Changes the entry just pushed instead of adding another, so one `popTransform` undoes it
    // all. Points are moved to put `center` at the origin, turned, and moved back.
    state_->transforms.back() *= toMatrix(orbit, eyeDistance) * toMatrix({.tx = -center.x, .ty = -center.y});
}

void Renderer::popTransform() {
    // The entry above `outerTransforms` is the identity that the surface began with; a surplus pop
    // leaves it in place.
    if (state_->transforms.size() > state_->surface().outerTransforms + 1) state_->transforms.pop_back();
}

void Renderer::pushScissor(const Rect& rect) {
    flush();
    Surface& surface = state_->surface();
    surface.scissors.push_back(surface.scissorBox(rect, state_->transforms.back()));
    surface.applyScissor();
}

void Renderer::popScissor() {
    flush();
    Surface& surface = state_->surface();
    if (!surface.scissors.empty()) surface.scissors.pop_back();
    surface.applyScissor();
}

// A pixel inside all of n nested shapes holds n. Where it equals `level`, the shape raises it by
// one, after which it no longer passes, so overlapping quads count once. Inverted, the whole
// surface is raised first and the shape lowers its own pixels back to `level`.
void Renderer::pushStencil(const std::function<void()>& drawShape, bool inverted) {
    if (state_->surface().isDrawingStencil) return;  // clipping inside a stencil shape has no meaning
    flush();
    const int level = state_->surface().stencilLevel;
    if (level == 0) {
        if (RenderTarget* target = state_->surface().target) target->ensureStencil();
        RenderThread::post([] { glClear(GL_STENCIL_BUFFER_BIT); });
    }
    state_->writeStencil(GL_EQUAL, level, GL_INCR);
    if (inverted) {
        state_->coverSurface();
        state_->writeStencil(GL_EQUAL, level + 1, GL_DECR);
    }
    // While this is set, pushes and pops of stencils on this surface do nothing, so they stay
    // balanced. The surface is looked up anew after `drawShape`, because a target pushed in there
    // can move the vector's elements.
    state_->surface().isDrawingStencil = true;
    drawShape();
    state_->surface().isDrawingStencil = false;
    state_->setStencilLevel(level + 1);
}

void Renderer::popStencil() {
    const int level = state_->surface().stencilLevel - 1;
    if (level < 0 || state_->surface().isDrawingStencil) return;
    // Going from 2 to 1, pixels holding more than 1 are set back to 1. At level 0 nothing is
    // repaired, because the next outermost `pushStencil` clears the buffer.
    if (level > 0) {
        state_->writeStencil(GL_LESS, level, GL_REPLACE);
        state_->coverSurface();
    }
    state_->setStencilLevel(level);
}

void Renderer::pushTarget(RenderTarget& target) {
    flush();
    const Size size = target.getTexture()->getContentSize();
    // The count is taken before the identity is pushed, so `popTarget` can cut the stack back to
    // it, dropping transforms left open inside the target as well.
    state_->surfaces.push_back({&target, size, size, state_->transforms.size()});
    state_->transforms.push_back(kIdentity);
    state_->activateSurface();
}

bool Renderer::popTarget(const RenderTarget& target) {
    if (state_->surface().target != &target) return false;
    flush();
    state_->transforms.resize(state_->surface().outerTransforms);
    state_->surfaces.pop_back();
    state_->activateSurface();
    return true;
}

void Renderer::clear(Color4F color) {
    flush();
    RenderThread::post([color] {
        // Colours are premultiplied: red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    });
}

Image Renderer::readPixels() {
    return readPixels(Rect({}, state_->surface().points));
}

Image Renderer::readPixels(const Rect& area) {
    flush();
    const Surface& surface = state_->surface();
    const Surface::Box box = surface.scissorBox(area, kIdentity);
    Image image = Image::blank(box.right - box.left, box.top - box.bottom);
    image.premultiplied = true;
    if (image.empty()) return image;
    // Capturing locals by reference works because `run` returns only after the task is done;
    // `post` gives no such promise.
    RenderThread::run([&box, &image] {
        glReadPixels(box.left, box.bottom, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    });
    // GL delivers the bottom row first, so the screen's rows are turned over, while a target's
    // stay as read.
    if (!surface.target) image.flipVertically();
    return image;
}

void Renderer::reset() {
    // The screen's sizes and the cap on textures go with the old state, so they have to be set
    // again.
    state_ = std::make_unique<State>();
}

}  // namespace engine
