#pragma once

#include "engine/action/Action.h"
#include "toolkit/control/ButtonBase.h"
#include "toolkit/control/SkinBox.h"
#include "toolkit/text/TextBox.h"

namespace CCGUI {

/// A two-state skin with a title. It shrinks when pressed, and bounces and sounds when released.
class Button : public ButtonBase, public CCGUIRGBWidget {
public:
    static Button* create(const char* name, engine::Point position = {}, engine::Size size = {102, 75});

    Button() : ButtonBase(CCGUI_WIDGET_TYPE_BUTTON) {}
    bool init(const char* name, engine::Point position, engine::Size size);

    /// The button takes the size of one state.
    void setSkinBox(ImageTexture* image);
    SkinBox* getSkinBox() const { return skin_; }

    void setTitle(const char* text) { title_->setText(text); }
    TextBox* getTitleTextBox() const { return title_; }
    void setTitleColor(engine::Color3B normal, engine::Color3B down);
    virtual engine::Color3B getTitleNormalColor() const { return titleNormalColor_; }
    virtual engine::Color3B getTitleDownColor() const { return titleDownColor_; }

    void enableClickAnimate(bool enabled) { animates_ = enabled; }
    /// When off, a button that is pushed takes no new touch.
    void setChangeImgOnTouch(bool changes) { changesImageOnTouch_ = changes; }

    /// The pressed look, and the released one. A button that is kept pushed keeps its pressed skin and title.
    void changeBegin();
    void changeEnd();

    void setPushedState(bool pushed) override;
    bool isTouchable() const override { return (changesImageOnTouch_ || !isPushed()) && ButtonBase::isTouchable(); }
    using ButtonBase::touchBegin;
    using ButtonBase::touchEnd;
    void touchBegin(engine::Touch* touch, engine::Event* event) override;
    void touchEnd(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

    void setContentSize(engine::Size size) override;
    void setBackend(bool backend) override;
    /// A pushed button stays out of the cached picture, and is drawn live.
    void setRenderVisible(bool on) override;
    engine::Node* getNodeEffectOn() const override { return skin_->getNodeEffectOn(); }

protected:
    ColorProtocol* coloredNode() const override { return skin_; }

private:
    void animate(std::vector<engine::FiniteTimeAction*> steps);
    void showParts(bool visible);

    // Held, so that they outlast a script that takes them out of the tree.
    const engine::RefPtr<SkinBox> skin_ = SkinBox::create("SkinBox for Button");
    const engine::RefPtr<TextBox> title_ = TextBox::create("title", "");
    engine::WeakPtr<engine::Action> animation_;
    engine::Color3B titleNormalColor_;
    engine::Color3B titleDownColor_;
    bool animates_ = true;
    bool changesImageOnTouch_ = true;
};

}  // namespace CCGUI
