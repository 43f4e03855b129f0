#pragma once

#include "toolkit/control/ButtonBase.h"
#include "toolkit/control/SkinBox.h"
#include "toolkit/text/RichTextBox.h"

namespace CCGUI {

class CheckBox;

/// Lets a click on the label toggle the box, once a script has made the label touchable.
class CheckBoxTouchDelegate : public TouchDelegate {
public:
    explicit CheckBoxTouchDelegate(CheckBox& box) : box_(box) {}
    void onClick(TouchNode*) override;

private:
    CheckBox& box_;
};

/// A two-state picture at the left edge and a label after it. Every click toggles it.
class CheckBox : public ButtonBase {
public:
    static CheckBox* create(const char* name);
    bool init(const char* name);

    void setBackgroundImage(ImageTexture* image);
    /// The text wraps in the room beside the picture.
    void setText(const char* text);
    RichTextBox* getTextBox() const { return label_; }

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    void setContentSize(engine::Size size) override;
    void click(engine::Touch* touch, engine::Event* event) override;
    /// The picture shrinks a little under the finger.
    void setPushedState(bool pushed) override;

private:
    static constexpr float kLineHeight = 24;

    void updateDisplay();

    const engine::RefPtr<SkinBox> background_ = SkinBox::create("m_backgroundImage");
    const engine::RefPtr<RichTextBox> label_ = RichTextBox::create("textbox", {1, 1}, kLineHeight);
    CheckBoxTouchDelegate labelDelegate_{*this};
    bool selected_ = false;
};

}  // namespace CCGUI
