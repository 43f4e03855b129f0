/*
 * Runs the map, its actors and the camera. Actors are held by weak pointers under their ids, and
 * an entry counts only while its entity is alive and has a parent, which each lookup checks again.
 * A tick steps the camera and then walks a copy of the actor list, so that an actor may add or
 * remove others meanwhile. Loading a grid fills the route planner first and hands its data on to
 * the tile map.
 */
#include "world/LWGameWorld.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/lw/animation/data/LWAnimationCache.h"
#include "world/entity/LWStateEntity.h"
#include "world/grid/CMapUtil.h"
#include "world/map/LWTileMap.h"

using namespace engine;

namespace {

constexpr int kOnTopSpriteZOrder = 1;

bool isStillActor(const LWBaseEntity* entity) {
    return entity && entity->getParent();
}

}  // namespace

LWGameWorld::LWGameWorld() = default;

LWGameWorld::~LWGameWorld() {
    if (!tileMap_) return;
    tileMap_->removeFromParent();
    tileMap_->dispose();
}

void LWGameWorld::tick(int milliseconds) {
    // sceneChange sets this flag while it clears actors and refreshes the map, so a tick that
    // arrives in between does nothing and is not counted as a frame.
    if (changingScene_) return;
    frameRate_.count(milliseconds);
    if (hero_) camera_.step(*getMap(), hero_->getPosition());
    tickActors(milliseconds);
}

void LWGameWorld::tickActors(int milliseconds) {
    // Entries of entities that have left the map are dropped here. Until then getActor and
    // getActorSize skip them.
    actors_.eraseIf([](const auto& entry) { return !isStillActor(entry.second); });
    // Taken out while it is walked, in case a tick comes back here.
    auto due = std::move(due_);
    due.assign(actors_.begin(), actors_.end());
    const bool counts = Director::shared().isDisplayStats();
    inViewCount_ = 0;
    for (const auto& [id, entity] : due) {
        // The strong pointer keeps the entity alive through its own tick, even if it leaves the
        // map there. One that an earlier actor removed in this pass fails the check below.
        const RefPtr actor = entity.get();
        if (!isStillActor(actor)) continue;
        actor->tick(milliseconds);
        if (counts && actor->isInView() && actor->getViewType() != ViewType::kHidden) ++inViewCount_;
    }
    due.clear();
    // Hands the buffer back with its capacity, replacing the one a nested tick may have left.
    due_ = std::move(due);
}

LWTileMap* LWGameWorld::getMap() {
    if (!tileMap_) tileMap_ = makeRef<LWTileMap>();
    return tileMap_;
}

void LWGameWorld::setLoadPath(const std::string& slicePrefix, const std::string& gridFile,
                              const std::string& miniMapPicture) {
    if (!loadData(gridFile)) return;
    getMap()->setSlicePrefix(slicePrefix);
    getMap()->setMiniMapUrl(miniMapPicture);
}

bool LWGameWorld::loadData(const std::string& gridFile) {
    if (!routes_.setMap(CMapUtil::readMapFile(gridFile))) return false;
    getMap()->setMapData(*routes_.finder().getMapData());
    return true;
}

void LWGameWorld::sceneChange(int mapId, int x, int y) {
    changingScene_ = true;
    if (mapId != mapId_) {
        mapId_ = mapId;
        getMap()->setMapId(mapId);
        clearAllActor(false);
        LWAnimationCache::sharedAnimationCache()->dispose();
    }
    getMap()->refresh(Cell{x, y}.centre(), true);
    changingScene_ = false;
}

LWBaseEntity* LWGameWorld::addActor(uint32_t id, LWBaseEntity* entity, int x, int y, bool isGrid) {
    if (!ENGINE_ASSERT_MSG(entity, "addActor: there is no entity")) return nullptr;
    // Keeps the entity alive through disposal and handlers, and lets the returned pointer outlive
    // this call.
    const RefPtr keepAlive(entity);
    if (id == 0) {
        log("LWGameWorld :: ID is 0 !!");
        entity->dispose();
        return keepAlive.autoreleased();
    }
    if (!getActor(id)) {
        if (!ENGINE_ASSERT_MSG(!entity->getParent(), "addActor: the entity already has a parent")) return nullptr;
        // Placed before it joins the map, so the node already has its position when it is added.
        entity->updatePos(x, y, isGrid, true);
    }
    // Asked again: the entity's handlers have run.
    if (const RefPtr present = getActor(id)) {
        // Adding an actor again under its own id only moves it. Another entity under a taken id is
        // disposed.
        if (present != keepAlive) entity->dispose();
        log("LWGameWorld :: ID in map already %d", static_cast<int>(id));
        present->updatePos(x, y, isGrid, true);
        return present.autoreleased();
    }
    // It may have been an actor before, and left the map since the last tick.
    if (const auto old = actors_.find(static_cast<uint32_t>(entity->getID()));
        old != actors_.end() && old->second == entity) {
        // Left in place, the old entry would count again once the entity has a parent, and the
        // entity would be ticked under two ids.
        actors_.erase(old);
    }
    entity->setID(static_cast<int>(id));
    actors_.insertOrAssign(id, entity);
    getMap()->addChild(entity, LWTileMap::kFrontZOrder);
    return keepAlive.autoreleased();
}

void LWGameWorld::removeActor(uint32_t id) {
    const auto entry = actors_.find(id);
    if (entry == actors_.end()) return;
    // The pointer is copied and the entry erased before the node leaves its parent, since code run
    // by the removal may change the map and make the iterator invalid.
    const WeakPtr entity = entry->second;
    actors_.erase(entry);
    if (entity) entity->removeFromParent();
}

LWBaseEntity* LWGameWorld::getActor(uint32_t id) const {
    const auto found = actors_.find(id);
    return found != actors_.end() && isStillActor(found->second) ? found->second.get() : nullptr;
}

void LWGameWorld::clearAllActor(bool all) {
    bool isHeroAnActor = false;
    // The whole map is taken out first, so handlers can add or remove actors without disturbing
    // the loop.
    for (const auto& [id, entity] : std::exchange(actors_, {})) {
        const RefPtr actor = entity.get();
        if (!isStillActor(actor)) continue;
        if (actor == hero_.get()) {
            isHeroAnActor = true;
            continue;
        }
        actor->dispose();
        actor->removeFromParent();
    }
    if (!hero_) return;
    // A hero that is no actor stays the hero.
    if (all && isHeroAnActor) {
        // The hero is already unset when the removal runs, and the temporary pointer keeps the
        // node alive until it returns.
        std::exchange(hero_, nullptr)->removeFromParent();
    } else if (!all) {
        // This also enters a hero that was no actor. Without a parent it is ignored by getActor,
        // and the next tick drops the entry.
        actors_.insertOrAssign(hero_->getID(), hero_.get());
    }
}

int LWGameWorld::getActorSize() const {
    return static_cast<int>(
        std::ranges::count_if(actors_, [](const auto& entry) { return isStillActor(entry.second); }));
}

void LWGameWorld::setHero(LWStateEntity* hero) {
    hero_ = hero;
}

void LWGameWorld::addSprite(Node* node, int x, int y, bool onTop, bool isGrid) {
    if (!node) return;
    if (x != 0 && y != 0) node->setPosition(isGrid ? Cell{x, y}.centre() : Point(x, y));
    getMap()->addChild(node, onTop ? kOnTopSpriteZOrder : LWTileMap::kFrontZOrder);
}

void LWGameWorld::removeSprite(Node* node) {
    getMap()->removeChild(node);
}

void LWGameWorld::setViewPos(int x, int y, LWBaseEntity* entity, CameraMode mode, int speed) {
    // The jump comes before the aim, which then starts from the new view position.
    if (x == 0 && y == 0 && mode == CameraMode::kFollowHero && hero_) getMap()->refresh(hero_->getPosition(), true);
    camera_.aim(getCurViewPos(), {x, y}, entity, mode, speed);
}

void LWGameWorld::setViewQuake(float dx, float dy, int count, int interval) {
    camera_.quake(getCurViewPos(), {dx, dy}, count, interval);
}

void LWGameWorld::setInStory(bool inStory) {
    if (!inStory) camera_.followHero();
}

Point LWGameWorld::getCurViewPos() {
    return getMap()->getConfig().viewPoint();
}
