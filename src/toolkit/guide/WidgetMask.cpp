// The part of Widget that puts up spotlights and clips nodes to shapes.

#include "engine/action/TransformActions.h"
#include "engine/core/Assert.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/GLView.h"
#include "toolkit/core/Widget.h"
#include "toolkit/guide/CCCircle.h"
#include "toolkit/guide/GuideLayer.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr int kMaskZOrder = 999;
constexpr float kSpotlightStartInScreens = 1.5f;
constexpr float kSpotlightSeconds = 0.5f;

DrawNode* createBoxStencil(Size size) {
    DrawNode* stencil = DrawNode::create();
    stencil->drawRect(Rect({}, size), {0, 1, 0, 1});
    return stencil;
}

/// A stencil that starts larger than the screen and closes in on the area.
DrawNode* createSpotlight(const Rect& area) {
    // For a frame of 800 x 600 the box starts at 1200 x 900. An area of 120 x 90 then gives the
    // end scales 120 / 1200 = 0.1 and 90 / 900 = 0.1.
    const Size frame = GLView::shared().getFrameSize();
    const Size start(frame.width * kSpotlightStartInScreens, frame.height * kSpotlightStartInScreens);
    DrawNode* stencil = createBoxStencil(start);
    // The anchor is a fraction of the content size, so the size must be set for 0.5 to mean the
    // middle. The box then shrinks around the centre of the area.
    stencil->setContentSize(start);
    stencil->setAnchorPoint({0.5f, 0.5f});
    stencil->setPosition(area.center());
    stencil->runAction(ScaleTo::create(kSpotlightSeconds, area.width / start.width, area.height / start.height));
    return stencil;
}

// The touch rectangle counts at once and in whole points, while the visible hole needs the length
// of the action to reach the area and keeps its fractions.
void aim(ClippingNode& mask, GuideLayer& guide, const Rect& area, ScriptHandler handler) {
    guide.setRectShow(truncate(area.x), truncate(area.y), truncate(area.width), truncate(area.height),
                      std::move(handler));
    mask.setStencil(createSpotlight(area));
}

// Puts the content into a clipping node of the content's own size, centred in the parent. The
// stencil is therefore placed in coordinates of that size. On false, neither node has been
// touched.
bool clipInto(Node* parent, Node* content, Node* stencil) {
    if (!ENGINE_ASSERT_MSG(parent && content && !content->getParent(), "a parent and a free content node are needed")) {
        return false;
    }
    const Size size = content->getContentSize();
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setContentSize(size);
    clip->setAnchorPoint({0.5f, 0.5f});
    clip->setPosition(parent->getContentSize().center());
    content->setPosition(size.center());
    clip->addChild(content);
    parent->addChild(clip);
    return true;
}

}  // namespace

void Widget::addMaskToWidget(Widget* target, float x, float y, float width, float height, ScriptHandler handler) {
    if (!ENGINE_ASSERT_MSG(target, "a mask needs a widget to lie on")) return;
    // These references keep reused nodes alive while the mask is between its old parent and the
    // new one.
    const RefPtr<ClippingNode> mask = mask_ ? mask_.get() : ClippingNode::create();
    const RefPtr<GuideLayer> guide = guideLayer_ ? guideLayer_.get() : GuideLayer::create();
    mask_ = mask.get();
    guideLayer_ = guide.get();
    // A guide that is used again already hangs in the mask and must not be added twice.
    if (!guide->getParent()) mask->addChild(guide);
    // Inverted, the mask draws its children outside the stencil, so the shade leaves the spotlight
    // open.
    mask->setInverted(true);
    mask->removeFromParentAndCleanup(false);
    aim(*mask, *guide, {x, y, width, height}, std::move(handler));
    target->addChild(mask, kMaskZOrder);
}

// An existing mask stays on the widget it lies on, and the target is then ignored. It matters only
// when a mask has to be put up first.
void Widget::setMastPosition(Widget* target, float x, float y, float width, float height, ScriptHandler handler) {
    if (mask_ && guideLayer_) {
        aim(*mask_, *guideLayer_, {x, y, width, height}, std::move(handler));
    } else {
        addMaskToWidget(target, x, y, width, height, std::move(handler));
    }
}

// The members are emptied before the nodes are taken down, and the local references hold the nodes
// until the end. A second call finds nothing to do.
void Widget::RemoveMask(Widget*) {
    const RefPtr<GuideLayer> guide = std::exchange(guideLayer_, nullptr).get();
    const RefPtr<ClippingNode> mask = std::exchange(mask_, nullptr).get();
    if (guide) {
        guide->removeLayer();
        guide->removeFromParent();
    }
    if (mask) mask->removeFromParent();
}

CCCircle* Widget::drawAphaCircle(Node* parent, Node* content, float radius, float startAngle, float sweep) {
    CCCircle* circle = CCCircle::create(radius, startAngle, sweep);
    if (!clipInto(parent, content, circle)) return nullptr;
    // The content may be read only here, after clipInto has refused a null one.
    circle->setPosition(content->getContentSize().center());
    return circle;
}

DrawNode* Widget::drawAphaRect(Node* parent, Node* content, float width, float height, float x, float y) {
    DrawNode* stencil = createBoxStencil({width, height});
    // The box is drawn from its own origin, so x and y place its corner, not its centre. A width
    // of 50 at x = 10 shows 10 to 60.
    stencil->setPosition(x, y);
    return clipInto(parent, content, stencil) ? stencil : nullptr;
}

}  // namespace CCGUI
