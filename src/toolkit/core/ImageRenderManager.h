#pragma once

#include <algorithm>
#include <vector>

#include "toolkit/core/Widget.h"

namespace CCGUI {

/// The widgets whose cached rendering is on.
class ImageRenderManager : public CCGUISingleton<ImageRenderManager> {
public:
    void addRender(Widget* widget) { widgets_.push_back(widget); }
    void removeRender(const Widget* widget) {
        if (const auto found = std::ranges::find(widgets_, widget); found != widgets_.end()) widgets_.erase(found);
    }
    size_t size() const { return widgets_.size(); }

    /// Marks every cached picture as out of date.
    void updateAllRender() const {
        for (Widget* widget : widgets_) widget->renderDirty();
    }

private:
    std::vector<Widget*> widgets_;  // each removes itself before it goes
};

}  // namespace CCGUI
