/*
 * Paints a layer as one untextured quad with premultiplied vertex colours. The gradient comes from
 * giving the upper and lower corners different colours, which are blended across the quad.
 */
#include "engine/scene/ColorLayer.h"

namespace engine {
namespace {

// Multiplies channel by channel, alpha included. This has to come before premultiplying, so that
// the colour is scaled by the final alpha.
Color4B tinted(Color4B color, Color4B tint) {
    const Color4F a(color);
    const Color4F b(tint);
    return Color4F(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a).toBytes();
}

}  // namespace

ColorLayer* ColorLayer::create(Color4B color) {
    return makeAutoreleased<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
    ColorLayer* layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

void ColorLayer::draw() {
    if (color_.a == 0) return;
    Renderer::shared().drawQuad(material(), plainQuad(Rect({}, getContentSize()), premultiplied(color_)));
}

void GradientLayer::setColors(Color4B top, Color4B bottom) {
    top_ = top;
    bottom_ = bottom;
}

void GradientLayer::draw() {
    const Color4B tint(getColor(), getOpacity());
    Quad quad = plainQuad(Rect({}, getContentSize()), premultiplied(tinted(bottom_, tint)));
    // All four corners start with the bottom colour; the last two are the upper ones.
    quad[2].color = quad[3].color = premultiplied(tinted(top_, tint));
    Renderer::shared().drawQuad(material(), quad);
}

}  // namespace engine
