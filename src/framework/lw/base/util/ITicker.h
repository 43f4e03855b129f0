#pragma once

#include "engine/core/Trackable.h"

/// Something that `LWTickMrg` can tick once a frame.
class ITicker : public virtual engine::Trackable {
public:
    virtual void tick(int milliseconds) = 0;
};
