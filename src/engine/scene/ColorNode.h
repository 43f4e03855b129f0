#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace engine {

/// Something with a tint and an opacity. Neither passes to children.
class ColorProtocol : public virtual Trackable {
public:
    virtual void setColor(Color3B color) = 0;
    virtual Color3B getColor() const = 0;
    virtual Color3B getDisplayedColor() const { return getColor(); }

    virtual void setOpacity(uint8_t opacity) = 0;
    virtual uint8_t getOpacity() const = 0;
    virtual uint8_t getDisplayedOpacity() const { return getOpacity(); }
};

/// The base of the nodes that paint: it keeps their tint, opacity and blend function.
class ColorNode : public Node, public ColorProtocol {
public:
    void setColor(Color3B color) override { color_ = color; }
    Color3B getColor() const override { return color_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    uint8_t getOpacity() const override { return opacity_; }

    /// Until one is set, a node blends in the ordinary way for its texture.
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    void resetBlendFunc() { blend_.reset(); }
    bool hasBlendFunc() const { return blend_.has_value(); }
    BlendFunc getBlendFunc() const { return blendFor(getTexture()); }

    /// What it paints with, if anything.
    virtual Texture* getTexture() const { return nullptr; }

protected:
    /// For the nodes that do pass their opacity on. Children that have none are skipped.
    void setOpacityOfChildren(uint8_t opacity);

    /// For `draw`: the material, and the tint as a vertex colour, that suit the texture.
    Material materialFor(Texture* texture) const { return material(texture, blendFor(texture)); }
    Color4B vertexColorFor(const Texture* texture) const;

private:
    BlendFunc blendFor(const Texture* texture) const;

    Color3B color_ = kWhite;
    uint8_t opacity_ = kOpaque;
    std::optional<BlendFunc> blend_;
};

}  // namespace engine
