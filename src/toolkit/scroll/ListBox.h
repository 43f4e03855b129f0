#pragma once

#include "toolkit/scroll/ItemBox.h"
#include "toolkit/text/TextBox.h"

namespace CCGUI {

/// A column of one-line texts of equal height, as wide as the box. It neither culls nor snaps.
class ListBox : public ItemBox {
public:
    static ListBox* create(const char* name) { return engine::create<ListBox>(name); }
    bool init(const char* name) { return initWithCanvas(name, "canvas for list box", kScrollVertical); }

    /// The row is named after its text.
    virtual TextBox* addItem(const char* text);
    /// Changes a row's text.
    virtual void updateItem(int index, const char* text);

    virtual void setItemHeight(int height);
    virtual float getItemHeight() const { return itemSize_.height; }
    void setContentSize(engine::Size size) override;

    // These change the rows there are, not those to come.
    void setItemFontName(const char* name);
    void setItemFontSize(float size);
    void setItemFontColor(engine::Color3B color);

protected:
    /// The items that are texts: scripts can insert others.
    std::vector<TextBox*> rows() const;

private:
    engine::Size itemSize_{200, 20};
};

}  // namespace CCGUI
