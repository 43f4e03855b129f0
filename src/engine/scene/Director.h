#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Runs the frames of one scene at a time. GL thread only, except for `end` and `hasEnded`.
class Director : public Trackable {
public:
    static Director& shared();

    /// Null until the application has launched.
    GLView* getGLView() const { return view_; }
    void setGLView(GLView* view) { view_ = view; }
    /// The screen in points.
    Size getWinSize() const { return GLView::shared().getDesignResolutionSize(); }

    /// The scene takes over in the next frame, after the scheduler's pass; the one before leaves with clean-up.
    void runWithScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }

    /// One frame: the scheduler's pass with the time since the last frame, the node update pass, drawing, and the
    /// autorelease pool. False when it drew nothing, being stopped or ended.
    bool mainLoop();

    /// The seconds that the shell should leave between frames.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    float getDeltaTime() const { return deltaTime_; }
    uint64_t getTotalFrames() const { return frames_; }

    /// While stopped there are no frames, and that time is not made up afterwards.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }

    /// The engine only keeps the flag; the application draws the figures.
    void setDisplayStats(bool display) { displaysStats_ = display; }
    bool isDisplayStats() const { return displaysStats_; }

    /// Gives back the sprite frames, textures and fonts that nothing uses.
    void purgeCachedData();

    /// Rebuilds every GPU resource in the new, current context and posts "event_come_to_foreground".
    void recoverFromLostContext();

    /// Asks for the end: the next `mainLoop` has the scene leave in place of a frame.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return ended_; }
    /// Has the scene leave now. Not from inside a frame.
    void endNow();

    /// Ends, then returns the scene graph's services and the GPU caches to their first state. The context must still
    /// exist.
    void reset();

private:
    static constexpr double kDefaultInterval = 1.0 / 60;

    void switchScene(RefPtr<Scene> scene);
    void drawScene();

    GLView* view_ = nullptr;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    double interval_ = kDefaultInterval;
    Clock::Duration lastFrame_ = Clock::now();
    float deltaTime_ = 0;
    uint64_t frames_ = 0;
    bool animating_ = true;
    bool displaysStats_ = false;
    std::atomic<bool> endRequested_ = false;
    std::atomic<bool> ended_ = false;
};

}  // namespace engine
