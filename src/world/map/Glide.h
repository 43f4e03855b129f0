#pragma once

#include <cstdint>
#include <functional>

#include "engine/action/MoveActions.h"

/// A move that is kept and run again and again. It makes one frame's progress the moment it starts, in place of its
/// step in that frame, so that one move follows another without a pause.
class Glide : public engine::MoveTo {
public:
    using Callback = std::function<void(engine::Node* target)>;

    /// It has left its node by the time that it reports its arrival.
    explicit Glide(int tag, Callback onArrival = {});

    void start(engine::Node& node, float seconds, engine::Point goal);
    void step(float seconds) override;

private:
    void advanceBy(float seconds);

    const Callback onArrival_;
    uint64_t startFrame_ = 0;
};
