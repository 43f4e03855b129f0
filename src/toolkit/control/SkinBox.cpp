#include "toolkit/control/SkinBox.h"

#include "engine/core/Log.h"

using namespace engine;

namespace CCGUI {

SkinBox* SkinBox::create(const char* name) {
    return engine::create<SkinBox>(name);
}

SkinBox* SkinBox::create(const char* name, ImageTexture* image, CCGUISkinType type) {
    return engine::create<SkinBox>(name, image, type);
}

bool SkinBox::init(const char* name, ImageTexture* image, CCGUISkinType type) {
    setImageTexture(image, type);
    return image && Widget::init(name, image->getContentSize());
}

void SkinBox::setImageTexture(ImageTexture* image, CCGUISkinType type) {
    if (!image) return;
    type_ = type;
    if (hasTwoStates()) image->getSpriteFrame()->setRect(getImageFrameRect(*image, changed_));
    showInNewNode(*image);
    setContentSize(image->getSpriteFrameRect().size());
}

void SkinBox::setImageUsing(bool first) {
    if (!hasTwoStates()) return;
    ImageTexture* image = getImageTexture();
    if (!image) {
        // A box without a picture has no sprite either, and both are reported.
        log("warning:skin box change image null");
        return log("SkinBox::setImageUsing : m_imageTexture is NULL");
    }
    image->getSpriteFrame()->setRect(getImageFrameRect(*image, !first));
    showInSameNode(*image);
    if (Scale9Sprite* sprite = scale9Sprite()) sprite->setPreferredSize(getContentSize());
}

void SkinBox::setChanged(bool changed) {
    changed_ = changed;
    setImageUsing(!changed);
}

void SkinBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    centerPainter();
    if (Scale9Sprite* sprite = scale9Sprite()) sprite->setPreferredSize(size);
    if (Sprite* sprite = plainSprite(); sprite && sprite->getContentSize().width != 0) {
        sprite->setScale(size.width / sprite->getContentSize().width);
    }
    renderDirty();
}

/// Cut from the whole picture rather than from its frame, so that one picture can serve several boxes.
Rect SkinBox::getImageFrameRect(const ImageTexture& image, int state) {
    Rect rect = image.getRect();
    rect.height /= 2;
    if (image.getSpriteFrame()->isRotated()) {
        rect.x += static_cast<float>(1 - state) * rect.height;
    } else {
        rect.y += static_cast<float>(state) * rect.height;
    }
    return rect;
}

}  // namespace CCGUI
