#pragma once

#include <memory>
#include <string>

#include "engine/core/RefPtr.h"
#include "framework/lw/base/net/NetListeners.h"

class LWGamePresenter;

namespace eng {
struct EventArgs;
class NetSystem;
class Network;
}  // namespace eng

namespace engine {
class HttpClientRequest;
struct HttpResponse;
class Scene;
class ScriptHandler;
}  // namespace engine

/// The network hub: it owns the one game-server connection, sends messages, and hands what arrives to its listeners,
/// which may do anything, purge the hub included. GL thread only.
class LWGameSimulator : public engine::Object {
public:
    static LWGameSimulator* sharedGameSimulator();
    /// Closes the connection and abandons the engine's web requests.
    static void purgeGameSimulator();

    LWGameSimulator();
    ~LWGameSimulator() override;
    bool init();

    LWGamePresenter* getGamePresenter() const { return presenter_; }
    engine::Scene* getPresenterScene() const;

    void setCommunicationListener(LWCommunicationListener* listener) { communicationListener_ = listener; }
    void setTcpConnectionListener(LWTcpConnectionListener* listener) { connectionListener_ = listener; }
    void setHttpResponseListener(LWHttpResponseListener* listener) { httpListener_ = listener; }

    /// Creates the connection, unless it exists. Before that, connecting and sending do nothing.
    void enableTcpCommService();
    void tcpConnect(const std::string& host, int port, bool scramble);
    void tcpDisConnect();
    bool isTcpConnect() const;
    /// Delivers what has arrived.
    void tick();

    /// Both drop the message while not connected.
    void sendTcpActionEvent(LWNetEventBase* message);
    /// The handler writes the id and the body with the writer it is lent. Nothing is sent when it fails.
    void sendTcpWithHandler(const engine::ScriptHandler& handler);

    /// Both do nothing when an argument is null or the body is empty.
    void sendGetHttpRequest(const char* url, const char* tag);
    void sendPostHttpReuqest(const char* url, const char* data, int length, const char* tag);

    bool onTcpConnect(eng::EventArgs& args);
    bool onTcpRecv(eng::EventArgs& args);
    bool onTcpClose(eng::EventArgs& args);
    void onRecvGameEvent(LWNetEventBase* message);
    void onHttpRequestCompleted(const engine::HttpResponse& response);

private:
    void sendHttpRequest(engine::HttpClientRequest& request, const char* url, const char* tag);

    std::unique_ptr<eng::NetSystem> system_;  // null once purged
    engine::WeakPtr<eng::Network> network_;
    engine::RefPtr<LWGamePresenter> presenter_;
    engine::WeakPtr<LWCommunicationListener> communicationListener_;
    engine::WeakPtr<LWTcpConnectionListener> connectionListener_;
    engine::WeakPtr<LWHttpResponseListener> httpListener_;
};
