#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "framework/lw/base/net/LWNetEventBase.h"
#include "framework/lw/base/stream/BinaryBuffer.h"

// The messages that native code understands; docs/formats.md has their bodies.

/// The next cells of the hero's path.
struct CGWPlayerMoveRequest : LWNetEventBase {
    static constexpr int32_t kId = 0x30005;

    CGWPlayerMoveRequest() : LWNetEventBase(kId) {}
    /// Replaces the cells of the message read before; a message that is cut short leaves none.
    void unpackFromBuffer(eng::iBinaryReader* reader) override;
    void packToBuffer(eng::iBinaryWriter* writer) override;

    uint8_t flag = 0;
    /// The low 32 bits of the client's time in milliseconds.
    uint32_t time = 0;
    /// Each is x << 16 | y.
    std::vector<uint32_t> cells;
};

struct CGWPlayerMoveResponse : LWNetEventBase {
    static constexpr auto kId = static_cast<int32_t>(0x80030005);

    CGWPlayerMoveResponse() : LWNetEventBase(kId) {}
    void unpackFromBuffer(eng::iBinaryReader* reader) override;
    void packToBuffer(eng::iBinaryWriter* writer) override;

    /// 0 when the move was accepted.
    int32_t result = 0;
    /// The cell that the server holds the hero on.
    uint16_t x = 0;
    uint16_t y = 0;
};

/// News of the hero's area of interest, which only the scripts understand.
struct G2C_Scene_AOI_Event : LWNetEventBase {
    static constexpr auto kId = static_cast<int32_t>(0x80060002);

    G2C_Scene_AOI_Event() : LWNetEventBase(kId) {}
    void unpackFromBuffer(eng::iBinaryReader* reader) override;

    int32_t result = 0;
    /// The rest of the latest message.
    const engine::RefPtr<eng::BinaryBuffer> buffer = engine::makeRef<eng::BinaryBuffer>();
};

/// The answer to one of the hub's web requests. It never travels on the game-server connection.
struct LWHttpResponseEvent : LWNetEventBase {
    static constexpr int32_t kId = 9999;

    LWHttpResponseEvent() : LWNetEventBase(kId) {}

    int code = 0;
    std::string body;
    std::string tag;
};
