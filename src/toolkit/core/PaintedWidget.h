#pragma once

#include "toolkit/core/CCGUIRGBWidget.h"
#include "toolkit/core/Widget.h"

namespace CCGUI {

/// A widget that one engine child paints. That node takes the widget's colour, opacity, gray level, background flag
/// and shader effects, and is hidden while a cached picture stands in for it.
class PaintedWidget : public Widget, public CCGUIRGBWidget {
public:
    using Widget::Widget;

    void setColor(engine::Color3B color) override;
    void setOpacity(uint8_t opacity) override;
    void setAlpha(uint8_t opacity) { setOpacity(opacity); }
    void setGray(float level) override;
    void setBackend(bool backend) override;
    void setRenderVisible(bool on) override;
    engine::Node* getNodeEffectOn() const override { return painter_; }

protected:
    /// Adds the node as a child, in place of the one before.
    void setPainter(engine::ColorNode* node);
    /// Null until one is set. The widget holds it, so it outlasts a script that takes it out of the tree.
    engine::ColorNode* painter() const { return painter_; }
    void centerPainter();

    ColorProtocol* coloredNode() const override { return painter_; }

private:
    engine::RefPtr<engine::ColorNode> painter_;
};

}  // namespace CCGUI
