#pragma once

#include <optional>
#include <string>

#include "engine/scene/Scale9Sprite.h"

namespace CCGUI {

/// One picture as the widgets take it: a part of a texture, with a sprite frame of its own and perhaps a size grid,
/// which makes it stretch as nine slices.
class ImageTexture : public engine::Object {
public:
    /// The frame of that name, from a sheet that is loaded or that `ImageLocator` knows, or else the picture file of
    /// that name. Null, with a log line, when there is neither.
    static ImageTexture* createWithFrameName(const char* name, const char* sizeGrid = "");
    static ImageTexture* createWithFile(const char* path);
    static ImageTexture* createWithFrame(engine::SpriteFrame* frame, const char* sizeGrid = "");
    static ImageTexture* createWithTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated = false);

    bool init(const char* path);
    bool init(const engine::SpriteFrame* frame, bool scale9, const char* sizeGrid);
    bool init(engine::Texture* texture, const engine::Rect& rect, bool rotated);

    engine::Texture* getTexture() const { return frame_->getTexture(); }
    /// Never null, and shared with no other picture: a skin cuts it in half.
    engine::SpriteFrame* getSpriteFrame() const { return frame_; }
    const engine::Rect& getSpriteFrameRect() const { return frame_->getRect(); }
    /// The whole picture, whatever has been done to the frame.
    const engine::Rect& getRect() const { return rect_; }
    engine::Size getContentSize() const { return rect_.size(); }
    /// Empty unless it was found in a sheet.
    const std::string& getSpriteName() const { return spriteName_; }
    /// Made by `createWithTexture`: a part of a texture without a sprite frame of its own, whose frame stands in for
    /// one so that sprites can show it.
    bool isRegionOnly() const { return isRegionOnly_; }

    bool isScale9Image() const { return scale9_; }
    const std::string& getSizeGrid() const { return sizeGrid_; }
    /// The size grid, read as "left,top,right,bottom" in pixels; nothing, and so thirds, when it cannot be read.
    std::optional<engine::Insets> getInsets() const;

    /// Gives a scale-9 sprite this picture and its grid.
    void applyTo(engine::Scale9Sprite& sprite) const;
    engine::Scale9Sprite* createScale9Sprite() const;

private:
    engine::RefPtr<engine::SpriteFrame> frame_;
    engine::Rect rect_;
    std::string spriteName_;
    std::string sizeGrid_;
    bool scale9_ = false;
    bool isRegionOnly_ = false;
};

}  // namespace CCGUI
