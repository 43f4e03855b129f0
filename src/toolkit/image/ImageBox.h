#pragma once

#include "toolkit/image/PictureWidget.h"

namespace CCGUI {

/// Shows one picture, fitted to the widget's size.
class ImageBox : public PictureWidget {
public:
    /// Without a picture.
    static ImageBox* create(const char* name);
    /// Null, reported as a script error, without a picture.
    static ImageBox* create(const char* name, ImageTexture* image);
    /// Null when there is no such picture.
    static ImageBox* createWithFrameName(const char* name, const char* frameName);

    ImageBox() : PictureWidget(CCGUI_WIDGET_TYPE_IMAGE) {}
    using Widget::init;
    bool init(const char* name, ImageTexture* image);

    /// The box keeps its size, unless this is its first picture or of the other kind than the last. Null changes
    /// nothing.
    void setImageTexture(ImageTexture* image);

    /// Keeps the proportions of a plain picture.
    void setGeometricScaling(bool keepsAspect);
    bool isGeometricScaling() const { return keepsAspect_; }

    void setContentSize(engine::Size size) override;

private:
    void fitDisplay();

    bool keepsAspect_ = false;
};

}  // namespace CCGUI
