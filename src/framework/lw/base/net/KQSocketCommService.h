#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "framework/lw/base/net/KQExecutionThreadService.h"
#include "framework/lw/base/net/KQSemaphoreLock.h"
#include "framework/lw/base/net/ResultQueue.h"
#include "framework/lw/base/net/Scrambler.h"
#include "framework/lw/base/net/WakeSignal.h"

namespace eng {

class FrameChannel;
class KQCommunicationListener;
class KQSocketConnectionListener;

/// Keeps the connection to the game server on a thread of its own. Its public operations are for the GL thread, and
/// none of them waits for the network.
class KQSocketCommService : public engine::Object, public KQExecutionThreadService {
public:
    static constexpr float kHeartbeatSeconds = 20;

    /// The listeners are kept for the owner and never called: results come from `getRecvPack`.
    static engine::RefPtr<KQSocketCommService> socketCommServiceWithListener(KQSocketConnectionListener* connection,
                                                                             KQCommunicationListener* communication);
    KQSocketCommService();
    ~KQSocketCommService() override;
    bool initWithListener(KQSocketConnectionListener* connection, KQCommunicationListener* communication);

    const std::string& getSocketAddress() const { return endpoint_.address; }
    void setSocketAddress(const std::string& address) { endpoint_.address = address; }
    int getPort() const { return endpoint_.port; }
    void setPort(int port) { endpoint_.port = port; }
    bool getEncryptionSupported() const { return endpoint_.scrambled; }
    /// Holds from the next `connect` on. Without a key in the settings, a scrambled connect fails.
    void setEncryptionSupported(bool scrambled) { endpoint_.scrambled = scrambled; }

    /// Both end the present connection without a close result, and drop what was not yet sent or drained.
    void connect(const char* host, int port);
    void disconnect();
    bool isConnected() const { return connected_; }

    /// Queues a message: its 32-bit id, then its body. False when it is too short to have an id.
    bool addTcpActionRequest(StateBlock::Ptr message);
    bool addTcpActionRequest(engine::ByteSpan message);
    void packHartBeat(float seconds);

    /// Appends the results that have arrived, in order.
    void getRecvPack(ResultQueue& results);

private:
    struct Endpoint {
        std::string address;
        int port = 0;
        bool scrambled = false;
    };

    /// What the GL thread has asked for since the socket thread last looked.
    struct Orders {
        /// Counts the connects and disconnects. Results of an earlier one than this are dropped.
        uint64_t request = 0;
        std::optional<Endpoint> connectTo = {};
        StateBlock::Queue messages = {};
        bool heartbeat = false;
    };

    void request(std::optional<Endpoint> connectTo);

    void doRun() override;
    void wake() override { signal_.raise(); }
    Orders takeOrders();
    void _connect(const Endpoint& endpoint);
    void _disconnect();
    void finishConnect(int code);
    void exchange();
    void publish(ResultQueue& results);

    // The GL thread's.
    Endpoint endpoint_;
    KQSocketConnectionListener* connectionListener_ = nullptr;
    KQCommunicationListener* communicationListener_ = nullptr;

    // Shared. The lock is never held across a call to the network.
    KQSemaphoreLock lock_;
    Orders orders_;
    ResultQueue results_;
    std::atomic<bool> connected_ = false;
    WakeSignal signal_;

    // The socket thread's.
    CTQLBEncryptor scrambler_;
    std::unique_ptr<FrameChannel> channel_;
    uint64_t servedRequest_ = 0;
    bool isEstablished_ = false;
};

}  // namespace eng
