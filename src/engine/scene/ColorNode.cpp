#include "engine/scene/ColorNode.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

bool wantsPremultiplied(const Texture* texture) {
    return !texture || texture->hasPremultipliedAlpha();
}

}  // namespace

Color4B ColorNode::vertexColorFor(const Texture* texture) const {
    const Color4B color(color_, opacity_);
    return wantsPremultiplied(texture) ? premultiplied(color) : color;
}

BlendFunc ColorNode::blendFor(const Texture* texture) const {
    return blend_.value_or(BlendFunc::normal(wantsPremultiplied(texture)));
}

}  // namespace engine
