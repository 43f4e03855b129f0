/*
 * Keeps one object for each scene type and switches between them. A switch runs the old scene's
 * leave step and the new one's enter step, then hands the new scene to the presenter. Those steps
 * can run scripts that switch or purge in turn, so each switch takes a number from switches_ and
 * gives up once the counter has moved on.
 */
#include "app/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "framework/lw/base/net/LWGameSimulator.h"
#include "framework/lw/scene/LWGamePresenter.h"

using engine::makeRef;
using engine::RefPtr;

SceneManager* SceneManager::sharedSceneMgr() {
    RefPtr<SceneManager>& manager = engine::immortal<RefPtr<SceneManager>>();
    // The manager is stored before init runs, so a call from inside init finds it instead of
    // making another.
    if (!manager) (manager = makeRef<SceneManager>())->init();
    return manager;
}

void SceneManager::purgeSceneMgr() {
    const RefPtr<SceneManager> manager = std::exchange(engine::immortal<RefPtr<SceneManager>>(), nullptr);
    if (!manager) return;
    // A switch that is still under way stops at its next check.
    ++manager->switches_;
    manager->current_ = nullptr;
    for (BaseScene* scene : std::exchange(manager->scenes_, {})) scene->removeFromParent();
}

bool SceneManager::init() {
    scenes_ = {makeRef<GameScene>(),       makeRef<LoginScene>(),        makeRef<SelectRoleScene>(),
               makeRef<CreateRoleScene>(), makeRef<SelectServerScene>(), makeRef<EmptyScene>(),
               makeRef<LoadingScene>(),    makeRef<ResLoadingScene>(),   makeRef<NewBieScene>()};
    for (BaseScene* scene : scenes_) scene->initWithContext("");
    return true;
}

void SceneManager::switchScene(GameSceneType type) {
    const auto found = std::ranges::find(scenes_, type, [](const BaseScene* scene) { return scene->getSceneType(); });
    if (found == scenes_.end() || *found == current_) return;
    // These references keep the manager and the scene alive if a script purges the manager in
    // mid-switch.
    const RefPtr self(this);
    const RefPtr<BaseScene> next = *found;
    const unsigned thisSwitch = ++switches_;

    if (const RefPtr<BaseScene> leaving = current_) leaving->onLeaveScene();
    // If leaving for B makes a script switch to C, the counter goes from 1 to 2; C is entered, and
    // the outer switch, which holds 1, ends here.
    if (switches_ != thisSwitch) return;
    // Set before entering, so scripts that run during the entry already see the new scene as
    // current.
    current_ = next;
    next->onEnterScene();
    if (switches_ != thisSwitch) return;
    // A script that turns back in mid-switch finds its scene still shown: a clean-up would stop the page just built.
    LWGamePresenter* presenter = LWGameSimulator::sharedGameSimulator()->getGamePresenter();
    if (presenter->getCrtScene() != next.get()) presenter->switchTo(next);
}

void SceneManager::reloadScene(int kind) {
    const RefPtr<BaseScene> scene = current_;
    if (!scene) return;
    switch (kind) {
        case kLeaveAndEnter: return scene->reloadScene();
        case kEnter: return scene->onEnterScene();
        case kLeave: return scene->onLeaveScene();
        default: return;
    }
}

void SceneManager::tick(int milliseconds) {
    if (const RefPtr<BaseScene> scene = current_) scene->tick(milliseconds);
}
