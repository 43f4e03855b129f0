#pragma once

#include <optional>
#include <string>

#include "engine/core/Bytes.h"
#include "engine/io/Curl.h"
#include "framework/lw/base/net/WakeSignal.h"

namespace eng {

/// One TCP connection, made and used through libcurl. Only the two waits block, and a signal ends them.
class CurlSocket {
public:
    /// The longest that one wait lasts.
    static constexpr int kWaitMilliseconds = 100;

    /// Starts to connect.
    CurlSocket(const std::string& address, int port);
    CurlSocket(const CurlSocket&) = delete;
    CurlSocket& operator=(const CurlSocket&) = delete;
    ~CurlSocket();

    /// Carries the connect on; nothing while its outcome is still open. It gives up after five seconds.
    std::optional<CURLcode> waitForConnect(WakeSignal& signal);
    /// Until there are bytes to receive or, when asked for, room to send. False when waiting failed.
    bool waitOnSocket(WakeSignal& signal, bool wantsToSend);

    /// Both move what they can, perhaps nothing, and say how much. A close by the peer is a receive error.
    CURLcode send(engine::ByteSpan bytes, size_t& count);
    CURLcode receive(std::span<uint8_t> buffer, size_t& count);

private:
    // The multi handle is what lets a connect be abandoned half-way; it also owns the connection afterwards.
    CURLM* multi_ = nullptr;
    engine::CurlHandle handle_;
};

}  // namespace eng
