/*
 * Draws a picture as a grid of three by three quads, so that borders keep their size while the
 * middle stretches. Slicing cuts one axis at a time, and draw pairs each cell of the node with the
 * same cell of the picture. The cuts are recomputed at every draw from the current insets and
 * content size.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// The four edges of the three slices along one axis: as fractions of the picture, and as places in the node.
struct Slicing {
    Slicing(float pictureLength, float lead, float trail, float length) {
        lead = std::clamp(finiteOrZero(lead), 0.0f, pictureLength);
        // The trailing border gets only what the leading one leaves, so the two never overlap in
        // the picture.
        trail = std::clamp(finiteOrZero(trail), 0.0f, pictureLength - lead);
        length = std::max(length, 0.0f);
        // Borders of 10 and 30 in a length of 20 shrink by 0.5, which puts the places at 0, 5, 5
        // and 20. The strict comparison also keeps the divisor above zero.
        const float shrink = lead + trail > length ? length / (lead + trail) : 1;
        fractions = {0, lead / pictureLength, 1 - trail / pictureLength, 1};
        places = {0, lead * shrink, length - trail * shrink, length};
    }

    std::array<float, 4> fractions = {};
    std::array<float, 4> places = {};
};

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, size_t column, size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(std::string_view file) {
    return createWithTexture(TextureCache::shared().addImage(file));
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture, TextureRegion::whole(texture).rect));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = makeAutoreleased<Scale9Sprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

void Scale9Sprite::setSpriteFrame(const SpriteFrame* frame) {
    if (!frame) return;
    region_ = frame->getRegion();
    // This overwrites a preferred size, so set that after the frame.
    setContentSize(getOriginalSize());
}

void Scale9Sprite::draw() {
    if (!region_.isDrawable()) return;
    const Size picture = getOriginalSize();
    const Insets thirds{picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
    const Insets insets = insets_.value_or(thirds);
    const Slicing across(picture.width, insets.left, insets.right, getContentSize().width);
    // Bottom leads because y points up: row 0 is the lowest.
    const Slicing up(picture.height, insets.bottom, insets.top, getContentSize().height);

    const Material look = materialFor(region_.texture);
    const Color4B color = vertexColorFor(region_.texture);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect destination = cell(across.places, up.places, column, row);
            if (destination.width <= 0 || destination.height <= 0) continue;
            const Rect part = cell(across.fractions, up.fractions, column, row);
            Renderer::shared().drawQuad(look, region_.quad(destination, color, part));
        }
    }
}

}  // namespace engine
