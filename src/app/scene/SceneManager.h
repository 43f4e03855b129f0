#pragma once

#include <vector>

#include "app/scene/Scenes.h"

/// Owns the nine scenes and shows one at a time. GL thread only.
class SceneManager : public engine::Object {
public:
    enum ReloadKind : int { kLeaveAndEnter, kEnter, kLeave };

    static SceneManager* sharedSceneMgr();
    static void purgeSceneMgr();

    bool init();

    /// The current type and unknown types are ignored. When a script switches again from inside a switch, the later
    /// one holds.
    void switchScene(GameSceneType type);
    /// Any other kind does nothing.
    void reloadScene(int kind = kLeaveAndEnter);

    BaseScene* getCurScene() const { return current_; }
    GameSceneType getCurSceneType() const { return current_ ? current_->getSceneType() : eNullScene; }

    void tick(int milliseconds);
    /// Does nothing.
    void ditherScreen(int, float) {}

private:
    std::vector<engine::RefPtr<BaseScene>> scenes_;
    engine::RefPtr<BaseScene> current_;
    unsigned switches_ = 0;
};
