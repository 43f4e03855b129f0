/*
 * Decodes a GIF into one texture per frame, then lets a timer swap them on a single sprite.
 * Creation fails unless there is at least one frame, and play relies on that when it indexes the
 * list and wraps around.
 */
#include "toolkit/image/ImageGIF.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "toolkit/image/GifDecoder.h"

using namespace engine;

namespace CCGUI {
namespace {
constexpr char kPlayTimer[] = "play";
}

ImageGIF* ImageGIF::create(const char* name, const char* path) {
    return engine::create<ImageGIF>(name, path);
}

bool ImageGIF::init(const char* name, const char* path) {
    const std::optional<Bytes> file = FileUtils::shared().read(textOrEmpty(path));
    for (GifPicture& picture : decodeGif(file.value_or(Bytes()), Texture::longestSide())) {
        // The decoder's pixels are not premultiplied, so this must happen before the image is
        // moved into the texture.
        picture.image.premultiply();
        frames_.push_back({Texture::create(std::move(picture.image)), picture.delaySeconds});
    }
    if (frames_.empty() || !(sprite_ = Sprite::createWithTexture(frames_.front().texture))) {
        log("Cannot load the GIF %s: %s", path ? path : "", file ? "it is damaged or too large" : "no such file");
        return false;
    }
    addChild(sprite_);
    // A timer of its own, which a script's update handler does not take away with it.
    schedule(kPlayTimer, [this](float seconds) { play(seconds); });
    return Widget::init(name, sprite_->getContentSize());
}

float ImageGIF::getPlaySecs() const {
    float seconds = 0;
    for (const ImageGIFFrame& frame : frames_) seconds += frame.delaySeconds;
    return seconds;
}

void ImageGIF::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (sprite_) sprite_->setPosition(size.center());
}

void ImageGIF::play(float seconds) {
    elapsed_ += seconds;
    // One call moves on by one frame at most, and the excess is dropped. With a delay of 0.05 and
    // steps of 0.03, the second step reaches 0.06, changes the frame and starts again from 0.
    if (elapsed_ <= frames_[current_].delaySeconds) return;
    // The call runs while the last frame is still showing.
    if (current_ + 1 == frames_.size() && playOverCall_) playOverCall_->execute();
    current_ = (current_ + 1) % frames_.size();
    sprite_->setTexture(frames_[current_].texture);
    elapsed_ = 0;
}

}  // namespace CCGUI
