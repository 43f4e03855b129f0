/*
 * Stores scenes by context and swaps the current one under the root, where the old scene leaves
 * completely before the new one enters.
 */
#include "framework/lw/scene/LWGamePresenter.h"

#include "engine/core/Assert.h"

namespace {
constexpr int kGameSceneZOrder = 2;
}

void LWGameSceneMgr::addGameScene(LWGameScene* scene) {
    if (scene) scenes_.setObject(scene, scene->getContext());
}

bool LWGamePresenter::init() {
    emptyRoot_ = engine::Scene::create();
    scenes_ = LWGameSceneMgr::gameSceneMgr();
    return emptyRoot_ != nullptr;
}

void LWGamePresenter::switchTo(LWGameScene* theScene) {
    if (!ENGINE_ASSERT_MSG(theScene, "theScene can not be NULL.")) return;
    const engine::RefPtr self(this);
    // Removing the old scene may drop the last other reference to this one, above all when both
    // are the same.
    const engine::RefPtr entering(theScene);
    // A scene's exit can run a script that switches to yet another.
    while (const engine::RefPtr<LWGameScene> leaving = std::exchange(current_, nullptr).get()) {
        leaving->removeFromParentAndCleanup(true);
    }
    // The loop has emptied current_ by now, even of scenes that nested switches put there, so the
    // outermost switch wins.
    current_ = theScene;
    scene()->addChild(theScene, kGameSceneZOrder);
}

LWGameScene* LWGamePresenter::addAndGetScene(const std::string& context) {
    LWGameScene* added = LWGameScene::gameSceneWithContext(context);
    scenes_->addGameScene(added);
    return added;
}
