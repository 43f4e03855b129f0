/*
 * Runs an HTTP server on the loopback interface, with answers from handlers registered by path. An
 * acceptor thread gives each connection its own thread, which reads one request, records it, calls
 * the handler and writes the reply, cut or stalled as asked. `mutex_` guards the routes and the
 * recorded requests, while stalled threads wait on the atomic `resumed_`. The destructor joins the
 * acceptor before it walks the connections, because the acceptor adds to that list without a lock.
 */
#include "support/HttpServer.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace test {
namespace {

SSL_CTX* makeSelfSignedContext() {
    constexpr long kDaySeconds = 24 * 60 * 60;
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // Valid from a day ago, so that a small difference between clocks does not matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kDaySeconds);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
    // An issuer equal to the subject, and a signature by its own key, make the certificate
    // self-signed.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    // The context holds references of its own, so these can go.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return context;
}

/// One accepted socket, plain or TLS.
class HttpConnection {
public:
    // The socket stays open after this object: the server's destructor still shuts it down by
    // number, and closes it once the thread has ended.
    HttpConnection(int socket, SSL_CTX* tls) : stream_(BIO_new_socket(socket, BIO_NOCLOSE)) {
        // The 0 selects the server's side; the handshake takes place within the first read.
        if (tls) stream_ = BIO_push(BIO_new_ssl(tls, 0), stream_);
    }
    ~HttpConnection() { BIO_free_all(stream_); }

    std::optional<HttpServer::Request> readRequest() {
        HttpServer::Request request;
        // A connection that ends early, or a failed handshake, gives an empty line and so no
        // request.
        if (!(std::istringstream(readLine()) >> request.method >> request.path)) return std::nullopt;
        for (std::string line = readLine(); !line.empty(); line = readLine()) {
            std::string name = line.substr(0, line.find(':'));
            std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
            // Skips the colon and one space: "Range: bytes=5-" is stored as "range" with
            // "bytes=5-". Without a colon the value is empty, and `min` keeps `substr` from
            // throwing.
            request.headers[name] = line.substr(std::min(name.size() + 2, line.size()));
        }
        // Such a client may hold its body back until it hears this, so it goes out before the body
        // is read.
        if (request.headers.contains("expect")) write("HTTP/1.1 100 Continue\r\n\r\n");
        const auto length = request.headers.find("content-length");
        if (length != request.headers.end()) request.body = read(std::stoul(length->second));
        return request;
    }

    void write(std::string_view bytes) {
        size_t count = 0;
        while (!bytes.empty() && BIO_write_ex(stream_, bytes.data(), bytes.size(), &count)) bytes.remove_prefix(count);
    }

private:
    // Gives fewer bytes than asked for when the connection ends or fails.
    std::string read(size_t size) {
        std::string bytes(size, '\0');
        size_t filled = 0;
        size_t count = 0;
        while (filled < size && BIO_read_ex(stream_, &bytes[filled], size - filled, &count)) filled += count;
        return bytes.substr(0, filled);
    }

    std::string readLine() {
        std::string line;
        // Reads byte by byte so that nothing of the body is taken with the headers. The end of the
        // connection also ends the line, which stops the header loop.
        for (std::string next = read(1); !next.empty() && next != "\n"; next = read(1)) {
            if (next != "\r") line += next;
        }
        return line;
    }

    BIO* stream_ = nullptr;
};

}  // namespace

HttpServer::HttpServer(Security security) : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address asks for port 0, so the system picks a free one and `getsockname` writes it
    // back.
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size)) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    port_ = ntohs(address.sin_port);
    if (security == Security::kSelfSignedTls) tls_ = makeSelfSignedContext();
    // Started last, because the thread uses `listener_` and `tls_`.
    acceptor_ = std::thread([this] { acceptConnections(); });
}

HttpServer::~HttpServer() {
    // Wakes the acceptor from `accept4`, whose failure ends its loop.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    // Frees threads that wait on a socket, and `resume` those that stall; either kind would block
    // the joins below.
    for (auto& [socket, thread] : connections_) shutdown(socket, SHUT_RDWR);
    resume();
    for (auto& [socket, thread] : connections_) {
        thread.join();
        close(socket);
    }
    close(listener_);
    SSL_CTX_free(tls_);
}

void HttpServer::route(const std::string& path, Handler handler) {
    const std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
}

void HttpServer::reply(const std::string& path, Reply reply) {
    route(path, [reply](const Request&) { return reply; });
}

void HttpServer::redirect(const std::string& path, const std::string& location) {
    reply(path, {.status = 302, .headers = {"Location: " + location}});
}

void HttpServer::serveFile(const std::string& path, std::string content) {
    route(path, [content](const Request& request) -> Reply {
        const auto range = request.headers.find("range");
        if (range == request.headers.end()) return {.body = content};
        // For "bytes=100-" and 250 bytes, the start is 100 and the reply names "bytes
        // 100-249/250". `stoul` stops at the dash, so an end position has no effect.
        const size_t start = std::stoul(range->second.substr(range->second.find('=') + 1));
        const size_t size = content.size();
        if (start >= size) return {.status = 416, .headers = {engine::format("Content-Range: bytes */%zu", size)}};
        return {.status = 206,
                .body = content.substr(start),
                .headers = {engine::format("Content-Range: bytes %zu-%zu/%zu", start, size - 1, size)}};
    });
}

void HttpServer::resume() {
    // The flag stays set, so later stalls pass at once.
    resumed_ = true;
    resumed_.notify_all();
}

std::string HttpServer::url(const std::string& path) const {
    return engine::format("%s://127.0.0.1:%d%s", tls_ ? "https" : "http", port_, path.c_str());
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void HttpServer::acceptConnections() {
    // Inherited by the connections' threads: a client that hangs up must not end the test program.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    for (int socket = 0; (socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        connections_.emplace_back(socket, [this, socket] {
            serve(socket);
            // Tells the client that the reply is over, as the descriptor itself stays open until
            // the server is destroyed.
            shutdown(socket, SHUT_RDWR);
        });
    }
}

void HttpServer::serve(int socket) {
    HttpConnection connection(socket, tls_);
    const std::optional<Request> request = connection.readRequest();
    if (!request) return;
    const Reply reply = answer(*request);
    // States the length of the whole body even if it will be cut, which lets the client notice the
    // loss.
    std::string head = engine::format("HTTP/1.1 %d Reply\r\nConnection: close\r\nContent-Length: %zu\r\n", reply.status,
                                      reply.body.size());
    for (const std::string& line : reply.headers) head += line + "\r\n";
    connection.write(head + "\r\n");
    if (request->method == "HEAD") return;

    // With 10 bytes, `cutAfter` 6 and `stallAfter` 4, four go out at once and two after `resume`;
    // the client misses the last four.
    const std::string_view body = std::string_view(reply.body).substr(0, reply.cutAfter);
    connection.write(body.substr(0, reply.stallAfter));
    if (reply.stallAfter >= body.size()) return;
    resumed_.wait(false);
    connection.write(body.substr(reply.stallAfter));
}

HttpServer::Reply HttpServer::answer(const Request& request) {
    // Copied under the lock but called outside it, so that a handler may use `route` or `requests`
    // without a deadlock, and a slow one does not hold up other connections.
    Handler handler;
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(request);
        const auto found = routes_.find(request.path.substr(0, request.path.find('?')));
        if (found != routes_.end()) handler = found->second;
    }
    return handler ? handler(request) : Reply{.status = 404, .body = "<html>Not found</html>"};
}

}  // namespace test
