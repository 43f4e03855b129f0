/*
 * Fits the vertex colour and the default blend function to the texture's kind of alpha. Both rely
 * on the same test, so they agree; without a texture, colours are premultiplied.
 */
#include "engine/scene/ColorNode.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

bool wantsPremultiplied(const Texture* texture) {
    return !texture || texture->hasPremultipliedAlpha();
}

}  // namespace

void ColorNode::setOpacityOfChildren(uint8_t opacity) {
    for (Node* child : getChildren()) {
        if (auto* painted = dynamic_cast<ColorProtocol*>(child)) painted->setOpacity(opacity);
    }
}

Color4B ColorNode::vertexColorFor(const Texture* texture) const {
    const Color4B color(color_, opacity_);
    return wantsPremultiplied(texture) ? premultiplied(color) : color;
}

BlendFunc ColorNode::blendFor(const Texture* texture) const {
    // A blend function that was set wins here, but the vertex colour still follows the texture.
    return blend_.value_or(BlendFunc::normal(wantsPremultiplied(texture)));
}

}  // namespace engine
