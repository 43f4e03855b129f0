/*
 * Drives the frames: `mainLoop` takes the time step, runs the scheduler, switches to a waiting
 * scene, draws, and drains the autorelease pool. `runWithScene` only notes the next scene and
 * `end` only raises a flag, so both take effect at fixed points of the loop and not in the middle
 * of a callback.
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/core/Assert.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Immortal.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderThread.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Director& Director::shared() {
    return immortal<Director>();
}

void Director::runWithScene(Scene* scene) {
    if (!ENGINE_ASSERT_MSG(scene && !scene->getParent(), "runWithScene: needs a scene without a parent")) return;
    // The time that the launch took is not the first frame's.
    if (!runningScene_) lastFrame_ = Clock::now();
    nextScene_ = scene;
}

bool Director::mainLoop() {
    // The flag may come from another thread; the scene leaves here, on the thread that runs the
    // loop. `ended_` keeps that from happening twice.
    if (endRequested_ && !ended_) endNow();
    if (ended_ || !animating_) return false;

    // While this frame is worked out, the render thread draws the one before.
    const RenderThread::Lending lending;
    const Clock::Duration now = Clock::now();
    deltaTime_ = toSeconds(now - std::exchange(lastFrame_, now));
    Scheduler::shared().update(deltaTime_);
    // The slot is emptied before the switch, so a scene asked for during `onEnter` or `onExit`
    // stays there for the next frame.
    if (nextScene_) switchScene(std::exchange(nextScene_, nullptr));
    drawScene();
    ++frames_;
    AutoreleasePool::current().drain();
    return true;
}

void Director::setAnimationInterval(double seconds) {
    constexpr double kLongestInterval = 10;
    if (ENGINE_ASSERT_MSG(seconds > 0 && seconds <= kLongestInterval, "the frame interval is out of range")) {
        interval_ = seconds;
    }
}

void Director::startAnimation() {
    // Only a real restart moves the clock. If the frames are already running, moving it would cut
    // the current step short.
    if (!std::exchange(animating_, true)) lastFrame_ = Clock::now();
}

void Director::purgeCachedData() {
    // Frames go first: a texture that a dropped frame still held would not count as unused.
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    TextureCache::shared().removeUnusedTextures();
    TextRenderer::shared().clear();
}

void Director::recoverFromLostContext() {
    GpuResource::rebuildAll();
    NotificationCenter::shared().post(kEventComeToForeground);
}

void Director::endNow() {
    ended_ = true;
    switchScene(nullptr);
    // Cleared after the switch, since the leaving scene may have asked for another in `onExit`.
    nextScene_ = nullptr;
    AutoreleasePool::current().drain();
}

void Director::reset() {
    endNow();
    Scheduler::shared().clear();
    ActionManager::shared().reset();
    TouchDispatcher::shared().reset();
    NotificationCenter::shared().clear();
    SpriteFrameCache::shared().removeAllSpriteFrames();
    TextureCache::shared().reset();
    TextRenderer::shared().clear();
    Renderer::shared().reset();
    ShaderCache::shared().clear();
    // `endNow` has drained the pool once; this takes what was put there since.
    AutoreleasePool::current().drain();
    GLView::shared().reset();
    Node::setGlobalGray(0);
    // Before the shell may take the context away: the next start may draw in another.
    RenderThread::letGo();

    view_ = nullptr;
    interval_ = kDefaultInterval;
    lastFrame_ = Clock::now();
    deltaTime_ = 0;
    frames_ = 0;
    animating_ = true;
    displaysStats_ = false;
    endRequested_ = ended_ = false;
}

void Director::switchScene(RefPtr<Scene> scene) {
    // `runWithScene` checked the parent too, but the scene may have been given one while it
    // waited.
    if (scene == runningScene_ || (scene && scene->getParent())) return;
    if (const RefPtr<Scene> leaving = runningScene_) {
        leaving->onExit();
        leaving->cleanup();
    }
    // Until here the old scene still counts as the running one, so its `onExit` and `cleanup` see
    // it as such; `onEnter` sees the new one.
    runningScene_ = scene;
    if (scene) scene->onEnter();
}

void Director::drawScene() {
    const RefPtr<Scene> scene = runningScene_;
    if (scene) scene->updateNodes();
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame();
    if (scene) scene->visit();
    renderer.endFrame();
}

}  // namespace engine
