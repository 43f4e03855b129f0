/*
 * Keeps widgets in list order and stacks them end to end on the canvas, whatever their lengths.
 * New items enter the list through enlist, and onCanvasChildLeft drops those that leave the
 * canvas. placeItems turns the list into positions and a canvas size, so offsets are set after it.
 * render also returns the view to its starting end, while addItem and takeOut work from the offset
 * they found.
 */
#include "toolkit/scroll/ItemBox.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/script/LuaEngine.h"

using namespace engine;

namespace CCGUI {

bool ItemBox::init(const char* name) {
    if (!initWithCanvas(name, "canvas for item box", kScrollVertical)) return false;
    setDirection(kItemBoxTop);
    setScrollDelegate(makeRef<ItemScrollViewDelegate>(this));
    return true;
}

void ItemBox::setDirection(int direction) {
    if (direction < kItemBoxTop || direction > kItemBoxRight) return;
    direction_ = static_cast<ItemBoxDirection>(direction);
    setStyle(isVertical() ? kScrollVertical : kScrollHorizontal);
    setInverse(direction_ == kItemBoxRight, direction_ == kItemBoxTop);
    render();
}

void ItemBox::addItem(Widget* item) {
    if (!item) {
        log("ItemBox::addItem NULL\n");
        return LuaEngine::shared().reportError("ItemBox::addItem NULL");
    }
    const RefPtr self(this);
    // Size and offset are read now, because placeItems changes the canvas they belong to.
    const Size before = getCanvas()->getContentSize();
    Point offset = getContentOffset();
    if (!enlist(item, items_.size())) return;
    if (items_.size() == 1) return render();

    placeItems();
    // In these two directions a new item pushes the others away from the canvas's origin.
    const Size after = getCanvas()->getContentSize();
    // If a new item of 50 makes the canvas grow from 300 to 350, the older items move up by 50,
    // and an offset of -100 becomes -150 to cancel that.
    if (direction_ == kItemBoxTop) offset.y -= after.height - before.height;
    if (direction_ == kItemBoxRight) offset.x -= after.width - before.width;
    setContentOffset(offset);
}

void ItemBox::insertItem(int index, Widget* item) {
    const RefPtr self(this);
    // A negative index appends too. Unlike addItem, this goes back to the starting end of the
    // strip.
    if (enlist(item, index < 0 ? items_.size() : static_cast<size_t>(index))) render();
}

void ItemBox::clearItems() {
    const RefPtr self(this);
    // The list is emptied first and the loop walks the old one, so onCanvasChildLeft has nothing
    // to erase under it.
    for (const RefPtr<Widget>& item : std::exchange(items_, {})) getCanvas()->removeWidget(item);
    render();
}

bool ItemBox::changeItemIndex(Widget* item, int index) {
    const int current = getItemIndex(item);
    if (current < 0 || index == current || !getItem(index)) return false;
    RefPtr<Widget> moved = item;
    items_.erase(items_.begin() + current);
    // The index is the item's final place: moving A to 2 in A B C D gives B C A D. It still fits
    // after the erasure, as it was checked against the longer list.
    items_.insert(items_.begin() + index, std::move(moved));
    render();
    return true;
}

Widget* ItemBox::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

int ItemBox::getItemIndex(const Widget* item) const {
    const auto found = std::ranges::find(items_, item, &RefPtr<Widget>::get);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ItemBox::render() {
    if (!getCanvas()) return;
    placeItems();
    setContentOffset(direction_ == kItemBoxLeft ? maxContainerOffset() : minContainerOffset());
}

void ItemBox::updateVisibleItems(bool throttled) {
    const float offset = along(getContentOffset());
    if (!throttle_.admits(offset, throttled)) return;
    const RefPtr self(this);
    const float window = along(getContentSize());
    float start = 0;
    // By index: showing a layout calls scripts, which may change the list.
    for (size_t place = 0; place < items_.size(); ++place) {
        Widget* item = fromLowEnd(place);
        const float length = along(item->getContentSize());
        // Edges count as in view: an item of length 50 is still shown at -50 and hidden at -51.
        const bool inView = start + offset >= -length && start + offset <= window;
        start += length;
        // The extra reference keeps the item alive if a script drops it from the list during the
        // call.
        if (item->isVisible() != inView) RefPtr(item)->setVisible(inView);
    }
}

void ItemBox::setRenderVisible(bool on) {
    // Keeps the moving content out of a picture that this box caches itself.
    ScrollView::setRenderVisible(on);
    setPartVisible(this, !on);
}

void ItemBox::onCanvasChildLeft(Widget* child) {
    if (std::erase_if(items_, [child](const Widget* item) { return item == child; }) > 0) renderLater();
}

float ItemBox::lengthOf(size_t first, size_t end) const {
    float length = 0;
    for (size_t i = first; i < end; ++i) length += along(items_[i]->getContentSize());
    return length;
}

// The place must be below the item count. With three items and the first at the top, place 0 is
// items_[2].
Widget* ItemBox::fromLowEnd(size_t place) const {
    const bool firstIsLowest = direction_ == kItemBoxDown || direction_ == kItemBoxLeft;
    return items_[firstIsLowest ? place : items_.size() - 1 - place];
}

bool ItemBox::enlist(Widget* item, size_t index) {
    // Leaving the list below may drop a reference that the item needs to survive until it is
    // inserted again.
    const RefPtr keepAlive(item);
    // An item that is added again moves.
    if (item && item->getParent() == getCanvas()) onCanvasChildLeft(item);
    if (!putOnCanvas(item)) return false;
    // Clamped only now, since a moved item has just shortened the list: re-adding one of 3 items
    // with index 3 puts it at place 2, the end.
    items_.insert(items_.begin() + static_cast<ptrdiff_t>(std::min(index, items_.size())), keepAlive);
    return true;
}

void ItemBox::takeOut(int index, void (Widget::*remove)(Widget*)) {
    const RefPtr item(getItem(index));
    if (!item) return;
    const RefPtr self(this);
    const Point offset = getContentOffset();
    const Point most = maxContainerOffset();
    (getCanvas()->*remove)(item);
    placeItems();
    setContentOffset(offset.x == most.x || offset.y == most.y ? minContainerOffset() : offset);
}

void ItemBox::placeItems() {
    const Size box = getContentSize();
    float start = 0;
    for (size_t place = 0; place < items_.size(); ++place) {
        Widget* item = fromLowEnd(place);
        const Size size = item->getContentSize();
        // Positions are centers: lengths of 40 and 60 give 20 and 70, on a canvas of 100.
        const float middle = start + along(size) / 2;
        start += along(size);
        item->setPosition(isVertical() ? Point(adjustsPosition_ ? size.width / 2 : item->getPositionX(), middle)
                                       : Point(middle, adjustsPosition_ ? box.height / 2 : item->getPositionY()));
    }
    resizeCanvas(isVertical() ? Size(box.width, start) : Size(start, box.height));
}

}  // namespace CCGUI
