/*
 * Keeps which part of which texture a sprite shows, and draws it as one quad. The factories make
 * an empty sprite and then pass through the same setters that later changes use. Trimmed frames
 * keep their untrimmed size as content size, and getOffsetPosition finds where the smaller picture
 * lies inside it.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(std::string_view file) {
    return createWithTexture(TextureCache::shared().addImage(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithTexture(texture, TextureRegion::whole(texture).rect);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) log("There is no sprite frame named %s", std::string(name).c_str());
    return createWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture* texture) {
    // Setting the same texture again leaves a custom blend function alone.
    if (texture == region_.texture) return;
    region_.texture = texture;
    updateBlendFunc();
}

void Sprite::setWholeTexture(Texture* texture) {
    setTexture(texture);
    setTextureRect(TextureRegion::whole(texture).rect);
}

void Sprite::setTextureRect(const Rect& rect) {
    // The overload below does not touch the trim offset, so an old frame's offset has to be
    // cleared here.
    trimOffset_ = {};
    setTextureRect(rect, false, rect.size());
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    region_.rect = rect;
    region_.rotated = rotated;
    untrimmedSize_ = untrimmedSize;
    setContentSize(untrimmedSize);
}

Point Sprite::getOffsetPosition() const {
    const Point offset(flipX_ ? -trimOffset_.x : trimOffset_.x, flipY_ ? -trimOffset_.y : trimOffset_.y);
    // A picture of 60 by 40 trimmed from 100 by 80 with offset (5, -10) starts at (25, 10).
    // Flipped along x, it starts at (15, 10).
    return offset + untrimmedSize_.center() - Point(region_.rect.width, region_.rect.height) / 2;
}

void Sprite::setDisplayFrame(const SpriteFrame* frame) {
    if (!frame) return;
    trimOffset_ = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

SpriteFrame* Sprite::displayFrame() const {
    return SpriteFrame::create(getTexture(), region_.rect, region_.rotated, trimOffset_, untrimmedSize_);
}

void Sprite::draw() {
    if (!region_.isDrawable()) return;
    const Point corner = getOffsetPosition();
    const Rect destination(corner.x, corner.y, region_.rect.width, region_.rect.height);
    // A flip starts at the far edge and runs backwards with extent -1, so only the sampling is
    // mirrored and the destination stays.
    const Rect part(flipX_ ? 1 : 0, flipY_ ? 1 : 0, flipX_ ? -1 : 1, flipY_ ? -1 : 1);
    Renderer::shared().drawQuad(spriteMaterial(), region_.quad(destination, spriteColor(), part));
}

Material Sprite::spriteMaterial() const {
    Material look = materialFor(region_.texture);
    look.secondTexture = secondTexture_;
    return look;
}

}  // namespace engine
