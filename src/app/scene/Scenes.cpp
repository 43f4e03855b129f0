#include "app/scene/Scenes.h"

#include "app/scene/GUIManager.h"

void BaseScene::onEnterScene() {
    if (layoutPath_) GUIManager::sharedManager()->attach(getSceneLayerByTag(kUILayer), layoutPath_);
}

void BaseScene::onLeaveScene() {
    if (layoutPath_) GUIManager::sharedManager()->detach();
}

void BaseScene::reloadScene() {
    onLeaveScene();
    onEnterScene();
}

void WorldScene::onEnterScene() {
    BaseScene::onEnterScene();
}

void WorldScene::onLeaveScene() {
    BaseScene::onLeaveScene();
}

void WorldScene::tick(int) {}
