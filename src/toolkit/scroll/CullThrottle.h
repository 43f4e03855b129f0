#pragma once

#include <cmath>
#include <cstdint>

#include "toolkit/core/CCGUIUtil.h"

namespace CCGUI {

/// Spares a scrolling container the culling passes that could change little: those less than 4 points and less than
/// 100 ms from the last one.
class CullThrottle {
public:
    /// True when a pass should run at this offset along the scrolling axis. That pass is then the last one.
    bool admits(float offset, bool throttled) {
        const int64_t now = CCGUIUtil::getTimeTick();
        if (throttled && std::abs(offset - lastOffset_) < kLeastMove && now - lastMs_ < kLeastIntervalMs) return false;
        lastOffset_ = offset;
        lastMs_ = now;
        return true;
    }

private:
    static constexpr float kLeastMove = 4;
    static constexpr int64_t kLeastIntervalMs = 100;

    float lastOffset_ = 0;
    int64_t lastMs_ = CCGUIUtil::getTimeTick();
};

}  // namespace CCGUI
