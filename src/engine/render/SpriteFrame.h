#pragma once

#include "engine/render/TextureRegion.h"

namespace engine {

/// One picture of a sheet. Its transparent border may have been trimmed away when the sheet was packed.
class SpriteFrame : public Object {
public:
    /// Null without a texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect) {
        return create(texture, rect, false, {}, rect.size());
    }
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, Point offset, Size originalSize) {
        if (!texture) return nullptr;
        return makeAutoreleased<SpriteFrame>(TextureRegion{texture, rect, rotated}, offset, originalSize);
    }

    SpriteFrame(TextureRegion region, Point offset, Size originalSize)
        : region_(std::move(region)), offset_(offset), originalSize_(originalSize) {}

    SpriteFrame* copy() const { return makeAutoreleased<SpriteFrame>(region_, offset_, originalSize_); }

    const TextureRegion& getRegion() const { return region_; }
    Texture* getTexture() const { return region_.texture; }
    const Rect& getRect() const { return region_.rect; }
    /// Sprites that show this frame keep the old rectangle until they are given the frame again.
    void setRect(const Rect& rect) { region_.rect = rect; }
    bool isRotated() const { return region_.rotated; }

    /// From the centre of the untrimmed picture to the centre of what is left, y upward.
    Point getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

private:
    TextureRegion region_;
    Point offset_;
    Size originalSize_;
};

}  // namespace engine
