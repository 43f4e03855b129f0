#pragma once

#include "toolkit/core/Widget.h"

namespace CCGUI {

/// The root of a dialog: it takes the touches that fall on it, so that they do not reach what lies below.
class Window : public Widget {
public:
    static Window* create(const char* name) { return engine::create<Window>(name); }
    static Window* create(const char* name, engine::Point position, engine::Size size) {
        return placed(create(name), position, size);
    }

    Window() { setTouchable(true); }
};

}  // namespace CCGUI
