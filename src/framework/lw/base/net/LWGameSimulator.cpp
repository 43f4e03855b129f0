/*
 * Joins the game's listeners to the network. For TCP, `tick` drives the net system, whose connect,
 * receive and close events come back to the `onTcp` handlers, which turn them into listener calls;
 * received messages are first decoded by a prototype or by the script handler. Web requests go
 * through the shared HTTP client and return in `onHttpRequestCompleted`. Listeners and scripts may
 * purge the hub in the middle of a call, so the code holds references across such calls.
 */
#include "framework/lw/base/net/LWGameSimulator.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"
#include "framework/lw/base/net/LWMessageFactory.h"
#include "framework/lw/base/net/NetSystem.h"
#include "framework/lw/base/net/Network.h"
#include "framework/lw/scene/LWGamePresenter.h"

using engine::HttpClient;
using engine::HttpClientRequest;
using engine::RefPtr;

namespace {

constexpr int kHubConnectSeconds = 60;
constexpr int kHubReadSeconds = 30;

RefPtr<LWGameSimulator>& hubInstance() {
    return engine::immortal<RefPtr<LWGameSimulator>>();
}

}  // namespace

LWGameSimulator* LWGameSimulator::sharedGameSimulator() {
    RefPtr<LWGameSimulator>& hub = hubInstance();
    if (!hub) {
        hub = engine::makeRef<LWGameSimulator>();
        hub->init();
    }
    return hub;
}

void LWGameSimulator::purgeGameSimulator() {
    // The shared pointer is emptied first, so a second purge does nothing and the next
    // `sharedGameSimulator` builds a new hub. The local reference keeps this one until the end of
    // the function.
    const RefPtr<LWGameSimulator> hub = std::exchange(hubInstance(), nullptr);
    if (!hub) return;
    // Not left to the destructor: a call that is under way may keep this hub alive beside its successor.
    hub->system_.reset();
    HttpClient::shared().reset();
}

LWGameSimulator::LWGameSimulator() = default;
LWGameSimulator::~LWGameSimulator() = default;

bool LWGameSimulator::init() {
    system_ = std::make_unique<eng::NetSystem>();
    system_->Run();
    presenter_ = LWGamePresenter::gamePresenter();
    // These are set on the shared client, not per request: 60 seconds to connect and 30 to read.
    HttpClient::shared().setConnectTimeout(kHubConnectSeconds);
    HttpClient::shared().setReadTimeout(kHubReadSeconds);
    return true;
}

engine::Scene* LWGameSimulator::getPresenterScene() const {
    return presenter_->scene();
}

void LWGameSimulator::enableTcpCommService() {
    // Without a system the hub has been purged and must not connect again. Returning when a
    // network exists also keeps the handlers from being subscribed twice.
    if (network_ || !system_) return;
    network_ = system_->CreateNetwork();
    network_->SubscribeEvent(eng::NetConnectEvent::kName, {&LWGameSimulator::onTcpConnect, this});
    network_->SubscribeEvent(eng::NetRecvEvent::kName, {&LWGameSimulator::onTcpRecv, this});
    network_->SubscribeEvent(eng::NetCloseEvent::kName, {&LWGameSimulator::onTcpClose, this});
}

void LWGameSimulator::tcpConnect(const std::string& host, int port, bool scramble) {
    if (!network_) return;
    engine::log("start connect to %s : %d....", host.c_str(), port);
    network_->Connect(host.c_str(), static_cast<uint16_t>(port), scramble);
}

void LWGameSimulator::tcpDisConnect() {
    if (network_) network_->Disconnect();
}

bool LWGameSimulator::isTcpConnect() const {
    return network_ && network_->IsConnect();
}

void LWGameSimulator::tick() {
    // A listener may purge the hub during the tick, which drops the shared reference; this one
    // keeps the object alive until the call returns.
    const RefPtr self(this);
    if (system_) system_->Tick();
}

void LWGameSimulator::sendTcpActionEvent(LWNetEventBase* message) {
    if (!network_ || !message) return;
    eng::BinaryWriterNet* writer = network_->BeginPack();
    // The id is written first, because the socket service takes the first four bytes of a message
    // as its id.
    writer->WriteInt(message->getMsgId());
    message->packToBuffer(writer);
    network_->EndPack();
}

void LWGameSimulator::sendTcpWithHandler(const engine::ScriptHandler& handler) {
    // The script may purge the hub, so after the handler only this local pointer is used, and it
    // is tested again before the pack is ended or cancelled.
    const engine::WeakPtr<eng::Network> network = network_;
    if (!network) return;
    const bool failed = handler(network->BeginPack()) == engine::ScriptHandler::kFailed;
    if (!network) return;
    if (failed) return network->CancelPack();
    network->EndPack();
}

void LWGameSimulator::sendGetHttpRequest(const char* url, const char* tag) {
    HttpClientRequest request;
    request.setRequestType(HttpClientRequest::kHttpGet);
    sendHttpRequest(request, url, tag);
}

void LWGameSimulator::sendPostHttpReuqest(const char* url, const char* data, int length, const char* tag) {
    if (!data || length <= 0) return;
    HttpClientRequest request;
    request.setRequestType(HttpClientRequest::kHttpPost);
    // Copied by length, so the body may contain zero bytes and the caller's buffer is not needed
    // afterwards.
    request.setRequestData(std::string(data, length));
    sendHttpRequest(request, url, tag);
}

void LWGameSimulator::sendHttpRequest(HttpClientRequest& request, const char* url, const char* tag) {
    if (!url || !tag) return;
    request.setUrl(url);
    request.setTag(tag);
    // The callback owns a reference, so the hub cannot be destroyed while the client still holds
    // the callback.
    HttpClient::shared().send(request, [self = RefPtr(this)](const engine::HttpResponse& response) {
        self->onHttpRequestCompleted(response);
    });
}

void LWGameSimulator::onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (!httpListener_) return;
    // A transfer that broke off after a good status is reported as 0, so the listener does not
    // take a partial body for a full one. A 200 that was cut short becomes 0, while a 404 stays
    // 404.
    const bool wasCutShort = !response.succeeded && response.statusCode / 100 == 2;
    httpListener_->handleHttpResponse(wasCutShort ? 0 : response.statusCode, response.tag.c_str(),
                                      response.body.c_str());
}

bool LWGameSimulator::onTcpConnect(eng::EventArgs& args) {
    const auto* result = dynamic_cast<eng::NetConnectEvent*>(&args);
    if (!result || !connectionListener_) return true;
    // The event lives on the stack, so the listener can use the pointer only during the call.
    LWNetConnectEvent event;
    event.code = result->code;
    event.connected = result->code == 0;
    connectionListener_->handleConnected(&event);
    return true;
}

bool LWGameSimulator::onTcpClose(eng::EventArgs& args) {
    const auto* closed = dynamic_cast<eng::NetCloseEvent*>(&args);
    if (!closed || !connectionListener_) return true;
    LWNetCloseEvent event;
    event.code = closed->code;
    connectionListener_->handleDisconnected(&event);
    return true;
}

bool LWGameSimulator::onTcpRecv(eng::EventArgs& args) {
    const auto* received = dynamic_cast<eng::NetRecvEvent*>(&args);
    if (!received) return true;
    eng::BinaryReaderNet* reader = received->reader;
    // Reading the id moves the reader on to the body, where both the prototype and the script
    // handler expect it.
    const uint32_t id = reader->ReadUInt();
    const LWMessageFactory& factory = *LWMessageFactory::getInstancePtr();

    // The reference keeps the prototype alive if a listener clears the factory. Ids are looked up
    // as signed numbers, so 0x80000001 is found under -2147483647.
    if (const RefPtr message = factory.getMessage(static_cast<int32_t>(id))) {
        message->unpackFromBuffer(reader);
        // Can be known only after unpacking. By then the prototype may be half overwritten, so it
        // is not passed on.
        if (reader->HasOverrun()) {
            engine::log("error:onTcpRecv msgId:%x is too short", id);
        } else {
            onRecvGameEvent(message);
        }
    } else if (const engine::ScriptHandler& handler = factory.getLuaHandler()) {
        handler(id, reader);
    } else {
        engine::log("error:onTcpRecv msgId:%x not exsit", id);
    }
    return true;
}

void LWGameSimulator::onRecvGameEvent(LWNetEventBase* message) {
    // The prototype is used again for the next message with its id, so a listener must copy
    // whatever it wants to keep.
    if (message && communicationListener_) communicationListener_->handleRecv(message);
}
