#pragma once

#include <string>

#include "engine/input/Touch.h"

namespace shell {

/// Something that happens to the client between two frames, at the window or in a replay.
struct Event {
    enum class Kind { kTouch, kText, kBackspace, kBackground, kForeground, kLoseContext, kQuit };

    Kind kind = Kind::kQuit;
    engine::TouchPhase phase = engine::TouchPhase::kBegan;
    int finger = 0;
    /// Pixels from the top left.
    float x = 0;
    float y = 0;
    std::string text = {};
};

}  // namespace shell
