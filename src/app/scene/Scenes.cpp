/*
 * Carries out entering, leaving and ticking for plain screens and for those over the game world. A
 * plain scene only attaches and detaches its layout, while a world scene also shows the shared map
 * and empties the world on leaving.
 */
#include "app/scene/Scenes.h"

#include "app/scene/GUIManager.h"
#include "world/LWGameWorld.h"
#include "world/map/LWTileMap.h"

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
    // Counted before anything below can run a script, so a leave still under way notices the new
    // entry.
    ++entries_;
    LWTileMap* map = LWGameWorld::shareGameWorld()->getMap();
    addGameLayer(map);
    map->reset();
    BaseScene::onEnterScene();
}

void WorldScene::onLeaveScene() {
    // Scripts hear of the first two steps. Once one has entered a world scene again, the world is that scene's.
    const unsigned entry = entries_;
    BaseScene::onLeaveScene();
    if (entries_ != entry) return;
    LWGameWorld* world = LWGameWorld::shareGameWorld();
    world->clearAllActor(true);
    if (entries_ != entry) return;
    removeGameLayer(world->getMap(), true);
    // The map is disposed of only once it is out of the scene.
    world->getMap()->dispose();
}

void WorldScene::tick(int milliseconds) {
    LWGameWorld::shareGameWorld()->tick(milliseconds);
}
