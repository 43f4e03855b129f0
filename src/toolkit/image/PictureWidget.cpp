/*
 * Connects a picture to the node that paints it. The kind of picture decides the kind of node, and
 * later calls find out which one they have by casting the painter.
 */
#include "toolkit/image/PictureWidget.h"

using namespace engine;

namespace CCGUI {

void PictureWidget::setFlipX(bool flip) {
    if (Sprite* sprite = plainSprite()) sprite->setFlipX(flip);
    renderDirty();
}

void PictureWidget::setFlipY(bool flip) {
    if (Sprite* sprite = plainSprite()) sprite->setFlipY(flip);
    renderDirty();
}

void PictureWidget::showInNewNode(ImageTexture& image) {
    image_ = &image;
    if (image.isScale9Image()) {
        setPainter(image.createScale9Sprite());
    } else {
        setPainter(Sprite::createWithSpriteFrame(image.getSpriteFrame()));
    }
}

void PictureWidget::showInSameNode(ImageTexture& image) {
    image_ = &image;
    // At most one of the two casts succeeds. A picture of the other kind needs showInNewNode.
    if (Scale9Sprite* sprite = scale9Sprite()) image.applyTo(*sprite);
    if (Sprite* sprite = plainSprite()) sprite->setDisplayFrame(image.getSpriteFrame());
    renderDirty();
}

}  // namespace CCGUI
