/*
 * Derives the size in points from the surface and the wanted design size, and converts touches
 * with the resulting scale. Either size may be set first, since both setters end in
 * `fitDesignSize`, which also tells the renderer.
 */
#include "engine/scene/GLView.h"

#include "engine/core/Assert.h"
#include "engine/core/Immortal.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

GLView& GLView::shared() {
    return immortal<GLView>();
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = {width, height};
    fitDesignSize();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    const Size wanted(width, height);
    if (!ENGINE_ASSERT_MSG(wanted.width >= 1 && wanted.height >= 1, "the design size is empty")) return;
    wantedSize_ = wanted;
    policy_ = policy;
    fitDesignSize();
}

void GLView::setDpi(float dpi) {
    dpi_ = dpi > 0 ? dpi : kDefaultDpi;
}

void GLView::handleTouch(TouchPhase phase, int id, float x, float y) const {
    // Flips y as well: on a 1920 by 1080 surface with 960 by 540 points, (200, 80) becomes (100,
    // 500).
    TouchDispatcher::shared().dispatch(phase, id, {x / getScaleX(), (frameSize_.height - y) / getScaleY()});
}

void GLView::fitDesignSize() {
    const auto [width, height] = frameSize_;
    // Also guards the divisions below; the wanted size is kept for when a real surface arrives.
    if (!policy_ || width <= 0 || height <= 0) {
        designSize_ = frameSize_;
    } else if (policy_ == kResolutionFixedWidth) {
        // Rounded up to whole points: 1000 by 1777 pixels at a width of 500 give 888.5, so 889.
        designSize_ = {wantedSize_.width, std::ceil(height * wantedSize_.width / width)};
    } else {
        designSize_ = {std::ceil(width * wantedSize_.height / height), wantedSize_.height};
    }
    Renderer::shared().setScreen(frameSize_, designSize_);
}

}  // namespace engine
