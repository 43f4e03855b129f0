/*
 * Wraps a render target and a child sprite that shows its texture. Drawing goes to the target
 * between begin and end, which push and pop it on the shared renderer and so must be paired.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Assert.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    return engine::create<RenderTexture>(width, height, format);
}

bool RenderTexture::init(int width, int height, PixelFormat format) {
    if (!(target_ = RenderTarget::create(width, height, format))) return false;
    sprite_ = Sprite::createWithTexture(target_->getTexture());
    addChild(sprite_);
    return true;
}

void RenderTexture::begin() {
    Renderer::shared().pushTarget(*target_);
}

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    begin();
    Renderer::shared().clear({red, green, blue, alpha});
}

void RenderTexture::end() {
    const bool wasBegun = Renderer::shared().popTarget(*target_);
    if (!ENGINE_ASSERT_MSG(wasBegun, "RenderTexture: end without begin")) return;
    // Without a redraw handler the pixels are read back here, and the lambda keeps that copy until
    // the next end replaces it.
    if (!target_->hasRedrawHandler()) getTexture()->setSource([picture = toImage()] { return picture; });
}

Image RenderTexture::toImage() const {
    Renderer& renderer = Renderer::shared();
    // Pushing the target again lets this work outside begin and end too.
    renderer.pushTarget(*target_);
    Image image = renderer.readPixels();
    renderer.popTarget(*target_);
    return image;
}

void RenderTexture::setGray(float level) {
    Node::setGray(level);
    sprite_->setGray(level);
}

}  // namespace engine
