/*
 * Maintains the tree of widgets beside the engine's tree of nodes. A child enters through adopt
 * and listWidget and leaves through unlist, which keep the parent's widgets_, the child's
 * listedIn_ and parentWidget_, and the count childrenOnTop_ in step. The order of widgets_ is the
 * stacking order, which reorderWidgets turns into node z orders. Linking and removing can run
 * scripts, so methods hold references across such calls and check the links again afterwards.
 */
#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/script/LuaEngine.h"
#include "toolkit/core/CCGUIUtil.h"
#include "toolkit/core/StringCacheManager.h"
#include "toolkit/core/Widget.h"
#include "toolkit/core/WidgetManager.h"

using namespace engine;

namespace CCGUI {

void Widget::addWidget(Widget* child) {
    if (!child) {
        log("addWidget NULL\n");
        LuaEngine::shared().reportError("addWidget NULL");
    } else if (child == this) {
        log("Widget::addWidget: %s addWidget self.\n", getName());
    } else if (child->listedIn_ != this && canAdopt(*child)) {
        adopt(*child);
    }
}

// The child is unlisted before onWidgetRemove, so its handler finds it without a parent widget and
// may add it elsewhere. The local reference keeps it alive in between.
void Widget::removeWidget(Widget* child) {
    const RefPtr self(this);
    if (child && child->listedIn_ == this) {
        const RefPtr keepAlive(child);
        unlist(*child);
        child->onWidgetRemove();
        // Unless its destroy handler has given it another home.
        if (!child->listedIn_) child->removeFromParentAndCleanup(true);
    }
    renderDirty();
}

void Widget::delinkWidget(Widget* child) {
    const RefPtr self(this);
    if (child && child->listedIn_ == this) {
        // Handed to the manager before the list lets go of it; listWidget ends this with
        // releaseDelinked. Unlike removeWidget, this method does not call onWidgetRemove and
        // detaches without cleanup.
        WidgetManager::sharedMgr()->keepDelinked(child);
        unlist(*child);
        child->removeFromParentAndCleanup(false);
    }
    renderDirty();
}

void Widget::linkWidget(Widget* child) {
    if (child == this) {
        log("Widget::linkWidget: %s link self.\n", getName());
    } else if (child && child->listedIn_ != this && canAdopt(*child)) {
        adopt(*child);
    }
}

void Widget::replaceWidget(Widget* old, Widget* replacement) {
    if (!old || !replacement || old == replacement || old->listedIn_ != this) return;
    const RefPtr self(this);
    const RefPtr keepOld(old);
    const RefPtr keepNew(replacement);
    Widget::linkWidget(replacement);
    // Linking may fail or run scripts that move either widget, so both must still be listed here.
    if (replacement->listedIn_ != this || old->listedIn_ != this) return;

    // Linking put the replacement last; it now moves to just before the old one. From [a, old, c]
    // the list becomes [a, old, c, new], then [a, new, old, c], and [a, new, c] once the old one
    // is removed.
    std::erase(widgets_, replacement);
    widgets_.insert(std::ranges::find(widgets_, old), replacement);
    replacement->setTag(old->getTag());
    replacement->setPosition(old->getPosition());
    replacement->setContentSize(old->getContentSize());
    // The node's own z order is meant here; Widget::setZOrder would take the number as a place in
    // the list.
    replacement->Node::setZOrder(old->getZOrder());
    removeWidget(old);
    if (childrenOnTop_ > 0) reorderWidgets();
}

void Widget::clearWidgets() {
    const RefPtr self(this);
    // Loops over a snapshot because removeWidget changes widgets_.
    for (const RefPtr<Widget>& child : snapshotOfWidgets()) removeWidget(child);
    mask_ = nullptr;
    guideLayer_ = nullptr;
}

void Widget::removeFromParentWidget() {
    if (parentWidget_) parentWidget_->removeWidget(this);
}

void Widget::setParentWidget(Widget* parent) {
    // A circle would make the loops that climb parentWidget_ endless. When one is refused, the
    // earlier parent stays.
    const bool closesCircle = parent && (parent == this || parent->isChildOf(this));
    if (ENGINE_ASSERT_MSG(!closesCircle, "a widget cannot be its own ancestor")) parentWidget_ = parent;
}

Widget* Widget::getWidget(int index) const {
    return index >= 0 && static_cast<size_t>(index) < widgets_.size() ? widgets_[static_cast<size_t>(index)] : nullptr;
}

Widget* Widget::getNextChildWidget(const Widget* child) const {
    const auto found = std::ranges::find(widgets_, child);
    // A child that is not listed, or null, yields the first widget, and the last child yields
    // null. Over [a, b], starting from null gives a, then b, then null.
    return Widget::getWidget(found == widgets_.end() ? 0 : static_cast<int>(found - widgets_.begin()) + 1);
}

Widget* Widget::getChild(const char* name) const {
    // The name is turned into its cached entry because findByKey compares entries by address, not
    // by text.
    return name ? findByKey(StringCacheManager::sharedMgr()->cacheString(name)) : nullptr;
}

// A widget does not count as its own child, and a null ancestor gives false.
bool Widget::isChildOf(const Widget* ancestor) const {
    const Widget* above = parentWidget_;
    while (above && above != ancestor) above = above->parentWidget_;
    return above != nullptr;
}

bool Widget::isAbsolutelyVisible() const {
    // Climbs the nodes rather than the widgets, so a hidden plain node in between counts too.
    // Reaching null means that none was hidden.
    const Node* node = this;
    while (node && node->isVisible()) node = node->getParent();
    return node == nullptr;
}

void Widget::setTreeLevel(int level) {
    treeLevel_ = level;
    for (Widget* child : widgets_) child->setTreeLevel(truncate(level + 1.0));
}

void Widget::setZOrder(Widget* child, int place) {
    if (!child || child->listedIn_ != this || widgets_.size() <= 1) return;
    // Places count from 1 and are clamped. Among three widgets, place 0 gives index 0 and place 9
    // gives index 2.
    moveInList(*child, static_cast<size_t>(std::clamp(place, 1, static_cast<int>(widgets_.size())) - 1));
}

void Widget::setZOrder(int place) {
    if (parentWidget_) parentWidget_->setZOrder(this, place);
}

void Widget::toTopZOrder() {
    if (parentWidget_) parentWidget_->toTopZOrder(this);
}

void Widget::active(Widget* child) {
    if (child && child->frontable_ && child->listedIn_ == this) moveInList(*child, widgets_.size() - 1);
}

void Widget::active() {
    if (parentWidget_) parentWidget_->active(this);
}

void Widget::setAlwaysOnTop(bool onTop) {
    // The difference is 1, 0 or -1, so setting the same value twice does not count twice. It must
    // be taken before alwaysOnTop_ changes.
    if (listedIn_) listedIn_->childrenOnTop_ += onTop - alwaysOnTop_;
    alwaysOnTop_ = onTop;
}

void Widget::removeAllChildrenWithCleanup(bool cleanup) {
    if (!widgets_.empty()) {
        std::string path = getName();
        // Ancestors come nearest first and each is put in front, so c inside b inside a reads
        // a->b->c.
        for (const Widget* above : ancestors()) path = above->getName() + ("->" + path);
        CCGUIUtil::print("Warning: Widget::removeAllChildrenWithCleanup is called, " + path, CCGUIUtil::kWarningColor);
    }
    Node::removeAllChildrenWithCleanup(cleanup);
}

void Widget::reorderWidgets() {
    int zOrder = 0;
    // Two passes over one running number put the widgets marked on top above the rest, each group
    // in list order. For [a, b on top, c], a gets 1, c gets 2 and b gets 3.
    for (const bool onTop : {false, true}) {
        for (Widget* child : widgets_) {
            if (child->alwaysOnTop_ == onTop) child->Node::setZOrder(++zOrder);
        }
    }
}

Widget* Widget::findScrollContainer() const {
    auto* widget = const_cast<Widget*>(this);
    while (widget && widget->type_ != CCGUI_WIDGET_TYPE_SCROLL) widget = widget->parentWidget_;
    return widget;
}

void Widget::onDetached() {
    // Brings the list up to date when the node has left its parent by another way. After unlist,
    // listedIn_ is null and nothing happens.
    if (listedIn_) listedIn_->unlist(*this);
}

bool Widget::canAdopt(const Widget& child) const {
    if (child.isBeingDestroyed()) return false;
    // Both relations are tested because setParentWidget can set a parent widget without listing
    // the child there.
    if (!isChildOf(&child) && !child.isAncestorOrSelfOf(this)) return true;
    log("Widget: %s cannot hold its own ancestor %s.", getName(), child.getName());
    return false;
}

void Widget::adopt(Widget& child) {
    const RefPtr self(this);
    const RefPtr keepAlive(&child);
    // A widget sits in one list at a time, so it leaves the old one first. The next line also
    // detaches a child that was added as a plain node.
    if (child.listedIn_) child.listedIn_->delinkWidget(&child);
    child.removeFromParentAndCleanup(false);
    // Leaving its old place may have run scripts.
    if (child.getParent() || !canAdopt(child)) return;

    listWidget(child);
    // The list already includes the child, so its z order is its place counted from 1: the third
    // widget gets 3.
    addChild(&child, static_cast<int>(widgets_.size()));
    // If the child has no parent node after the call, it is taken off the list again.
    if (!child.getParent()) child.onDetached();
    if (childrenOnTop_ > 0) reorderWidgets();
}

void Widget::listWidget(Widget& child) {
    if (child.listedIn_) child.listedIn_->unlist(child);
    widgets_.push_back(&child);
    childrenOnTop_ += child.alwaysOnTop_;
    child.listedIn_ = this;
    child.parentWidget_ = this;
    child.setTreeLevel(truncate(treeLevel_ + 1.0));
    if (auto* manager = WidgetManager::existingInstance()) manager->releaseDelinked(&child);
    renderDirty();
}

// The child must be listed here, since the result of the search is erased unchecked. The manager
// is told first, while the child's links to its parent still stand.
void Widget::unlist(Widget& child) {
    if (auto* manager = WidgetManager::existingInstance()) manager->onRemoveWidget(&child);
    widgets_.erase(std::ranges::find(widgets_, &child));
    childrenOnTop_ -= child.alwaysOnTop_;
    child.listedIn_ = nullptr;
    child.parentWidget_ = nullptr;
    // It is no longer part of any picture cached above it.
    if (child.isSwitchedOff_ && !child.isBeingDestroyed()) showLive(child);
    // While this widget is being destroyed, the members that an override would use may be gone.
    if (!isBeingDestroyed()) onWidgetUnlisted(&child);
    renderDirty();
}

void Widget::moveInList(Widget& child, size_t index) {
    // The index applies to the list without the child. Moving a to index 2 in [a, b, c] leaves [b,
    // c] and then gives [b, c, a].
    std::erase(widgets_, &child);
    widgets_.insert(widgets_.begin() + static_cast<ptrdiff_t>(index), &child);
    reorderWidgets();
    renderDirty();
}

Widget* Widget::findByKey(const StrtEntry* key) const {
    // All direct children are tried before any deeper widget, so a near match wins over one inside
    // an earlier sibling.
    for (Widget* child : widgets_) {
        if (child->nameKey() == key) return child;
    }
    for (const Widget* child : widgets_) {
        if (Widget* found = child->findByKey(key)) return found;
    }
    return nullptr;
}

std::vector<RefPtr<Widget>> Widget::ancestors() const {
    std::vector<RefPtr<Widget>> nearestFirst;
    for (Widget* above = parentWidget_; above; above = above->parentWidget_) {
        // A widget already being destroyed is left out, as a new reference could not keep it
        // alive.
        if (!above->isBeingDestroyed()) nearestFirst.emplace_back(above);
    }
    return nearestFirst;
}

}  // namespace CCGUI
