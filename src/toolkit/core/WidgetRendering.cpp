/*
 * Replaces the contents of a widget with one cached picture of them. renderDirty marks the nearest
 * caching widget at or above a change, updateNodes redraws it when its turn comes, and renderCool
 * swaps the live contents for the new picture. renderHot goes back to live drawing. Whether a
 * picture is in use shows in the parent of its sprite.
 */
#include <cstdlib>
#include <limits>

#include "engine/render/ShaderCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "framework/lw/effect/JEffectAction.h"
#include "toolkit/core/CCGUIUtil.h"
#include "toolkit/core/ImageRenderManager.h"
#include "toolkit/core/Widget.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr int64_t kRedrawIntervalMs = 100;
constexpr float kNeverGray = -1;
constexpr uint8_t kDebugOpacity = 100;

/// One time for all widgets, so that they take turns and no frame redraws many.
int64_t& lastRedrawMs() {
    static int64_t last = CCGUIUtil::getTimeTick();
    return last;
}

uint8_t randomChannel() {
    return static_cast<uint8_t>(std::rand() % 255);
}

}  // namespace

void Widget::setRenderActive(bool active) {
    if (!active) {
        // Must run while renderActive_ and cache_ are still set: renderHot returns at once without
        // the first and detaches the picture through the second.
        renderHot();
        cache_ = nullptr;
    }
    ImageRenderManager::sharedMgr()->removeRender(this);
    if (active) ImageRenderManager::sharedMgr()->addRender(this);
    renderActive_ = active;
    renderDirty();
}

// The search starts at the widget itself, and without a caching widget on the way up nothing is
// marked. The higher staleness wins, so a later, milder request does not undo a pending kNow.
void Widget::renderDirty(bool now) {
    Widget* cached = this;
    while (cached && !cached->renderActive_) cached = cached->parentWidget_;
    if (cached) cached->staleness_ = std::max(cached->staleness_, now ? Staleness::kNow : Staleness::kSoon);
}

bool Widget::renderCool() {
    if (!renderActive_ || !isVisible()) return false;
    const RefPtr self(this);
    // The old picture is a child of this widget and would otherwise be drawn into the new one.
    removeCachedImage();
    if (drawCachedImage()) {
        Sprite* image = cache_->getSprite();
        image->setPosition(getContentSize().center());
        addChild(image, -1, kCachedImageTag);
        setRenderVisible(false);
        image->setVisible(true);
    } else {
        showLive(*this);
    }
    staleness_ = Staleness::kClean;
    return true;
}

void Widget::renderHot() {
    if (!renderActive_) return;
    // Detached first, because showLive stops at a widget whose picture is still attached, this one
    // included.
    removeCachedImage();
    showLive(*this);
    staleness_ = Staleness::kClean;
}

void Widget::beginRender() {
    for (Widget* child : widgets_) child->beginRender();
}

void Widget::endRender() {
    for (Widget* child : widgets_) child->endRender();
}

void Widget::setRenderVisible(bool on) {
    isSwitchedOff_ = !on;
    for (Node* child : getChildren()) child->setRenderVisible(on);
}

void Widget::setVisible(bool visible) {
    if (visible == isVisible()) return;
    Node::setVisible(visible);
    renderDirty();
}

void Widget::setGray(float level) {
    Node::setGray(level);
    for (Widget* child : widgets_) child->setGray(level);
    renderDirty();
}

void Widget::whiteBlack(Widget* exempt, bool on) {
    setGlobalGray(on ? 1 : 0);
    // setGray carries kNeverGray down the whole branch of the exempt widget. Existing pictures
    // have the former gray drawn into them, hence the update that follows.
    if (exempt) exempt->setGray(on ? kNeverGray : 0);
    ImageRenderManager::sharedMgr()->updateAllRender();
}

void Widget::showDebugLayer(bool show, bool recursive) {
    if (show && !debugLayer_) {
        debugLayer_ = GradientLayer::create({kWhite, kDebugOpacity},
                                            {randomChannel(), randomChannel(), randomChannel(), kDebugOpacity});
        debugLayer_->setContentSize(Node::getContentSize());
        Node::addChild(debugLayer_, 0, kNoTag);
    }
    if (debugLayer_) debugLayer_->setVisible(show);
    if (!recursive) return;
    for (Widget* child : widgets_) child->showDebugLayer(show, true);
}

const char* Widget::getDefaultProgramKey() const {
    return kShaderPositionTextureColor;
}

void Widget::runEffectAction(JEffectAction* action) {
    Node* node = getNodeEffectOn();
    if (!node) return;
    if (!action) {
        node->setShaderProgram(ShaderCache::shared().programForKey(getDefaultProgramKey()));
    } else if (action->getDuration() <= std::numeric_limits<float>::epsilon()) {
        action->runImmediately(node);
    } else {
        node->runAction(action);
    }
    renderDirty();
}

void Widget::updateNodes() {
    if (renderActive_ && staleness_ != Staleness::kClean && isVisible()) {
        const int64_t last = lastRedrawMs();
        const int64_t now = CCGUIUtil::getTimeTick();
        // kNow skips the wait, but still restarts it for the other widgets. After a redraw at
        // 1000, a kSoon widget is passed over at 1100, since 100 > 100 fails, and redraws at 1101.
        if (staleness_ == Staleness::kNow || now - last > kRedrawIntervalMs) {
            renderCool();
            lastRedrawMs() = now;
        }
    }
    Node::updateNodes();
}

void Widget::setPartVisible(Node* part, bool visible) {
    if (!part) return;
    part->Node::setVisible(visible);
    // Dead entries go together with the part itself, so a part hidden twice is listed once.
    // showLive later uses the list to show the parts again.
    std::erase_if(hiddenParts_, [part](Node* hidden) { return !hidden || hidden == part; });
    if (visible) return;
    hiddenParts_.emplace_back(part);
    isSwitchedOff_ = true;
}

bool Widget::drawCachedImage() {
    const int width = truncate(getContentSize().width);
    const int height = truncate(getContentSize().height);
    // The texture is reused while the truncated size stays the same: a width going from 200.2 to
    // 200.9 keeps it, and 201 calls for a new one.
    if (!cache_ || cache_->getTexture()->getPixelsWide() != width || cache_->getTexture()->getPixelsHigh() != height) {
        if (!(cache_ = RenderTexture::create(width, height))) return false;
        cache_->setRedrawHandler([widget = WeakPtr(this)] {
            if (widget && widget->getChildByTag(kCachedImageTag)) widget->renderDirty(true);
        });
        // Whatever is gray was drawn gray into it.
        cache_->setGray(kNeverGray);
        cache_->getSprite()->removeFromParent();
    }
    // An earlier renderCool left the contents switched off, and the new picture would lack them.
    setRenderVisible(true);
    beginRender();
    cache_->beginWithClear(0, 0, 0, 0);
    visitContents();
    cache_->end();
    endRender();
    return true;
}

void Widget::removeCachedImage() {
    if (cache_) cache_->getSprite()->removeFromParent();
}

/// Undoes the render-visible switch, except below widgets that show a picture of their own.
void Widget::showLive(Node& node) {
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        // Contents below an attached picture must stay off, or they would be drawn in addition to
        // it.
        if (widget->cache_ && widget->cache_->getSprite()->getParent() == widget) return;
        widget->isSwitchedOff_ = false;
        for (Node* part : std::exchange(widget->hiddenParts_, {})) {
            if (part) part->Node::setVisible(true);
        }
    }
    for (Node* child : node.getChildren()) showLive(*child);
}

}  // namespace CCGUI
