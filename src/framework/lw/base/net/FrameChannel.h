#pragma once

#include "framework/lw/base/net/CurlSocket.h"
#include "framework/lw/base/net/DelaySampler.h"
#include "framework/lw/base/net/Frames.h"
#include "framework/lw/base/net/ResultQueue.h"
#include "framework/lw/base/net/Scrambler.h"

namespace eng {

/// Everything that begins and ends with one connection: its socket, serials, half-sent and half-received frames, and
/// delay samples. It belongs to the socket thread.
class FrameChannel {
public:
    /// The scrambler is null for plain traffic, and outlives the channel.
    FrameChannel(const std::string& address, int port, IEncryptor* scrambler)
        : socket_(address, port), scrambler_(scrambler) {}

    std::optional<CURLcode> waitForConnect(WakeSignal& signal) { return socket_.waitForConnect(signal); }

    /// Frames go out whole and in the order they were queued.
    void queueMessage(engine::ByteSpan message);
    void queueHeartbeat();

    /// Sends and receives what it can, and waits when nothing came. Appends the messages that were completed.
    /// Returns 0, or the code that the connection has ended with.
    int exchange(WakeSignal& signal, ResultQueue& received);

private:
    static constexpr size_t kReceiveBufferSize = 65552;

    void scrambleFrom(size_t start);
    CURLcode sendData();
    CURLcode receiveActionMessage(ResultQueue& received, size_t& count);

    CurlSocket socket_;
    IEncryptor* const scrambler_;
    uint32_t serial_ = 0;
    engine::Bytes outgoing_;
    size_t sent_ = 0;
    engine::Bytes incoming_ = engine::Bytes(kReceiveBufferSize);
    FrameDecoder decoder_;
    DelaySampler sampler_;
};

}  // namespace eng
