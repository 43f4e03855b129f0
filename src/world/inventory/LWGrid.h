#pragma once

#include "toolkit/image/ImageBox.h"
#include "toolkit/text/TextBox.h"
#include "world/object/GameObject.h"

/// A stack of one kind of item: its picture, which can be held and dragged, and the text that shows its count.
class LWGridItem : public GameObject, public engine::Object {
public:
    /// Null without both widgets.
    static LWGridItem* create(int itemId, CCGUI::TextBox* countText, CCGUI::ImageBox* image);
    bool init(int itemId, CCGUI::TextBox* countText, CCGUI::ImageBox* image);

    int getItemId() const { return itemId_; }
    void setItemId(int id) { itemId_ = id; }

    /// The number that the count text starts with.
    int getItemCount() const;
    /// A count beyond what an int holds stays at that limit.
    void setItemCount(int64_t count);

    CCGUI::ImageBox* getImage() const { return image_; }
    CCGUI::TextBox* getCountText() const { return countText_; }

private:
    int itemId_ = -1;
    engine::RefPtr<CCGUI::TextBox> countText_;
    engine::RefPtr<CCGUI::ImageBox> image_;
};

/// One cell of a bag. Its picture, and that of the item in it, carry the cell under "grid" and its id under "bagid" in
/// their data, for drop handlers.
class LWGrid : public GameObject, public engine::Object {
public:
    /// Null without a picture.
    static LWGrid* create(int bagId, CCGUI::ImageBox* image);
    bool init(int bagId, CCGUI::ImageBox* image);

    /// Shows the item's widgets in the cell, in place of those of the item before.
    void addItem(LWGridItem* item);
    void removeItem();
    /// The item goes when none would be left.
    void removeItemCount(int count);
    LWGridItem* getItem() const { return item_; }

    /// Only kept for the scripts.
    void setEmpty(bool empty) { empty_ = empty; }
    bool isEmpty() const { return empty_; }

    int getBagId() const { return bagId_; }
    void setBagId(int id) { bagId_ = id; }
    CCGUI::ImageBox* getImage() const { return image_; }

private:
    void mark(CCGUI::Widget& widget);

    int bagId_ = -1;
    bool empty_ = true;
    engine::RefPtr<CCGUI::ImageBox> image_;
    engine::RefPtr<LWGridItem> item_;
};
