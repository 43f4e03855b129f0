#pragma once

#include "engine/scene/ColorNode.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour.
class ColorLayer : public Layer, public ColorProtocol {
public:
    /// As large as the screen unless a size is given.
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);

    explicit ColorLayer(Color4B color) : color_(color) {}

    void setColor(Color3B color) override { color_ = Color4B(color, color_.a); }
    Color3B getColor() const override { return color_.rgb(); }
    void setOpacity(uint8_t opacity) override { color_.a = opacity; }
    uint8_t getOpacity() const override { return color_.a; }

    void draw() override;

private:
    Color4B color_;
};

/// A layer that fades from one colour at its top to another at its bottom. Its own colour and opacity tint both.
class GradientLayer : public ColorLayer {
public:
    static GradientLayer* create(Color4B top, Color4B bottom) { return makeAutoreleased<GradientLayer>(top, bottom); }

    GradientLayer(Color4B top, Color4B bottom) : ColorLayer({kWhite, kOpaque}), top_(top), bottom_(bottom) {}

    void setColors(Color4B top, Color4B bottom);
    void draw() override;

private:
    Color4B top_;
    Color4B bottom_;
};

}  // namespace engine
