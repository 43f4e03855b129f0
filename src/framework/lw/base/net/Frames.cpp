/*
 * Writes and reads the frames that carry messages. Sending cuts a long body into frames with
 * consecutive serials; receiving collects bytes until a frame is whole, and joins fragments before
 * the receiver sees them. Parsed bodies are views into the decoder's buffer, so that buffer must
 * not change until the loop over its frames is done.
 */
#include "framework/lw/base/net/Frames.h"

#include <algorithm>
#include <utility>

#include "engine/core/ByteCursor.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr uint32_t kFrameMagic = 0xC0074346;
constexpr uint32_t kHeartbeatId = 0x70000001;
constexpr size_t kLargestFrameBody = 65534;
constexpr uint8_t kLongLengthMark = 0xFF;
constexpr uint16_t kMoreFragments = 1;

template <class T>
void appendField(engine::Bytes& output, T value) {
    const size_t start = output.size();
    output.resize(start + sizeof value);
    std::memcpy(&output[start], &value, sizeof value);
}

// The header takes 16 bytes, or 18 with a long length: a body of 254 bytes has the length byte
// 254, one of 255 has 0xFF and then 255 in two bytes. The largest frame is thus 18 + 65534 = 65552
// bytes.
void appendFrame(engine::Bytes& output, uint32_t serial, uint32_t id, bool hasMore, engine::ByteSpan body) {
    appendField(output, kFrameMagic);
    appendField<uint8_t>(output, 0);
    appendField(output, serial);
    appendField(output, id);
    appendField<uint16_t>(output, hasMore ? kMoreFragments : 0);
    appendField(output, static_cast<uint8_t>(std::min<size_t>(body.size(), kLongLengthMark)));
    if (body.size() >= kLongLengthMark) appendField(output, static_cast<uint16_t>(body.size()));
    output.insert(output.end(), body.begin(), body.end());
}

struct ParsedFrame {
    enum Status { kWhole, kIncomplete, kInvalid };

    Status status = kIncomplete;
    FrameDecoder::Message message = {};
    bool hasMore = false;
    size_t size = 0;
};

ParsedFrame parseFrame(engine::ByteSpan bytes) {
    engine::ByteCursor cursor(bytes);
    const auto magic = cursor.read<uint32_t>();
    cursor.skip(1);
    const auto serial = cursor.read<uint32_t>();
    const auto id = cursor.read<uint32_t>();
    const bool hasMore = cursor.read<uint16_t>() == kMoreFragments;
    size_t length = cursor.read<uint8_t>();
    // A header cut short is not judged by its magic, as more bytes may complete it.
    if (cursor.ok() && magic != kFrameMagic) return {ParsedFrame::kInvalid};
    if (length == kLongLengthMark) length = cursor.read<uint16_t>();
    if (length > kLargestFrameBody) return {ParsedFrame::kInvalid};
    const engine::ByteSpan body = cursor.take(length);
    if (!cursor.ok()) return {ParsedFrame::kIncomplete};
    return {ParsedFrame::kWhole, {serial, id, body}, hasMore, cursor.position()};
}

}  // namespace

// A body of 140000 bytes becomes frames of 65534, 65534 and 8932. An empty one still gets its
// frame. The serial is raised before use, so a channel's first is 1, while heartbeats carry 0.
void appendFrames(engine::Bytes& output, uint32_t id, engine::ByteSpan body, uint32_t& serial) {
    for (; body.size() > kLargestFrameBody; body = body.subspan(kLargestFrameBody)) {
        appendFrame(output, ++serial, id, true, body.first(kLargestFrameBody));
    }
    appendFrame(output, ++serial, id, false, body);
}

void appendHeartbeat(engine::Bytes& output) {
    appendFrame(output, 0, kHeartbeatId, false, {});
}

bool FrameDecoder::feed(engine::ByteSpan bytes, const Receiver& receiver) {
    unparsed_.insert(unparsed_.end(), bytes.begin(), bytes.end());
    engine::ByteSpan rest = unparsed_;
    ParsedFrame frame;
    while ((frame = parseFrame(rest)).status == ParsedFrame::kWhole) {
        if (!takeFrame(frame.message, frame.hasMore, receiver)) return false;
        rest = rest.subspan(frame.size);
    }
    if (frame.status == ParsedFrame::kInvalid) {
        engine::log("KQSocketCommService::receiveActionMessage : not a frame, %zu bytes dropped", rest.size());
        *this = {};
    } else {
        // `rest` is the tail without a whole frame: of 40 bytes that begin with a frame of 26, the
        // last 14 stay for the next call.
        unparsed_.erase(unparsed_.begin(), unparsed_.end() - std::ssize(rest));
    }
    return true;
}

bool FrameDecoder::takeFrame(const Message& frame, bool hasMore, const Receiver& receiver) {
    if (!isJoining_ && !hasMore) {
        receiver(frame);
        return true;
    }
    if (!isJoining_) joinedId_ = frame.id;
    // Tested before copying, so the joined body never outgrows the limit; exactly 16 MiB still
    // passes.
    if (joinedBody_.size() + frame.body.size() > kLargestMessageBody) {
        engine::log("KQSocketCommService::receiveActionMessage : message %x is larger than 16 MiB", joinedId_);
        return false;
    }
    joinedBody_.insert(joinedBody_.end(), frame.body.begin(), frame.body.end());
    // The flag is needed beside `joinedBody_`, since a first fragment with an empty body would
    // leave that empty.
    isJoining_ = hasMore;
    if (hasMore) {
        engine::log("KQSocketCommService::split pack...");
    } else {
        engine::log("KQSocketCommService::receiveActionMessage : %x", joinedId_);
        // Taken out before the receiver runs, so the next fragmented message starts with an empty
        // body.
        const engine::Bytes body = std::exchange(joinedBody_, {});
        receiver({frame.serial, joinedId_, body});
    }
    return true;
}

}  // namespace eng
