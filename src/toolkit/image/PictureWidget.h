#pragma once

#include "engine/scene/Sprite.h"
#include "toolkit/core/PaintedWidget.h"
#include "toolkit/image/ImageTexture.h"

namespace CCGUI {

/// A widget painted by an `ImageTexture`: through a sprite, or through a scale-9 sprite when it has a size grid.
class PictureWidget : public PaintedWidget {
public:
    using PaintedWidget::PaintedWidget;

    ImageTexture* getImageTexture() const { return image_; }

    /// A scale-9 picture is never flipped.
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return plainSprite() && plainSprite()->isFlipX(); }
    bool isFlipY() const { return plainSprite() && plainSprite()->isFlipY(); }

protected:
    /// Paints with a new node for that picture, at its natural size.
    void showInNewNode(ImageTexture& image);
    /// Gives the node there is that picture, which is of the same kind. The node's size may change.
    void showInSameNode(ImageTexture& image);

    /// Null when there is no picture, or one of the other kind.
    engine::Sprite* plainSprite() const { return dynamic_cast<engine::Sprite*>(painter()); }
    engine::Scale9Sprite* scale9Sprite() const { return dynamic_cast<engine::Scale9Sprite*>(painter()); }

private:
    engine::RefPtr<ImageTexture> image_;
};

}  // namespace CCGUI
