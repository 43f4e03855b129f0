#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace eng {
class iBinaryReader;
class iBinaryWriter;
}  // namespace eng

/// A message to or from the game server. It reads and writes its body; the id in front of that is the hub's business.
class LWNetEventBase : public engine::Object {
public:
    explicit LWNetEventBase(int32_t id = 0) : id_(id) {}

    int32_t getMsgId() const { return id_; }
    void setMsgId(int32_t id) { id_ = id; }

    /// A body that is too short shows in the reader's `HasOverrun`.
    virtual void unpackFromBuffer(eng::iBinaryReader* /*reader*/) {}
    virtual void packToBuffer(eng::iBinaryWriter* /*writer*/) {}

private:
    int32_t id_ = 0;
};
