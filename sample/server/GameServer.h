#pragma once

#include <cstdint>
#include <thread>

namespace sample {

/// The sample's game server, on a thread of its own for as long as this lives. It listens on 127.0.0.1 only.
class GameServer {
public:
    /// Where the sample's scripts look for the port.
    static constexpr char kPortVariable[] = "LW_SAMPLE_PORT";

    /// Key 0 is no scrambling, and port 0 any free one. Throws `std::system_error` when it cannot listen.
    explicit GameServer(uint8_t scrambleKey = 0, uint16_t port = 0);
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;
    ~GameServer();

    uint16_t port() const { return port_; }

private:
    void serve() const;

    const uint8_t scrambleKey_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace sample
