#pragma once

#include <functional>

#include "engine/core/Bytes.h"

/// The frames of the game-server connection, as docs/formats.md describes them.
namespace eng {

/// A message is its 32-bit id followed by its body.
constexpr size_t kMessageIdSize = sizeof(uint32_t);
/// The largest body that is joined from fragments.
constexpr size_t kLargestMessageBody = 16 * 1024 * 1024;

/// Appends the message's frames. Each takes the next serial; `serial` is left at the last one's.
void appendFrames(engine::Bytes& output, uint32_t id, engine::ByteSpan body, uint32_t& serial);
void appendHeartbeat(engine::Bytes& output);

/// Turns the received bytes of one connection into messages, wherever the stream is cut.
class FrameDecoder {
public:
    struct Message {
        /// Of its last frame.
        uint32_t serial = 0;
        /// Of its first frame.
        uint32_t id = 0;
        engine::ByteSpan body;
    };
    /// The body is valid during the call only.
    using Receiver = std::function<void(const Message&)>;

    /// A header that is none drops every byte fed so far, and a message half joined; the next bytes start afresh.
    /// False when a message has outgrown `kLargestMessageBody`: the connection cannot go on.
    [[nodiscard]] bool feed(engine::ByteSpan bytes, const Receiver& receiver);

private:
    bool takeFrame(const Message& frame, bool hasMore, const Receiver& receiver);

    engine::Bytes unparsed_;
    bool isJoining_ = false;
    uint32_t joinedId_ = 0;
    engine::Bytes joinedBody_;
};

}  // namespace eng
