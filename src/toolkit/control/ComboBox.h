#pragma once

#include <list>

#include "toolkit/scroll/ListBox.h"

namespace CCGUI {

class ComboBox;

/// Opens or closes the list when a touch on the header ends.
class TouchHeaderDelegate : public TouchDelegate {
public:
    explicit TouchHeaderDelegate(ComboBox& box) : box_(box) {}
    void touchEnd(engine::Touch*, engine::Event*) override;

private:
    ComboBox& box_;
};

/// Picks a row when a touch on it ends.
class TouchItemDelegate : public TouchDelegate {
public:
    TouchItemDelegate(ComboBox& box, TextBox* row) : box_(box), row_(row) {}
    void touchEnd(engine::Touch*, engine::Event*) override;
    bool hasRow() const { return row_ != nullptr; }

private:
    ComboBox& box_;
    engine::WeakPtr<TextBox> row_;
};

/// A header that drops a list of texts, and shows the one that is picked.
class ComboBox : public Widget {
public:
    static ComboBox* create(const char* name) { return engine::create<ComboBox>(name); }
    bool init(const char* name);

    void setHeader(const char* text) { header_->setText(text); }
    const char* getHeaderText() const { return header_->getText(); }
    TextBox* addItem(const char* text);

    void showDropList(bool shown) { list_->setVisible(shown); }
    bool isDropListShow() const { return list_->isVisible(); }
    /// Every call also moves the list 120 points down, whatever the height.
    void setDropListHeight(float height);
    void setDropListItemHeight(float height) { list_->setItemHeight(engine::truncate(height)); }
    float getDropListItemHeight() const { return list_->getItemHeight(); }

    void setContentSize(engine::Size size) override;

private:
    /// Unlike other item boxes, it stays closed when a cached picture around it is redrawn.
    class DropList : public ListBox {
    public:
        void setRenderVisible(bool on) override { Node::setRenderVisible(on); }
    };

    const engine::RefPtr<ListBox> list_ = engine::create<DropList>("m_listBox");
    const engine::RefPtr<TextBox> header_ = TextBox::create("m_header");
    TouchHeaderDelegate headerDelegate_{*this};
    std::list<TouchItemDelegate> rowDelegates_;
};

}  // namespace CCGUI
