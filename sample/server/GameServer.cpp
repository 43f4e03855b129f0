/*
 * Serves all clients from one thread, which sleeps in poll until a socket has something to do. The
 * constructor binds and listens before it starts that thread, so the port is known and open to
 * clients once it returns. Each connection owns its socket, decoder, player and unsent bytes.
 * Requests are decoded, answered by the player and queued, and the queue must be empty before more
 * is read.
 */
#include "GameServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <list>
#include <system_error>

#include "Player.h"

namespace sample {
namespace {

constexpr int kOn = 1;

class Connection {
public:
    Connection(int socket, uint8_t scrambleKey) : socket_(socket), scrambleKey_(scrambleKey) {
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
        // With the greeting queued, the first thing a new connection waits for is room to send.
        queue(player_.greet());
    }
    // A copy would close the same socket a second time.
    Connection(const Connection&) = delete;
    ~Connection() { close(socket_); }

    /// A client that does not read its answers is not listened to meanwhile.
    pollfd interest() const { return {socket_, static_cast<short>(unsent_.empty() ? POLLIN : POLLOUT), 0}; }

    /// Does what it was waiting for, if it can; false when the connection is over.
    bool advance() {
        const ssize_t count = unsent_.empty() ? receive() : transmit();
        // A count of 0 means that the client has hung up or was dropped. EAGAIN only means that
        // this socket was not ready, which is usual, as each wake-up tries every connection.
        return count > 0 || (count < 0 && errno == EAGAIN);
    }

private:
    std::string scrambled(std::string bytes) const {
        // XOR undoes itself, so this serves both directions. The key is the same for each byte, so
        // it does not matter where the stream is cut.
        for (char& byte : bytes) byte = static_cast<char>(byte ^ scrambleKey_);
        return bytes;
    }

    void queue(const std::vector<Message>& messages) {
        for (const Message& message : messages) unsent_ += scrambled(encode(message));
    }

    ssize_t transmit() {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process.
        const ssize_t count = send(socket_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
        // The socket may take only a part; the rest stays queued for the next round.
        if (count > 0) unsent_.erase(0, count);
        return count;
    }

    ssize_t receive() {
        std::array<char, 4096> buffer;
        const ssize_t count = recv(socket_, buffer.data(), buffer.size(), 0);
        if (count <= 0) return count;
        // A read can hold several requests or a piece of one. The loop answers the complete ones,
        // and the decoder keeps the remainder.
        decoder_.add(scrambled(std::string(buffer.data(), count)));
        try {
            while (const std::optional<Message> request = decoder_.next()) queue(player_.answer(*request));
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "sample-server: a client is dropped: %s\n", error.what());
            return 0;
        }
        return count;
    }

    const int socket_;
    const uint8_t scrambleKey_;
    Decoder decoder_;
    Player player_;
    std::string unsent_;
};

}  // namespace

GameServer::GameServer(uint8_t scrambleKey, uint16_t port)
    : scrambleKey_(scrambleKey), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    if (bind(listener_, name, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, name, &size) != 0) {
        // Saved first, because close may change errno.
        const int error = errno;
        close(listener_);
        throw std::system_error(error, std::generic_category(), "cannot listen on port " + std::to_string(port));
    }
    // getsockname has put the real port into the address, which matters when port 0 was asked for.
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&GameServer::serve, this);
}

GameServer::~GameServer() {
    shutdown(listener_, SHUT_RDWR);  // which the thread sees as a hang-up
    // The thread must be done before the listener is closed, or it could poll a descriptor that is
    // gone or reused.
    thread_.join();
    close(listener_);
}

void GameServer::serve() const {
    std::list<Connection> connections;
    for (;;) {
        // Built anew each round, since what a connection waits for changes with its queue. The
        // listener stays in front for the check below.
        std::vector<pollfd> interests = {{listener_, POLLIN, 0}};
        for (const Connection& connection : connections) interests.push_back(connection.interest());
        poll(interests.data(), interests.size(), -1);
        if (interests.front().revents & POLLHUP) return;

        // The listener does not block, so this simply fails when nobody is waiting. Further
        // clients in the backlog make the next poll return at once.
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket >= 0) connections.emplace_back(socket, scrambleKey_);
        connections.remove_if([](Connection& connection) { return !connection.advance(); });
    }
}

}  // namespace sample
