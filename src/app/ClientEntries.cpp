/*
 * Drives the engine on behalf of a shell, from opening a package to releasing the services. One
 * process-wide session holds the launch delegate and the clock mode. The delegate's presence
 * separates a first init from a later one, and together with the director's state it decides
 * whether frames, touches, text and background changes get through. shutDown clears the session,
 * so the next init launches afresh.
 */
#include "app/ClientEntries.h"

#include <memory>

#include "app/LaunchDelegate.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/input/ImeDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/io/UserDefaults.h"
#include "engine/render/RenderThread.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

using engine::Director;

namespace client {
namespace {

struct Session {
    std::unique_ptr<LaunchDelegate> delegate;
    bool fixedStep = false;
};

Session& session() {
    return engine::immortal<Session>();
}

/// False before the launch and after the game's end, when scripts hear of nothing.
bool isRunning() {
    return session().delegate && !Director::shared().hasEnded();
}

}  // namespace

bool open(const std::string& packagePath, const std::string& writableRoot) {
    engine::FileUtils& files = engine::FileUtils::shared();
    // The writable root is set only once the package has passed both checks.
    if (!files.setPackagePath(packagePath)) return false;
    if (!files.hasPackagedFiles()) {
        engine::log("%s holds no files in an assets/ folder", packagePath.c_str());
        return false;
    }
    files.setWritableRoot(writableRoot);
    return true;
}

void useFixedStep() {
    session().fixedStep = true;
    engine::Clock::freeze();
}

void init(int width, int height) {
    // The size is set before the branch, so that a launch and a recovery both work with the new
    // surface; LWApp reads it when its scene starts.
    engine::GLView::shared().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    if (session().delegate) {
        Director::shared().recoverFromLostContext();
        return;
    }
    session().delegate = std::make_unique<LaunchDelegate>();
    // init returns nothing, so a failed launch is passed on by ending the director.
    if (!session().delegate->run()) Director::shared().end();
}

FrameResult frame() {
    if (!isRunning()) return FrameResult::kEnded;
    Director& director = Director::shared();
    // The clock moves before the loop runs, so this frame's updates see the step. At an interval
    // of 1/60 second, 60 frames make one second of game time however long they took to compute.
    if (session().fixedStep) engine::Clock::advanceSeconds(director.getAnimationInterval());
    // Right after a frame that was shown at once, the surface has nothing new, and is better not presented.
    if (director.mainLoop())
        return engine::RenderThread::takeNewPicture() ? FrameResult::kDrawn : FrameResult::kSkipped;
    // The game can end inside mainLoop, after the check at the top, so the director is asked
    // again.
    return director.hasEnded() ? FrameResult::kEnded : FrameResult::kSkipped;
}

float frameInterval() {
    return static_cast<float>(Director::shared().getAnimationInterval());
}

void touch(engine::TouchPhase phase, int id, float x, float y) {
    if (isRunning()) engine::GLView::shared().handleTouch(phase, id, x, y);
}

bool wantsKeyboard() {
    return engine::ImeDispatcher::shared().attached() != nullptr;
}

void insertText(const std::string& text) {
    if (isRunning()) engine::ImeDispatcher::shared().insertText(text);
}

void deleteBackward() {
    if (isRunning()) engine::ImeDispatcher::shared().deleteBackward();
}

void enterBackground() {
    if (isRunning()) session().delegate->enterBackground();
}

void enterForeground() {
    if (isRunning()) session().delegate->enterForeground();
}

void shutDown() {
    // The scene leaves while scripts can still hear of it; the engine's services go once nothing can use them again.
    Director::shared().endNow();
    // From here on isRunning is false, so late input is ignored.
    session().delegate.reset();
    engine::HttpClient::shared().reset();
    Director::shared().reset();
    // Flushing has to come before the reset, while the values are still held.
    engine::UserDefaults::shared().flush();
    engine::UserDefaults::shared().reset();
    engine::FileUtils::shared().reset();
    // The exchange clears the flag as it reads it, so the clock is unfrozen only if useFixedStep
    // froze it, and a following run starts with the normal clock.
    if (std::exchange(session().fixedStep, false)) engine::Clock::unfreeze();
}

}  // namespace client
