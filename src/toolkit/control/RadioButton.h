#pragma once

#include "toolkit/control/Button.h"
#include "toolkit/text/TextBMBox.h"

namespace CCGUI {

/// Selected by a click, which deselects the radio buttons that have the same parent widget and group id.
class RadioButton : public ButtonBase {
public:
    static RadioButton* create(const char* name, int group, const char* text);
    /// With the title in two bitmap fonts, one for each state, and at the right edge.
    static RadioButton* create(const char* name, int group, const char* text, const char* normalFont,
                               const char* selectedFont);

    RadioButton() : ButtonBase(CCGUI_WIDGET_TYPE_RADIO) {}
    bool init(const char* name, int group, const char* text);
    bool init(const char* name, int group, const char* text, const char* normalFont, const char* selectedFont);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void deselect() { setSelected(false); }
    void deselectOtherButtonsInGroup();
    /// Null without a parent widget, or when none is selected.
    RadioButton* getSelectedButtonInGroup() const;
    void setGroupID(int group) { group_ = group; }
    int getGroupID() const { return group_; }

    /// A scale-9 picture takes the button's size; any other gives the button its own.
    void setBackgroundImage(ImageTexture* image);
    ImageTexture* getBackgroundImage() const { return background_->getImageTexture(); }
    /// A two-state picture over the background. Only the first call counts.
    void addTitleImage(ImageTexture* image);
    Button* getTitleImageButton() const { return titleImage_; }

    void setTitle(const char* text);
    void setFontSize(float size);
    void setTextAlign(engine::TextAlignment alignment);
    void setTextVAlign(engine::VerticalTextAlignment alignment);
    /// These three show when the title is next laid out.
    void setTextOffset(engine::Point offset) { textOffset_ = offset; }
    void setTextColorNormal(engine::Color3B color) { normalColor_ = color; }
    void setTextColorSelected(engine::Color3B color) { selectedColor_ = color; }
    engine::Color3B getTextColorNormal() const { return normalColor_; }
    engine::Color3B getTextColorSelected() const { return selectedColor_; }

    void setContentSize(engine::Size size) override;
    void click(engine::Touch* touch, engine::Event* event) override;

private:
    std::vector<RadioButton*> groupMembers() const;
    void updateText();

    const engine::RefPtr<SkinBox> background_ = SkinBox::create("SkinBox for RadioButton");
    const engine::RefPtr<TextBox> title_ = TextBox::create("RadioButtonText", "");
    engine::RefPtr<TextBMBox> normalTitle_;
    engine::RefPtr<TextBMBox> selectedTitle_;
    engine::RefPtr<Button> titleImage_;
    engine::Color3B normalColor_;
    engine::Color3B selectedColor_;
    engine::Point textOffset_;
    int group_ = 0;
    bool selected_ = false;
};

/// A two-state picture that takes no touches, for the middle of a radio or tab button.
Button* createTitleImage(ImageTexture* image, bool selected);

}  // namespace CCGUI
