#include "toolkit/core/Widget.h"

#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "toolkit/core/ImageRenderManager.h"
#include "toolkit/core/WidgetManager.h"

using namespace engine;

namespace CCGUI {

Widget* Widget::create(const char* name) {
    return engine::create<Widget>(name);
}

Widget* Widget::create(const char* name, Point position, Size size) {
    return placed(create(name), position, size);
}

Widget::Widget(WidgetType type) : TouchNode(false, false), type_(type) {}

Widget::~Widget() {
    if (listedIn_) listedIn_->unlist(*this);
    if (auto* renders = ImageRenderManager::existingInstance(); renders && renderActive_) renders->removeRender(this);
    // The children's destroy handlers must not reach what is left of this widget.
    expireWeakReferences();
    Widget::clearWidgets();
    while (!widgets_.empty()) unlist(*widgets_.back());
}

bool Widget::init(const char* name) {
    return init(name, Size(102, 75));
}

bool Widget::init(const char* name, Size size) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    setName(name);
    return true;
}

UIData* Widget::getUIData() {
    if (!data_) data_ = std::make_unique<UIData>();
    return data_.get();
}

void Widget::setContentSize(Size size) {
    Node::setContentSize(size);
    if (debugLayer_) debugLayer_->setContentSize(size);
}

void Widget::setSizeByScale(float x, float y) {
    if (!getParent()) return;
    const Size outer = getParent()->getContentSize();
    setContentSize({outer.width * x, outer.height * y});
}

void Widget::makeMeCenter() {
    if (getParent()) setPosition(getParent()->getContentSize().center());
}

void Widget::makeMeLeft() {
    if (getParent()) setPositionX(getContentSize().width / 2);
}

void Widget::makeMeRight() {
    if (getParent()) setPositionX(getParent()->getContentSize().width - getContentSize().width / 2);
}

void Widget::makeMeTop() {
    if (getParent()) setPositionY(getContentSize().height / 2);
}

void Widget::makeMeBottom() {
    if (getParent()) setPositionY(getParent()->getContentSize().height - getContentSize().height / 2);
}

Rect Widget::getRectTouchable() const {
    const Rect own = TouchNode::getRectTouchable();
    // The nearest container's rectangle is already cut to those around it.
    const Widget* container = parentWidget_ ? parentWidget_->findScrollContainer() : nullptr;
    if (!container || !container->getParent() || !getParent()) return own;
    const Rect inWorld = container->getParent()->nodeToWorldTransform().apply(container->getRectTouchable());
    const Rect window = getParent()->nodeToWorldTransform().inverse().apply(inWorld);
    return own.intersectsRect(window) ? own.intersection(window) : Rect(own.origin(), Size());
}

void Widget::registerUpdate(ScriptHandler handler) {
    handlers_.update = std::move(handler);
    if (handlers_.update) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void Widget::update(float seconds) {
    const int id = handlers_.update.id();
    if (handlers_.update(this, seconds) != 0) log("update: error execute %d by handler\n", id);
}

void Widget::onExit() {
    if (auto* manager = WidgetManager::existingInstance()) manager->onWidgetExit(this);
    // Its touch ends here: a widget that comes back must not still be held.
    if (holdable_) cancelDetectHold();
    TouchNode::onExit();
}

}  // namespace CCGUI
