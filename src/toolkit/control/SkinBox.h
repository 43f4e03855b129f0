#pragma once

#include "toolkit/image/PictureWidget.h"

namespace CCGUI {

enum CCGUISkinType : int32_t { CCGUI_SKIN_TYPE_BUTTON, CCGUI_SKIN_TYPE_CHECKBOX, CCGUI_SKIN_TYPE_PROGRESS };

/// Shows one half of a picture that holds two states, the normal one above the pressed or selected one. A progress
/// skin has only one state and is shown whole.
class SkinBox : public PictureWidget {
public:
    /// Without a picture.
    static SkinBox* create(const char* name);
    /// Null without a picture.
    static SkinBox* create(const char* name, ImageTexture* image, CCGUISkinType type);

    using Widget::init;
    bool init(const char* name, ImageTexture* image, CCGUISkinType type);

    /// The box takes the size of one state, and the picture's sprite frame is cut to it. Null changes nothing.
    void setImageTexture(ImageTexture* image, CCGUISkinType type);

    /// Shows a state without touching `isChanged`.
    void setImageUsing(bool first);
    /// Toggles `isChanged` and shows that state.
    void changeImage() { setChanged(!changed_); }
    void setChanged(bool changed);
    bool isChanged() const { return changed_; }

    /// A plain picture is scaled to the width, and keeps its proportions.
    void setContentSize(engine::Size size) override;

private:
    bool hasTwoStates() const { return type_ <= CCGUI_SKIN_TYPE_CHECKBOX; }
    static engine::Rect getImageFrameRect(const ImageTexture& image, int state);

    CCGUISkinType type_ = CCGUI_SKIN_TYPE_BUTTON;
    bool changed_ = false;
};

}  // namespace CCGUI
