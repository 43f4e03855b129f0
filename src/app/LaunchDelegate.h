#pragma once

#include <memory>

#include "engine/scene/Application.h"

class LWGameClient;

/// The application object: it brings the client up, and takes it down with itself.
class LaunchDelegate : public engine::Application {
public:
    LaunchDelegate();
    ~LaunchDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// Null until "platform.lua" and "Test.lua" have run.
    LWGameClient* getGameClient() const { return client_.get(); }
    const char* platformName() const { return "android"; }
    bool useZpkMode() const { return true; }

    /// Releases the process-wide managers and the main Lua state, and closes the resource packages.
    void purgeSingletonObject();

private:
    std::unique_ptr<LWGameClient> client_;
};
