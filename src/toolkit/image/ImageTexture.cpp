/*
 * Makes pictures from frame names, files, frames or textures. Every way ends in the init that
 * takes a sprite frame, which copies the frame and notes its rectangle. The size grid is kept as
 * text and read only when it is applied to a scale-9 sprite.
 */
#include "toolkit/image/ImageTexture.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/script/LuaEngine.h"
#include "toolkit/image/ImageLocator.h"

using namespace engine;

namespace CCGUI {
namespace {

SpriteFrame* findFrame(const char* name) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    if (SpriteFrame* frame = frames.spriteFrameByName(name)) return frame;
    // The name is not in a loaded sheet, so the sheet that should hold it is loaded now and the
    // frame looked up again. The result is still null if the loaded sheet lacks it.
    const std::string sheet = ImageLocator::sharedImageLocator()->getSpriteFramesFileContainName(name);
    return !sheet.empty() && frames.addSpriteFramesWithFile(sheet) ? frames.spriteFrameByName(name) : nullptr;
}

void logMissingPicture(const char* name) {
    // This only chooses the wording: a name found in a sheet or as a file means that making the
    // picture failed, not that the name is wrong.
    const bool isKnown = !ImageLocator::sharedImageLocator()->getSpriteFramesFileContainName(name).empty() ||
                         FileUtils::shared().exists(name);
    log("ImageTexture::createWithFrameName return NULL. %sframeName: %s",
        isKnown ? "New or init failed. " : "Can not find the frameName. ", name);
}

}  // namespace

ImageTexture* ImageTexture::createWithFrameName(const char* name, const char* sizeGrid) {
    if (!name) {
        log("ImageTexture::createWithFrameName: frameName is NULL.");
        return nullptr;
    }
    if (SpriteFrame* frame = findFrame(name)) {
        ImageTexture* image = createWithFrame(frame, sizeGrid);
        // Only this path sets the name, which ImageCacheManager uses as the key of its pools.
        image->spriteName_ = name;
        return image;
    }
    // The file is first loaded as a picture without a grid, and its frame then serves to make the
    // one with the grid.
    if (const ImageTexture* whole = createWithFile(name)) return createWithFrame(whole->frame_, sizeGrid);
    logMissingPicture(name);
    return nullptr;
}

ImageTexture* ImageTexture::createWithFile(const char* path) {
    return engine::create<ImageTexture>(path);
}

ImageTexture* ImageTexture::createWithFrame(SpriteFrame* frame, const char* sizeGrid) {
    if (!frame) log("ImageTexture::createWithFrame: frame is NULL.");
    // Any grid text makes the picture scale-9, even text that getInsets later cannot read.
    return engine::create<ImageTexture>(frame, !textOrEmpty(sizeGrid).empty(), sizeGrid);
}

ImageTexture* ImageTexture::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) log("ImageTexture::createWithTexture return NULL.");
    ImageTexture* image = engine::create<ImageTexture>(texture, rect, rotated);
    if (image) image->isRegionOnly_ = true;
    return image;
}

bool ImageTexture::init(const char* path) {
    if (textOrEmpty(path).empty()) {
        LuaEngine::shared().reportError("getFileData nil!");
        return false;
    }
    Texture* texture = TextureCache::shared().addImage(path);
    return init(texture, TextureRegion::whole(texture).rect, false);
}

bool ImageTexture::init(const SpriteFrame* frame, bool scale9, const char* sizeGrid) {
    if (!frame) return false;
    // With a copy, changes to this picture's frame do not reach the caller's frame. The rectangle
    // is kept apart so that it still gives the full size after such changes.
    frame_ = frame->copy();
    rect_ = frame->getRect();
    scale9_ = scale9;
    sizeGrid_ = textOrEmpty(sizeGrid);
    return true;
}

bool ImageTexture::init(Texture* texture, const Rect& rect, bool rotated) {
    return init(SpriteFrame::create(texture, rect, rotated, {}, rect.size()), false, "");
}

std::optional<Insets> ImageTexture::getInsets() const {
    Insets insets;
    // Blanks around the commas are accepted, so "10, 20 ,30,40" yields four numbers. "10,20,30"
    // yields three and counts as unreadable, as does a negative inset.
    const int read =
        std::sscanf(sizeGrid_.c_str(), "%f ,%f ,%f ,%f", &insets.left, &insets.top, &insets.right, &insets.bottom);
    const bool isSound = read == 4 && insets.left >= 0 && insets.top >= 0 && insets.right >= 0 && insets.bottom >= 0;
    return isSound ? std::optional(insets) : std::nullopt;
}

void ImageTexture::applyTo(Scale9Sprite& sprite) const {
    sprite.setSpriteFrame(frame_);
    // The insets are set even when there are none, so that a pooled sprite does not keep the grid
    // of its last picture.
    sprite.setInsets(getInsets());
}

Scale9Sprite* ImageTexture::createScale9Sprite() const {
    // The sprite is autoreleased, so the caller must add it to a parent or hold a reference to
    // keep it.
    auto* sprite = makeAutoreleased<Scale9Sprite>();
    applyTo(*sprite);
    return sprite;
}

}  // namespace CCGUI
