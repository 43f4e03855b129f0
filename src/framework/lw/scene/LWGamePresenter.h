#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "framework/lw/scene/LWDictionary.h"
#include "framework/lw/scene/LWGameScene.h"

/// Keeps game scenes by their context name.
class LWGameSceneMgr : public engine::Object {
public:
    static LWGameSceneMgr* gameSceneMgr() { return engine::makeAutoreleased<LWGameSceneMgr>(); }

    LWGameScene* getGameScene(const std::string& context) const { return scenes_.objectForKey(context); }
    /// The first scene of a name keeps it.
    void addGameScene(LWGameScene* scene);
    void removeGameSceneWithContext(const std::string& context) { scenes_.removeObjectForKey(context); }

private:
    LWDictionary<std::string, LWGameScene> scenes_;
};

/// Shows one game scene at a time in a root scene.
class LWGamePresenter : public engine::Object {
public:
    static LWGamePresenter* gamePresenter() { return engine::create<LWGamePresenter>(); }
    virtual bool init();

    /// The root is not kept alive, and the current game scene does not move to it.
    void replaceScene(engine::Scene* root) { root_ = root; }
    /// An empty scene of the presenter's own while it has no other root.
    engine::Scene* scene() const { return root_ ? root_.get() : emptyRoot_.get(); }
    LWGameScene* getCrtScene() const { return current_; }

    /// The scene before leaves with clean-up, also when it is the same one.
    void switchTo(LWGameScene* theScene);
    void switchTo(const std::string& context) { switchTo(scenes_->getGameScene(context)); }
    LWGameScene* addAndGetScene(const std::string& context);

private:
    engine::RefPtr<engine::Scene> emptyRoot_;
    engine::WeakPtr<engine::Scene> root_;
    engine::WeakPtr<LWGameScene> current_;
    engine::RefPtr<LWGameSceneMgr> scenes_;
};
