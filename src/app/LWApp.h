#pragma once

#include "engine/scene/Scene.h"

/// The application scene: the one scene that the director runs. It turns frames into ticks of whole milliseconds,
/// before anything else is updated.
class LWApp : public engine::Scene {
public:
    bool init() override;
    void update(float seconds) override;
    void draw() override { onDraw(); }
    void onExit() override;

    /// The surface in pixels, when the scene started.
    int getScreenResolutionX() const { return resolutionX_; }
    int getScreenResolutionY() const { return resolutionY_; }

protected:
    virtual void onInit() = 0;
    virtual void onDestory() = 0;
    virtual void onTick(int /*milliseconds*/) {}
    virtual void onDraw() {}

private:
    void startRun();

    int resolutionX_ = 0;
    int resolutionY_ = 0;
};
