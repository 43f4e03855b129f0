#pragma once

#include <optional>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/ColorNode.h"

namespace engine {

/// The widths, in pixels, of a picture's borders.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Stretches a picture to its content size while the corners keep theirs. Where even they do not fit, they shrink.
class Scale9Sprite : public ColorNode {
public:
    /// These give null when there is no picture.
    static Scale9Sprite* create(std::string_view file);
    static Scale9Sprite* createWithTexture(Texture* texture);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);

    Scale9Sprite() { setAnchorPoint({0.5f, 0.5f}); }

    /// The content size becomes that of the frame's rectangle; the insets stay.
    void setSpriteFrame(const SpriteFrame* frame);
    Texture* getTexture() const override { return region_.texture; }
    Size getOriginalSize() const { return region_.rect.size(); }

    /// Without insets the picture is cut into thirds.
    void setInsets(std::optional<Insets> insets) { insets_ = insets; }
    void setPreferredSize(Size size) { setContentSize(size); }

    void draw() override;

private:
    TextureRegion region_;
    std::optional<Insets> insets_;
};

}  // namespace engine
