#pragma once

#include "engine/scene/Application.h"

/// The application object: it brings the client up, and takes it down with itself.
class LaunchDelegate : public engine::Application {
public:
    LaunchDelegate() = default;
    ~LaunchDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    const char* platformName() const { return "android"; }
    bool useZpkMode() const { return true; }

    /// Releases the process-wide managers, the main Lua state last.
    void purgeSingletonObject();

private:
    void setUpDisplay();
    void runPlatformScript();
};
