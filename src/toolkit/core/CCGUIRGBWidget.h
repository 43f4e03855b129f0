#pragma once

#include "engine/scene/ColorNode.h"

namespace CCGUI {

/// The colour and opacity of a widget, which are those of the node that paints it. Without such a node the widget
/// reads as white with opacity 0, and the setters do nothing.
class CCGUIRGBWidget : public engine::ColorProtocol {
public:
    void setColor(engine::Color3B color) override {
        if (ColorProtocol* node = coloredNode()) node->setColor(color);
    }
    engine::Color3B getColor() const override { return coloredNode() ? coloredNode()->getColor() : engine::kWhite; }

    void setOpacity(uint8_t opacity) override {
        if (ColorProtocol* node = coloredNode()) node->setOpacity(opacity);
    }
    uint8_t getOpacity() const override { return coloredNode() ? coloredNode()->getOpacity() : 0; }

    // Nothing cascades, and that cannot be switched.
    bool isCascadeColorEnabled() const { return false; }
    bool isCascadeOpacityEnabled() const { return false; }
    bool isOpacityModifyRGB() const { return false; }
    void setCascadeColorEnabled(bool) {}
    void setCascadeOpacityEnabled(bool) {}
    void setOpacityModifyRGB(bool) {}

protected:
    virtual ColorProtocol* coloredNode() const { return nullptr; }
};

}  // namespace CCGUI
