#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace test {

/// A web server on a free loopback port that answers as the test tells it. Each connection has a thread of its own
/// and carries one request. A path without a route gets a 404 page in HTML.
class HttpServer {
public:
    struct Request {
        std::string method;
        /// With its query.
        std::string path;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body = {};
        /// Whole lines, besides the length.
        std::vector<std::string> headers = {};
        /// The connection is dropped after this many bytes of the body.
        size_t cutAfter = std::string::npos;
        /// After this many bytes of the body the server falls silent until `resume`.
        size_t stallAfter = std::string::npos;
    };

    using Handler = std::function<Reply(const Request&)>;

    enum class Security { kPlain, kSelfSignedTls };

    explicit HttpServer(Security security = Security::kPlain);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    /// The handler runs on the connection's thread. A route is found by the path without its query.
    void route(const std::string& path, Handler handler);
    void reply(const std::string& path, Reply reply);
    void redirect(const std::string& path, const std::string& location);
    /// Serves the content as a file server does, from where a "Range: bytes=N-" header asks.
    void serveFile(const std::string& path, std::string content);

    /// Lets every reply that stalls, now or later, go on.
    void resume();

    std::string url(const std::string& path = "/") const;
    /// Those received so far, in order.
    std::vector<Request> requests() const;

private:
    void acceptConnections();
    void serve(int socket);
    Reply answer(const Request& request);

    int listener_ = -1;
    int port_ = 0;
    ssl_ctx_st* tls_ = nullptr;
    std::atomic<bool> resumed_ = false;
    std::thread acceptor_;
    std::vector<std::pair<int, std::thread>> connections_;  // the acceptor's until it has ended

    mutable std::mutex mutex_;
    std::map<std::string, Handler> routes_;
    std::vector<Request> requests_;
};

}  // namespace test
