#include "toolkit/core/PaintedWidget.h"

using namespace engine;

namespace CCGUI {

void PaintedWidget::setColor(Color3B color) {
    if (color == getColor()) return;
    CCGUIRGBWidget::setColor(color);
    renderDirty();
}

void PaintedWidget::setOpacity(uint8_t opacity) {
    if (opacity == getOpacity()) return;
    CCGUIRGBWidget::setOpacity(opacity);
    renderDirty();
}

void PaintedWidget::setGray(float level) {
    Widget::setGray(level);
    if (painter_) painter_->setGray(level);
}

void PaintedWidget::setBackend(bool backend) {
    Widget::setBackend(backend);
    if (painter_) painter_->setBackend(backend);
}

void PaintedWidget::setRenderVisible(bool on) {
    Widget::setRenderVisible(on);
    setPartVisible(painter_, on);
}

void PaintedWidget::setPainter(ColorNode* node) {
    if (const RefPtr<ColorNode> old = std::exchange(painter_, node)) old->removeFromParent();
    if (node) {
        node->setGray(getGray());
        node->setBackend(isBackend());
        addChild(node);
    }
    renderDirty();
}

void PaintedWidget::centerPainter() {
    if (painter_) painter_->setPosition(getContentSize().center());
}

}  // namespace CCGUI
