/*
 * Turns a surface's clipping state into GL commands. The scissor box is computed at once from the
 * transform and the innermost box on the stack, while the GL calls are posted to the render
 * thread. The posted lambdas capture values rather than the surface, which may have changed by the
 * time they run.
 */
#include "engine/render/Surface.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "engine/render/Quad.h"
#include "engine/render/RenderThread.h"

namespace engine {

glm::mat4 Surface::projection() const {
    return target ? glm::ortho(0.0f, points.width, points.height, 0.0f)
                  : glm::ortho(0.0f, points.width, 0.0f, points.height);
}

Surface::Box Surface::scissorBox(const Rect& rect, const glm::mat3& transform) const {
    glm::vec2 low(std::numeric_limits<float>::max());
    // Starts inverted, so the first corner replaces both bounds.
    glm::vec2 high = -low;
    for (const Vertex& corner : plainQuad(rect, {})) {
        const glm::vec3 placed = transform * glm::vec3(corner.position.x, corner.position.y, 1);
        glm::vec2 pixel = glm::vec2(placed) / placed.z;
        pixel *= glm::vec2(pixels.width / points.width, pixels.height / points.height);
        // Targets are drawn upside down: at a height of 100, y 10 becomes 90. Flipping before the
        // bounds are taken keeps low below high.
        if (target) pixel.y = pixels.height - pixel.y;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    const Box outer = scissors.empty() ? Box{0, 0, truncate(pixels.width), truncate(pixels.height)} : scissors.back();
    const auto snap = [](float edge, int first, int last) {
        return std::clamp(truncate(std::round(edge)), first, last);
    };
    const int left = snap(low.x, outer.left, outer.right);
    const int bottom = snap(low.y, outer.bottom, outer.top);
    // Clamping from left and bottom keeps the size from going negative, which glScissor rejects.
    // With an outer box of 0 to 100, a rectangle from 150 to 200 gives 100 to 100, an empty box.
    return {left, bottom, snap(high.x, left, outer.right), snap(high.y, bottom, outer.top)};
}

void Surface::activate() const {
    if (target) {
        target->bind();
    } else {
        RenderThread::post([] { glBindFramebuffer(GL_FRAMEBUFFER, 0); });
    }
    RenderThread::post(
        [width = truncate(pixels.width), height = truncate(pixels.height)] { glViewport(0, 0, width, height); });
    applyScissor();
    applyStencil();
}

void Surface::applyScissor() const {
    if (scissors.empty()) return RenderThread::post([] { glDisable(GL_SCISSOR_TEST); });
    RenderThread::post([box = scissors.back()] {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
    });
}

void Surface::applyStencil() const {
    RenderThread::post([level = stencilLevel] {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Level 0 stands for no stencil clipping.
        if (level == 0) return glDisable(GL_STENCIL_TEST);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, level, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    });
}

}  // namespace engine
