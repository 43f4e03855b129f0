#pragma once

#include "engine/core/RefPtr.h"
#include "framework/lw/base/event/EventSet.h"
#include "framework/lw/base/net/ResultQueue.h"
#include "framework/lw/base/stream/BinaryReader.h"
#include "framework/lw/base/stream/BinaryWriter.h"
#include "framework/lw/base/stream/MemoryStream.h"

namespace eng {

class KQSocketCommService;
class Network;

struct NetConnectEvent : EventArgs {
    static constexpr std::string_view kName = "NetConnectEvent";

    Network* network = nullptr;
    /// 0 when connected, else libcurl's error code.
    int code = 0;
};

/// Not fired for a close that `Disconnect` or `Connect` asked for.
struct NetCloseEvent : EventArgs {
    static constexpr std::string_view kName = "NetCloseEvent";

    Network* network = nullptr;
    /// -2 when waiting on the socket failed, else libcurl's error code; never 0.
    int code = 0;
};

struct NetRecvEvent : EventArgs {
    static constexpr std::string_view kName = "NetRecvEvent";

    Network* network = nullptr;
    /// At the message's 32-bit id. It is lent for the call: weak pointers and script references to it end with that.
    BinaryReaderNet* reader = nullptr;
    /// Of the id and the body.
    size_t length = 0;
};

/// One connection to the game server, used on the GL thread. It fires the three events above from `Tick`; a subscriber
/// may do anything, destroy the connection included.
class Network : public EventSet {
public:
    Network();
    ~Network() override;

    /// Replaces the present connection. The outcome arrives as a `NetConnectEvent`.
    virtual bool Connect(const char* host, uint16_t port, bool scramble);
    virtual bool Disconnect();
    virtual bool IsConnect() const;

    /// Starts a packet, in place of any unfinished one: write the 32-bit id, then the body. The writer is lent until
    /// the packet ends.
    virtual BinaryWriterNet* BeginPack();
    /// Queues the packet. False, and it is dropped, when not connected or when it has no id.
    virtual bool EndPack();
    /// Drops the packet.
    void CancelPack();
    /// Sends a packet that is nothing but the network string, whose first four bytes stand for the id.
    virtual bool SendString1024(const char* text);

    /// Fires the events for what has arrived, in order; false when nothing has.
    bool Tick();

private:
    template <class StateEvent>
    void fireState(int code);
    void FireNetMsg(engine::ByteSpan message);

    engine::RefPtr<KQSocketCommService> service_;
    MemoryStream packet_;
    engine::RefPtr<BinaryWriterNet> writer_;
    bool isPacking_ = false;
    /// A member, so that a subscriber that ticks again keeps the order.
    ResultQueue arrived_;
};

}  // namespace eng
