#pragma once

#include "engine/core/Trackable.h"

namespace engine {

/// The game's side of the application's life. There is one at a time, owned by whoever made it.
class Application : public virtual Trackable {
public:
    /// Null while there is none.
    static Application* shared() { return instance_; }

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() override;

    /// Makes the calling thread the GL thread and launches the game; false when that fails.
    bool run();

    /// What the shell reports. Going to the background cancels the touches under way.
    void enterBackground();
    void enterForeground();

    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

protected:
    Application() { instance_ = this; }

private:
    static inline Application* instance_ = nullptr;
};

}  // namespace engine
