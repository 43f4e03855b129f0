#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/RenderTarget.h"

namespace engine {

/// The screen or a render target, with the clipping in force on it. Private to the renderer.
struct Surface {
    /// Pixels, counted as GL counts them.
    struct Box {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
    };

    /// Targets are drawn upside down, so that their textures have the top row first like any other.
    glm::mat4 projection() const;
    /// The pixels under a rectangle that `transform` maps onto this surface, cut by the scissor in force.
    Box scissorBox(const Rect& rect, const glm::mat3& transform) const;

    /// Binds it and applies its viewport and clipping.
    void activate() const;
    void applyScissor() const;
    void applyStencil() const;

    /// Null for the screen.
    RefPtr<RenderTarget> target;
    Size pixels = {};
    Size points = {};
    /// How many transforms were on the stack before this surface's own.
    size_t outerTransforms = 0;
    std::vector<Box> scissors = {};
    /// Drawing passes where the stencil buffer holds this number.
    int stencilLevel = 0;
    bool isDrawingStencil = false;
};

}  // namespace engine
