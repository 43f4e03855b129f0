/*
 * Plays the server's side of a loopback TCP connection with blocking calls, and builds protocol
 * frames byte by byte. The constructor listens on a free port; a test lets the client connect,
 * calls accept, and then sends, receives or ends the connection. Both descriptors are -1 while
 * closed.
 */
#include "support/TcpPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace test {
namespace {

/// The limit only ends a test that has failed.
void limitWaiting(int socket) {
    const timeval limit{30, 0};
    // On Linux this timeout covers accept as well as recv.
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

void closeSocket(int& socket) {
    // Storing -1 makes a second close harmless, so the destructor can follow an explicit close.
    if (socket >= 0) close(std::exchange(socket, -1));
}

}  // namespace

TcpPeer::TcpPeer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the kernel choose a free port, which getsockname then writes back into
    // `address`.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0 || getsockname(listener_, generic, &size)) {
        throw std::runtime_error("cannot listen on loopback");
    }
    limitWaiting(listener_);
    port_ = ntohs(address.sin_port);
}

TcpPeer::~TcpPeer() {
    close();
    stopListening();
}

bool TcpPeer::accept() {
    const int accepted = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    // The old connection goes even when no new one came. `connection_` is then -1, setsockopt
    // fails on it, and the result is false.
    close();
    connection_ = accepted;
    const int on = 1;
    limitWaiting(connection_);
    return setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

// MSG_NOSIGNAL keeps a write to a connection that the client has closed from killing the process
// with SIGPIPE.
void TcpPeer::send(std::string_view bytes) const {
    ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string TcpPeer::receive(size_t count) const {
    std::string bytes(count, '\0');
    // A timeout or error gives -1, which becomes an empty string.
    bytes.resize(std::max<ssize_t>(recv(connection_, bytes.data(), count, MSG_WAITALL), 0));
    return bytes;
}

void TcpPeer::close() {
    closeSocket(connection_);
}

void TcpPeer::reset() {
    // Lingering for zero seconds makes close drop unsent data and send RST instead of FIN.
    const linger abortive{1, 0};
    setsockopt(connection_, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    close();
}

void TcpPeer::stopListening() {
    closeSocket(listener_);
}

std::string frame(uint32_t serial, uint32_t id, std::string_view body, bool moreFollows) {
    // The explicit length keeps the zero byte at the end of the literal.
    std::string bytes("\x46\x43\x07\xC0\0", 5);
    // Writes the low byte first and drops what does not fit the width.
    const auto put = [&bytes](size_t value, int width) {
        for (; width > 0; --width, value >>= 8) bytes += static_cast<char>(value);
    };
    put(serial, 4);
    put(id, 4);
    put(moreFollows, 2);
    // Bodies of up to 254 bytes have a one-byte length. Longer ones have 0xFF and two bytes, so
    // 300 is written FF 2C 01; the body must not exceed 65535 bytes.
    if (body.size() > 254) put(0xFF, 1);
    put(body.size(), body.size() > 254 ? 2 : 1);
    return bytes.append(body);
}

}  // namespace test
