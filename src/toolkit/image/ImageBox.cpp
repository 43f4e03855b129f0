/*
 * Keeps a picture's node fitted to the box. A new picture either goes into the node already there
 * or brings a new node, whose natural size the box takes over. Both ways, like a change of size or
 * of scaling mode, end in fitDisplay.
 */
#include "toolkit/image/ImageBox.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/script/LuaEngine.h"

using namespace engine;

namespace CCGUI {

ImageBox* ImageBox::create(const char* name) {
    return engine::create<ImageBox>(name);
}

ImageBox* ImageBox::create(const char* name, ImageTexture* image) {
    return engine::create<ImageBox>(name, image);
}

ImageBox* ImageBox::createWithFrameName(const char* name, const char* frameName) {
    ImageTexture* image = ImageTexture::createWithFrameName(frameName);
    return image ? create(name, image) : nullptr;
}

bool ImageBox::init(const char* name, ImageTexture* image) {
    if (!image) {
        const std::string problem = format("ImageBox::init return false. name: %s texture is NULL.", name ? name : "");
        logLine(problem);
        LuaEngine::shared().reportError(problem);
        return false;
    }
    setImageTexture(image);
    return Widget::init(name, image->getContentSize());
}

void ImageBox::setImageTexture(ImageTexture* image) {
    if (!image) return;
    // Smoothing belongs to the texture, so it also affects others that draw from it.
    image->getTexture()->setSmooth(true);
    // The kinds must be compared before either show method replaces the current picture.
    if (painter() && image->isScale9Image() == getImageTexture()->isScale9Image()) {
        showInSameNode(*image);
        fitDisplay();
    } else {
        showInNewNode(*image);
        setContentSize(painter()->getContentSize());
    }
}

void ImageBox::setGeometricScaling(bool keepsAspect) {
    keepsAspect_ = keepsAspect;
    fitDisplay();
}

void ImageBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    fitDisplay();
}

void ImageBox::fitDisplay() {
    const Size box = getContentSize();
    centerPainter();
    // A scale-9 sprite is given the box as its size, so the aspect setting has no effect on it.
    if (Scale9Sprite* sprite = scale9Sprite()) sprite->setPreferredSize(box);
    if (Sprite* sprite = plainSprite()) {
        const auto ratio = [](float wanted, float natural) { return natural != 0 ? wanted / natural : 1; };
        const float x = ratio(box.width, sprite->getContentSize().width);
        const float y = ratio(box.height, sprite->getContentSize().height);
        // A 50 x 50 sprite in a 200 x 100 box has the ratios 4 and 2. Keeping the aspect uses 2
        // for both and shows it at 100 x 100; otherwise it fills the box.
        sprite->setScaleX(keepsAspect_ ? std::min(x, y) : x);
        sprite->setScaleY(keepsAspect_ ? std::min(x, y) : y);
    }
    renderDirty();
}

}  // namespace CCGUI
