/*
 * Opens a plain TCP connection through libcurl's connect-only mode and moves raw bytes over it.
 * The constructor queues the connect, and waitForConnect is called until it gives a result; after
 * CURLE_OK the socket is there for waitOnSocket, send and receive. An empty handle_ marks a failed
 * setup, which waitForConnect reports as CURLE_FAILED_INIT.
 */
#include "framework/lw/base/net/CurlSocket.h"

#include <poll.h>

#include <cerrno>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr long kConnectTimeoutMilliseconds = 5000;

}  // namespace

CurlSocket::CurlSocket(const std::string& address, int port)
    : multi_(curl_multi_init()), handle_(engine::makeHttpHandle(address)) {
    CURL* const handle = handle_.get();
    const bool isReady = multi_ && handle && curl_easy_setopt(handle, CURLOPT_PORT, long{port}) == CURLE_OK &&
                         curl_easy_setopt(handle, CURLOPT_CONNECT_ONLY, 1L) == CURLE_OK;
    if (isReady) {
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, kConnectTimeoutMilliseconds);
        // No web traffic follows: a host named "ftp.*" is no FTP server, and a web proxy is not the game server.
        curl_easy_setopt(handle, CURLOPT_DEFAULT_PROTOCOL, "http");
        curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }
    // Afterwards a handle that is set has been added to the multi handle, which the destructor
    // relies on.
    if (!isReady || curl_multi_add_handle(multi_, handle) != CURLM_OK) handle_.reset();
}

CurlSocket::~CurlSocket() {
    // The order is libcurl's: remove the easy handle, free it, then clean up the multi handle.
    if (handle_) curl_multi_remove_handle(multi_, handle_.get());
    handle_.reset();
    curl_multi_cleanup(multi_);
}

std::optional<CURLcode> CurlSocket::waitForConnect(WakeSignal& signal) {
    int count = 0;
    if (!handle_ || curl_multi_perform(multi_, &count) != CURLM_OK) return CURLE_FAILED_INIT;
    // libcurl hands out this message once, so the caller must stop at the first result; a further
    // call would find the outcome open again.
    if (const CURLMsg* outcome = curl_multi_info_read(multi_, &count)) return outcome->data.result;
    curl_waitfd woken{signal.descriptor(), CURL_WAIT_POLLIN, 0};
    if (curl_multi_poll(multi_, &woken, 1, kWaitMilliseconds, nullptr) != CURLM_OK) return CURLE_COULDNT_CONNECT;
    // Lowered before returning, so the caller should look for new work after the wait; a signal
    // raised from then on ends the next one.
    signal.lower();
    return std::nullopt;
}

bool CurlSocket::waitOnSocket(WakeSignal& signal, bool wantsToSend) {
    curl_socket_t socket = CURL_SOCKET_BAD;
    const CURLcode code = curl_easy_getinfo(handle_.get(), CURLINFO_ACTIVESOCKET, &socket);
    if (code != CURLE_OK || socket == CURL_SOCKET_BAD) {
        engine::log("ERROR - get socket info error : %s", curl_easy_strerror(code));
        return false;
    }
    // Room to send is watched on request only, since an idle socket nearly always has it and poll
    // would return at once.
    pollfd watched[] = {{socket, static_cast<short>(wantsToSend ? POLLIN | POLLOUT : POLLIN), 0},
                        {signal.descriptor(), POLLIN, 0}};
    // An interrupting system signal is no failure; the caller just waits again.
    if (poll(watched, std::size(watched), kWaitMilliseconds) < 0) return errno == EINTR;
    if (watched[1].revents != 0) signal.lower();
    // Hang-ups and socket errors still give true, and the next send or receive reports them.
    return !(watched[0].revents & POLLNVAL);
}

CURLcode CurlSocket::send(engine::ByteSpan bytes, size_t& count) {
    count = 0;
    const CURLcode code = curl_easy_send(handle_.get(), bytes.data(), bytes.size(), &count);
    // A full send buffer is no error: the result is CURLE_OK with a count of 0.
    return code == CURLE_AGAIN ? CURLE_OK : code;
}

CURLcode CurlSocket::receive(std::span<uint8_t> buffer, size_t& count) {
    count = 0;
    const CURLcode code = curl_easy_recv(handle_.get(), buffer.data(), buffer.size(), &count);
    // Success without bytes means that the peer has closed, whereas CURLE_AGAIN means nothing has
    // come yet.
    if (code == CURLE_OK && count == 0) return CURLE_RECV_ERROR;
    return code == CURLE_AGAIN ? CURLE_OK : code;
}

}  // namespace eng
