#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace test {

/// The far end of a loopback connection, driven step by step. It serves one connection at a time.
class TcpPeer {
public:
    TcpPeer();
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;
    ~TcpPeer();

    uint16_t port() const { return port_; }
    int socket() const { return connection_; }

    /// Waits for the next connection, which replaces the present one.
    bool accept();
    void send(std::string_view bytes) const;
    /// Waits for that many bytes; fewer when the connection ends.
    std::string receive(size_t count) const;

    /// Ends the connection in order, or with a reset.
    void close();
    void reset();
    /// From now on connects are refused.
    void stopListening();

private:
    int listener_ = -1;
    int connection_ = -1;
    uint16_t port_ = 0;
};

/// One frame of the game-server protocol, put together without the client's code.
std::string frame(uint32_t serial, uint32_t id, std::string_view body = {}, bool moreFollows = false);

}  // namespace test
