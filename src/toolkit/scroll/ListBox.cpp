/*
 * Fills an ItemBox with one-line text rows of one shared size, whose width follows the box and
 * whose height the caller sets. Either change goes through setContentSize, which resizes the items
 * and lays them out again. The font setters and updateItem pass over items that are not texts.
 */
#include "toolkit/scroll/ListBox.h"

using namespace engine;

namespace CCGUI {

TextBox* ListBox::addItem(const char* text) {
    TextBox* row = TextBox::create(text, text);
    row->setContentSize(itemSize_);
    insertItem(getItemCount(), row);
    return row;
}

void ListBox::updateItem(int index, const char* text) {
    if (auto* row = dynamic_cast<TextBox*>(getItem(index))) row->setText(text);
}

void ListBox::setItemHeight(int height) {
    itemSize_.height = static_cast<float>(height);
    setContentSize(getContentSize());
}

void ListBox::setContentSize(Size size) {
    const RefPtr self(this);
    itemSize_.width = size.width;
    ScrollView::setContentSize(size);
    // Walks a copy of the list, so that the loop holds even if resizing an item changes the list.
    for (Widget* item : Items(items())) item->setContentSize(itemSize_);
    render();
}

void ListBox::setItemFontName(const char* name) {
    for (TextBox* row : rows()) row->setFontName(name);
}

void ListBox::setItemFontSize(float size) {
    for (TextBox* row : rows()) row->setFontSize(size);
}

void ListBox::setItemFontColor(Color3B color) {
    for (TextBox* row : rows()) row->setTextColor(color);
}

std::vector<TextBox*> ListBox::rows() const {
    std::vector<TextBox*> texts;
    for (Widget* item : items()) {
        if (auto* text = dynamic_cast<TextBox*>(item)) texts.push_back(text);
    }
    return texts;
}

}  // namespace CCGUI
