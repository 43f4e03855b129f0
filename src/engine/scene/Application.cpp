/*
 * Hands the shell's life-cycle calls on to the game's hooks, with the calling thread adopted
 * before the launch hook runs.
 */
#include "engine/scene/Application.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

Application::~Application() {
    // A later instance may have taken the place already and must stay registered.
    if (instance_ == this) instance_ = nullptr;
}

bool Application::run() {
    Scheduler::shared().adoptThread();
    return onLaunch();
}

void Application::enterBackground() {
    TouchDispatcher::shared().cancelAllTouches();
    onEnterBackground();
    NotificationCenter::shared().post(kEventComeToBackground);
}

void Application::enterForeground() {
    onEnterForeground();
}

}  // namespace engine
