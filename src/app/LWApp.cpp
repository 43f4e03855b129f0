/*
 * Runs the application scene's clock: each update advances the shared time axis by whole
 * milliseconds and passes the delay it reports to onTick.
 */
#include "app/LWApp.h"

#include <limits>

#include "engine/core/Numbers.h"
#include "framework/lw/base/util/LWTimeAxis.h"

namespace {
constexpr int kBeforeEveryUpdate = std::numeric_limits<int>::min();
constexpr float kMillisecondsPerSecond = 1000;
}  // namespace

bool LWApp::init() {
    if (!Scene::init()) return false;
    startRun();
    return true;
}

void LWApp::update(float seconds) {
    LWTimeAxis* clock = LWTimeAxis::getInstancePtr();
    // The fraction is cut off: 0.0167 seconds is 16.7 milliseconds and advances the clock by 16.
    clock->advance(engine::truncate(seconds * kMillisecondsPerSecond));
    onTick(clock->getDelayTime());
}

void LWApp::onExit() {
    // The children go first, so their cleanup runs before onDestory, where LWGameApp stops the
    // client.
    removeAllChildrenWithCleanup(true);
    onDestory();
    Scene::onExit();
}

void LWApp::startRun() {
    const engine::Size frame = engine::GLView::shared().getFrameSize();
    resolutionX_ = engine::truncate(frame.width);
    resolutionY_ = engine::truncate(frame.height);
    engine::Scheduler::shared().scheduleUpdate(this, kBeforeEveryUpdate, [this](float seconds) { update(seconds); });
    onInit();
}
