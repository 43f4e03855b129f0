/*
 * Defines the scene types, the two base classes and the nine concrete scenes. A concrete scene is
 * no more than a type and an optional layout path handed to its base, which does the work.
 * SceneManager creates one of each and finds it by its type, so a new scene needs a value here and
 * an entry in that manager's list.
 */
#pragma once

#include "framework/lw/scene/LWGameScene.h"

enum GameSceneType : int32_t {
    // The values after this one count up from 0 to 8, so a name inserted in the middle shifts
    // those behind it. This one also stands for "no current scene" in SceneManager.
    eNullScene = -1,
    eLoginScene,
    eSelectRoleScene,
    eCreateRoleScene,
    eSelectServerScene,
    eGameScene,
    eLoadingScene,
    eEmptyScene,
    eResLoadingScene,
    eNewBieScene
};

/// One of the game's screens. Entering it attaches its layout, if it has one, to its UI layer.
class BaseScene : public LWGameScene {
public:
    // The path is kept as a pointer, not copied, so it must outlive the scene, as string literals
    // do.
    explicit BaseScene(GameSceneType type = eNullScene, const char* layoutPath = nullptr)
        : type_(type), layoutPath_(layoutPath) {}

    virtual GameSceneType getSceneType() const { return type_; }

    virtual void onEnterScene();
    virtual void onLeaveScene();
    // Leaves and enters again through the virtual methods, so a world scene also clears and resets
    // its world.
    virtual void reloadScene();
    virtual void tick(int /*milliseconds*/) {}

private:
    GameSceneType type_ = eNullScene;
    const char* layoutPath_ = nullptr;
};

/// A screen over the game world, which it ticks. Leaving it empties the world.
class WorldScene : public BaseScene {
public:
    using BaseScene::BaseScene;

    void onEnterScene() override;
    void onLeaveScene() override;
    void tick(int milliseconds) override;

private:
    /// How often any world scene has been entered.
    static inline unsigned entries_ = 0;
};

struct GameScene : WorldScene {
    GameScene() : WorldScene(eGameScene, "script/layout/pages/MainScene.xml") {}
};

struct NewBieScene : WorldScene {
    NewBieScene() : WorldScene(eNewBieScene, "script/layout/pages/NewBieScene.xml") {}
};

struct LoginScene : BaseScene {
    LoginScene() : BaseScene(eLoginScene, "script/layout/pages/LoginWinView.xml") {}
};

// Without a layout, entering and leaving do not touch the interface.
struct SelectRoleScene : BaseScene {
    SelectRoleScene() : BaseScene(eSelectRoleScene) {}
};

struct CreateRoleScene : BaseScene {
    CreateRoleScene() : BaseScene(eCreateRoleScene, "script/layout/pages/CreatePlayer.xml") {}
};

struct SelectServerScene : BaseScene {
    SelectServerScene() : BaseScene(eSelectServerScene, "base/layout/pages/LoginServerSelectView.xml") {}
};

struct EmptyScene : BaseScene {
    EmptyScene() : BaseScene(eEmptyScene) {}
};

struct LoadingScene : BaseScene {
    LoadingScene() : BaseScene(eLoadingScene, "base/layout/pages/GameLoading.xml") {}
};

struct ResLoadingScene : BaseScene {
    ResLoadingScene() : BaseScene(eResLoadingScene, "base/layout/pages/GameResLoading.xml") {}
};
