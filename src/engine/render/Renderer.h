#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/AffineTransform.h"
#include "engine/render/Image.h"
#include "engine/render/Quad.h"

namespace engine {

class RenderTarget;

/// Where a camera stands on a sphere around a node's anchor, looking at it. The defaults look straight on.
struct Orbit {
    bool operator==(const Orbit&) const = default;

    /// Degrees away from the axis that points at the viewer.
    float angleZ = 0;
    /// Degrees around that axis; at 0 the node turns about its vertical.
    float angleX = 0;
    /// 1 is the distance at which the node has its natural size.
    float radius = 1;
};

/// Draws the quads that nodes hand it, in their order, merging neighbours of equal state into one draw call.
/// Every `push` is undone by its `pop`, innermost first. GL thread only.
class Renderer {
public:
    static Renderer& shared();
    Renderer();
    ~Renderer();

    /// The screen's size in pixels, and the size in points that nodes see of it.
    void setScreen(Size pixels, Size points);

    /// Clears the screen to black and starts counting draw calls.
    void beginFrame();
    void endFrame();
    /// Draw calls and quads since `beginFrame`.
    size_t drawCalls() const;
    size_t quadsDrawn() const;

    /// Caps the textures that one draw call binds, from 1 (a call for each change of texture) to 8; where the driver
    /// offers fewer texture units, fewer are used. Quads of custom programs always have one texture a call.
    void setMostTexturesPerCall(int textures);
    /// What the cap and the driver allow.
    int texturesPerCall();

    void drawQuad(const Material& material, const Quad& quad);
    /// Triangles from the first vertex to each following pair.
    void drawFan(const Material& material, std::span<const Vertex> vertices);
    void flush();

    /// What follows is drawn in a space that `transform` maps into the current one.
    void pushTransform(const AffineTransform& transform);
    /// What follows is seen in perspective by a camera that circles `center` at `eyeDistance`. Undone by
    /// `popTransform`.
    void pushOrbit(const Orbit& orbit, Point center, float eyeDistance);
    void popTransform();

    /// Confines drawing to the upright box around a rectangle of the current space, within any scissor in force.
    void pushScissor(const Rect& rect);
    void popScissor();

    /// Confines drawing to what `drawShape` covers, or to all else when inverted, within any stencil in force.
    void pushStencil(const std::function<void()>& drawShape, bool inverted);
    void popStencil();

    /// Draws into a texture, one pixel a point, starting afresh without transform, scissor or stencil.
    void pushTarget(RenderTarget& target);
    /// False, and nothing happens, unless that target is the innermost.
    bool popTarget(const RenderTarget& target);

    // These work on the innermost target, or on the screen when there is none.
    void clear(Color4F color);
    Image readPixels();
    /// The pixels under an area given in points.
    Image readPixels(const Rect& area);

    /// Gives back its GL objects while the context still exists.
    void reset();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
