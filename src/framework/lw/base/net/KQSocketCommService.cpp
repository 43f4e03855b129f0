/*
 * Links the GL thread and the socket thread through two mailboxes under one lock. Public calls put
 * their wishes into `orders_` and raise the signal; each pass of `doRun` takes them all, applies
 * them to the channel, and publishes what came of it into `results_`, which `getRecvPack` drains.
 * Every connect or disconnect raises the request number, by which the socket thread notices a new
 * request and outdated results are recognized.
 */
#include "framework/lw/base/net/KQSocketCommService.h"

#include <poll.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "framework/lw/base/net/FrameChannel.h"

namespace eng {
namespace {

// Positive codes are libcurl's and come with their text, whose size includes the terminating zero
// so that it can be read as a C string. Other codes have no content.
void pushOutcome(ResultQueue& results, StateBlock::Type type, int code) {
    if (code <= 0) return results.push(type, code, {});
    const std::string_view text = curl_easy_strerror(static_cast<CURLcode>(code));
    results.push(type, code, engine::asBytes({text.data(), text.size() + 1}));
}

}  // namespace

engine::RefPtr<KQSocketCommService> KQSocketCommService::socketCommServiceWithListener(
    KQSocketConnectionListener* connection, KQCommunicationListener* communication) {
    const auto service = engine::makeRef<KQSocketCommService>();
    return service->initWithListener(connection, communication) ? service : nullptr;
}

KQSocketCommService::KQSocketCommService() {
    scrambler_.initKey();
    engine::Scheduler::shared().scheduleTimer(this, "heartbeat", [this](float seconds) { packHartBeat(seconds); },
                                              {.interval = kHeartbeatSeconds});
}

KQSocketCommService::~KQSocketCommService() {
    // The thread must have ended before any member goes, since its passes use the channel, the
    // signal and the lock. The timer holds a bare `this`, so it has to go as well.
    shutDown();
    engine::Scheduler::shared().unscheduleAll(this);
}

bool KQSocketCommService::initWithListener(KQSocketConnectionListener* connection,
                                           KQCommunicationListener* communication) {
    connectionListener_ = connection;
    communicationListener_ = communication;
    return true;
}

void KQSocketCommService::connect(const char* host, int port) {
    setSocketAddress(host ? host : "");
    setPort(port);
    request(endpoint_);
}

void KQSocketCommService::disconnect() {
    request(std::nullopt);
}

void KQSocketCommService::request(std::optional<Endpoint> connectTo) {
    const KQSemaphoreLockGuard guard(lock_);
    // Replacing the whole order also drops unsent messages and a pending heartbeat. If two
    // connects come before the next pass, numbers 1 and 2, the socket thread sees only 2 and
    // connects once.
    orders_ = {orders_.request + 1, std::move(connectTo)};
    results_ = {};
    connected_ = false;
    wake();
}

bool KQSocketCommService::addTcpActionRequest(StateBlock::Ptr message) {
    if (!message || message->content().size() < kMessageIdSize) {
        engine::log("KQSocketCommService::addTcpActionRequest : a message must begin with its 32-bit id");
        return false;
    }
    std::unique_lock guard(lock_);
    const bool isFirst = orders_.messages.empty();
    orders_.messages.push_back(std::move(message));
    guard.unlock();
    // Later messages join a batch for which the thread has already been woken. `takeOrders`
    // empties the queue, so the next message after it is a first one again.
    if (isFirst) wake();
    return true;
}

bool KQSocketCommService::addTcpActionRequest(engine::ByteSpan message) {
    return addTcpActionRequest(StateBlock::withContent(StateBlock::kMessage, message));
}

void KQSocketCommService::packHartBeat(float) {
    const KQSemaphoreLockGuard guard(lock_);
    // A flag rather than a count: beats that come due before the next pass go out as one, and none
    // is asked for while unconnected.
    orders_.heartbeat = connected_;
    wake();
}

void KQSocketCommService::getRecvPack(ResultQueue& results) {
    const KQSemaphoreLockGuard guard(lock_);
    results.append(results_);
}

KQSocketCommService::Orders KQSocketCommService::takeOrders() {
    const KQSemaphoreLockGuard guard(lock_);
    // The request number stays behind, as `doRun` would take a reset one for a new request.
    return std::exchange(orders_, {orders_.request});
}

void KQSocketCommService::doRun() {
    const Orders orders = takeOrders();
    // The old channel goes first; for a plain disconnect, that is all there is to do.
    if (std::exchange(servedRequest_, orders.request) != orders.request) _disconnect();
    if (orders.connectTo) _connect(*orders.connectTo);

    if (!channel_) {
        pollfd woken{signal_.descriptor(), POLLIN, 0};
        poll(&woken, 1, CurlSocket::kWaitMilliseconds);
        // An order given after `takeOrders` has raised the signal, so the poll returns at once.
        // Lowering it here loses nothing, because the next pass takes the orders before it waits
        // again.
        signal_.lower();
        return;
    }
    // Messages may be queued while the connection is still being made; they stay in the channel's
    // buffer until the first `exchange`.
    for (const StateBlock::Ptr& message : orders.messages) channel_->queueMessage(message->content());
    if (orders.heartbeat) channel_->queueHeartbeat();
    if (isEstablished_) {
        exchange();
    } else if (const std::optional<CURLcode> code = channel_->waitForConnect(signal_)) {
        finishConnect(*code);
    }
}

void KQSocketCommService::_connect(const Endpoint& endpoint) {
    if (endpoint.scrambled && scrambler_.getDataBlockSize() == 0) {
        engine::log("cannot scramble: the setting %s must hold one byte", CTQLBEncryptor::kKeySetting);
        return finishConnect(CURLE_FAILED_INIT);
    }
    channel_ =
        std::make_unique<FrameChannel>(endpoint.address, endpoint.port, endpoint.scrambled ? &scrambler_ : nullptr);
}

void KQSocketCommService::_disconnect() {
    channel_.reset();
    isEstablished_ = false;
}

void KQSocketCommService::finishConnect(int code) {
    isEstablished_ = code == CURLE_OK;
    if (!isEstablished_) {
        engine::log("libcurl error(%d):%s \n", code, curl_easy_strerror(static_cast<CURLcode>(code)));
        // Must come before `publish`, which copies `isEstablished_` to `connected_`.
        _disconnect();
    }
    ResultQueue results;
    pushOutcome(results, StateBlock::kConnectResult, code);
    publish(results);
}

void KQSocketCommService::exchange() {
    ResultQueue results;
    if (const int code = channel_->exchange(signal_, results)) {
        // Goes behind the messages of the same pass, so the reader gets the last of them before
        // the close.
        pushOutcome(results, StateBlock::kClosed, code);
        _disconnect();
    }
    if (!results.empty()) publish(results);
}

void KQSocketCommService::publish(ResultQueue& results) {
    const KQSemaphoreLockGuard guard(lock_);
    // Compared under the lock, so no new request can slip in between the test and the append. If
    // request 3 was made while 2 was being served, the results of 2 end here.
    if (orders_.request != servedRequest_) return;
    results_.append(results);
    connected_ = isEstablished_;
}

}  // namespace eng
