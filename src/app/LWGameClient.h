#pragma once

#include "framework/lw/base/event/LWEventHandlerRegister.h"
#include "framework/lw/base/net/NetListeners.h"

namespace engine {
class Scene;
}

/// One run of the game inside the process, and the network hub's listener. The managers that outlast a run go with the
/// client. GL thread only, except for `exitGame`.
class LWGameClient : public LWTcpConnectionListener, public LWCommunicationListener, public LWHttpResponseListener {
public:
    LWGameClient() = default;
    LWGameClient(const LWGameClient&) = delete;
    LWGameClient& operator=(const LWGameClient&) = delete;
    ~LWGameClient() override;

    /// An offline client leaves the network alone.
    void init(engine::Scene* applicationScene, bool offline);
    void start();
    void tick(int milliseconds);
    /// Does nothing unless the client is running.
    void stop();

    /// Stops and starts, from any callback. The Lua state, the packages, the workers and the connection stay. Does
    /// nothing while the client is stopping or stopped.
    void restart();
    int getRestartCount() const { return restartCount_; }
    /// The game ends before its next frame.
    void exitGame();

    void handleConnected(LWNetConnectEvent* event) override;
    void handleDisconnected(LWNetCloseEvent* event) override;
    void handleRecv(LWNetEventBase* message) override;
    void handleHttpResponse(int code, const char* tag, const char* body) override;

private:
    void initEventHandle();
    void initNetWork();

    LWEventHandlerRegister eventHandlers_;
    bool isOffline_ = false;
    bool isRunning_ = false;
    int restartCount_ = 0;
};
