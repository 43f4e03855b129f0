/*
 * Decodes one stream whole and again in small steps, and demands the same messages from both. What
 * was received is then framed again and must decode to itself.
 */
#include "framework/lw/base/net/Frames.h"
#include "fuzz/Target.h"

namespace fuzz {
namespace {

using Received = std::vector<std::pair<uint32_t, std::string>>;

Received receiveInSteps(engine::ByteSpan stream, size_t step) {
    Received received;
    const auto keep = [&](const eng::FrameDecoder::Message& message) {
        received.emplace_back(message.id, engine::asText(message.body));
    };
    eng::FrameDecoder decoder;
    for (size_t start = 0; start < stream.size(); start += step) {
        // A refused feed ends the run; messages received before it are kept.
        if (!decoder.feed(stream.subspan(start, std::min(step, stream.size() - start)), keep)) break;
    }
    return received;
}

/// The first byte says where the stream is cut.
void runFrames(engine::ByteSpan input) {
    if (input.empty()) return;
    // The step is one longer than the stream, so a single feed takes it all.
    const Received atOnce = receiveInSteps(input.subspan(1), input.size());
    // Adding 1 gives steps of 1 to 256; a step of 0 would never advance.
    Received inSteps = receiveInSteps(input.subspan(1), input[0] + 1);
    // After a header that is none, only a later step can start afresh.
    inSteps.resize(std::min(inSteps.size(), atOnce.size()));
    require(inSteps == atOnce, "the messages are the same wherever the stream is cut");

    engine::Bytes sent;
    uint32_t serial = 0;
    for (const auto& [id, body] : atOnce) eng::appendFrames(sent, id, engine::asBytes(body), serial);
    require(receiveInSteps(sent, sent.size()) == atOnce, "what is framed arrives as it was");
}

Seeds frameSeeds() {
    // Skips the leading cut byte, then 13 bytes into the first frame.
    constexpr size_t kFirstFragmentFlag = 1 + 13;
    engine::Bytes stream = {7};
    uint32_t serial = 0;
    for (const size_t size : {3, 0, 300}) eng::appendFrames(stream, 0x80030005, engine::Bytes(size, 'b'), serial);
    eng::appendHeartbeat(stream);
    Seeds seeds(2, std::string(engine::asText(stream)));
    seeds[1][kFirstFragmentFlag] = 1;
    return seeds;
}

const Target kFramesTarget("Frames", runFrames, frameSeeds);

}  // namespace
}  // namespace fuzz
