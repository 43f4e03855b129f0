/*
 * Covers its area with translucent black and decides, as a touch begins, whether the layer claims
 * it. Showing and hiding switches the touches along with the picture, so a hidden guide blocks
 * nothing.
 */
#include "toolkit/guide/GuideLayer.h"

#include "engine/scene/ColorLayer.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr int kGuideTouchPriority = -2000;
constexpr Color4B kShade{kBlack, 150};

}  // namespace

bool GuideLayer::init() {
    addChild(ColorLayer::create(kShade));
    setTouchPriority(kGuideTouchPriority);
    setTouchEnabled(true);
    return true;
}

void GuideLayer::setRectShow(int x, int y, int width, int height, ScriptHandler handler) {
    highlight_ =
        Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height));
    handler_ = std::move(handler);
}

void GuideLayer::setGuideVisible(bool visible) {
    setVisible(visible);
    setTouchEnabled(visible);
}

bool GuideLayer::ccTouchBegan(Touch* touch, Event*) {
    // A touch inside the rectangle is left unclaimed and goes on to whatever lies below.
    if (highlight_.containsPoint(touch->getLocation())) return false;
    handler_();
    return true;
}

}  // namespace CCGUI
