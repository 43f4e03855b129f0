#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/ColorNode.h"

namespace engine {

/// Shows one picture, anchored at its centre. Its content size is the picture's before trimming. A sprite without a
/// texture draws nothing.
class Sprite : public ColorNode {
public:
    static Sprite* create() { return engine::create<Sprite>(); }
    /// These give null when there is no picture.
    static Sprite* create(std::string_view file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(std::string_view name);

    Sprite() { setAnchorPoint({0.5f, 0.5f}); }
    virtual bool init() { return true; }

    /// Keeps the texture rectangle. Another texture brings back the ordinary blend function.
    virtual void setTexture(Texture* texture);
    Texture* getTexture() const override { return region_.texture; }
    /// Takes all of a texture, or none for null.
    void setWholeTexture(Texture* texture);

    /// An untrimmed, upright part of the texture.
    void setTextureRect(const Rect& rect);
    /// Every change of picture ends here.
    virtual void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    const Rect& getTextureRect() const { return region_.rect; }
    const TextureRegion& getRegion() const { return region_; }
    /// Where the lower left corner of the trimmed picture lies in the sprite's space.
    Point getOffsetPosition() const;

    void setDisplayFrame(const SpriteFrame* frame);
    /// A new frame for what is shown now; null without a texture.
    SpriteFrame* displayFrame() const;

    /// Flips the picture within the content size; children stay as they are.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    /// Bound to texture unit 1 while the sprite is drawn, for a program that samples `u_texture1`.
    void setSecondTexture(Texture* texture) { secondTexture_ = texture; }
    Texture* getSecondTexture() const { return secondTexture_; }

    void draw() override;

    /// For nodes that draw pieces of this sprite in its look.
    Material spriteMaterial() const;
    Color4B spriteColor() const { return vertexColorFor(region_.texture); }

protected:
    /// Called when the texture has changed.
    virtual void updateBlendFunc() { resetBlendFunc(); }

private:
    TextureRegion region_;
    RefPtr<Texture> secondTexture_;
    Point trimOffset_;
    Size untrimmedSize_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
