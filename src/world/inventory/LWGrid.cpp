/*
 * Keeps item stacks in bag cells by hanging their widgets under the cell's picture. The count
 * lives in the text widget alone, so reading parses the text and writing formats it. Every change
 * of a cell's item passes through removeItem() or addItem(), which keep item_ and the shown
 * widgets in step.
 */
#include "world/inventory/LWGrid.h"

#include <cstdlib>

#include "engine/core/Assert.h"

using namespace CCGUI;
using engine::RefPtr;

LWGridItem* LWGridItem::create(int itemId, TextBox* countText, ImageBox* image) {
    return engine::create<LWGridItem>(itemId, countText, image);
}

bool LWGridItem::init(int itemId, TextBox* countText, ImageBox* image) {
    if (!ENGINE_ASSERT_MSG(countText && image, "an item needs a count text and a picture")) return false;
    itemId_ = itemId;
    countText_ = countText;
    image_ = image;
    image->setTouchable(true);
    image->setDragable(true);
    image->setHoldable(true);
    return true;
}

int LWGridItem::getItemCount() const {
    // Parsing stops at the first character that is not a digit: "12/20" gives 12, and a text
    // without a leading number gives 0.
    return engine::truncate(static_cast<double>(std::strtoll(countText_->getText(), nullptr, 10)));
}

void LWGridItem::setItemCount(int64_t count) {
    countText_->setText(std::to_string(engine::truncate(static_cast<double>(count))).c_str());
}

LWGrid* LWGrid::create(int bagId, ImageBox* image) {
    return engine::create<LWGrid>(bagId, image);
}

bool LWGrid::init(int bagId, ImageBox* image) {
    if (!ENGINE_ASSERT_MSG(image, "a cell needs a picture")) return false;
    bagId_ = bagId;
    image_ = image;
    mark(*image);
    image->setDropable(true);
    return true;
}

void LWGrid::addItem(LWGridItem* item) {
    if (!item) return;
    const RefPtr self(this);
    // Removing the former item drops references, so both objects are held until the end.
    const RefPtr keepAlive(item);
    // Adding the item that is already here only lays its widgets out again.
    if (item != item_) removeItem();
    item_ = item;
    image_->addWidget(item->getImage());
    image_->addWidget(item->getCountText());
    item->getImage()->makeMeCenter();
    item->getCountText()->setAnchorPoint({1, 0});
    item->getCountText()->setPosition(image_->getContentSize().width, 0);
    mark(*item->getImage());
}

void LWGrid::removeItem() {
    const RefPtr self(this);
    const RefPtr<LWGridItem> item = std::exchange(item_, nullptr);
    if (!item) return;
    image_->removeWidget(item->getImage());
    image_->removeWidget(item->getCountText());
}

void LWGrid::removeItemCount(int count) {
    if (!item_) return;
    // In 64 bits, a negative count, which adds to the stack, cannot overflow. Taking 5 from 5
    // leaves 0, so the item goes.
    const int64_t left = int64_t{item_->getItemCount()} - count;
    if (left < 1) {
        removeItem();
    } else {
        item_->setItemCount(left);
    }
}

void LWGrid::mark(Widget& widget) {
    widget.getUIData()->setObject("grid", this);
    widget.getUIData()->setInt("bagid", bagId_);
}
