#pragma once

#include <vector>

#include "toolkit/control/TabButton.h"

namespace CCGUI {

/// Where the buttons stand. Bottom and right place nothing; with overlay the contents reach under the top row.
enum TabType : int32_t { kTabTop, kTabBottom, kTabLeft, kTabRight, kTabTopOverlay };

/// A strip of buttons with one content widget each, of which the selected tab's is shown. Until a tab is selected, that
/// is the first's.
class TabControl : public Widget {
public:
    /// The type is one of `TabType`.
    static TabControl* create(const char* name, int type) { return engine::create<TabControl>(name, type); }
    bool init(const char* name, int type);

    void addTab(TabButton* button, Widget* content);
    /// Returns the new content.
    Widget* addTab(const char* title);
    /// Returns this control.
    Widget* addTab(const char* title, Widget* content);

    /// An index beyond the last changes nothing. A negative one hides the selected tab, which stays the selected index.
    void setSelectedTab(int index);
    int getSelectedIndex() const { return selectedIndex_; }
    /// Receives (index, content, button, control, previous index) at each change.
    void touchTab(engine::ScriptHandler handler) { changeHandler_ = std::move(handler); }

    int getTabCount() const { return static_cast<int>(buttons_.size()); }
    TabButton* getTabButton(int index) const;
    Widget* getTabContents(int index) const;

    void setButtonImage(int index, ImageTexture* image);
    /// Gives every button that picture with the size grid, and the click script. With a grid they also take the size.
    void setSkinBox(ImageTexture* image, engine::Size size, const char* sizeGrid, const char* clickScript);
    /// For the tabs to come.
    void setButtonSize(engine::Size size) { buttonSize_ = size; }
    /// The distance of the first button from the edge, and the gap between two.
    void setButtonOffset(float offset);
    void setButtonInterval(float interval);

    void setContentSize(engine::Size size) override;
    void render();

private:
    static void showAsSelected(TabButton& button, bool selected);
    void warnOfUnknownType() const;

    std::vector<engine::RefPtr<TabButton>> buttons_;
    engine::ScriptHandler changeHandler_;
    TabType type_ = kTabTop;
    engine::Size buttonSize_{60, 25};
    float buttonInterval_ = 5;
    float buttonOffset_ = 0;
    int selectedIndex_ = -1;
};

}  // namespace CCGUI
