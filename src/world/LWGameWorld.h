#pragma once

#include <string>
#include <vector>

#include "engine/core/FlatMap.h"
#include "engine/core/RefPtr.h"
#include "engine/script/ScriptHandler.h"
#include "framework/lw/base/util/ITicker.h"
#include "framework/lw/base/util/Singleton.h"
#include "world/FrameRateWatch.h"
#include "world/grid/RoutePlanner.h"
#include "world/map/WorldCamera.h"

namespace engine {
class Node;
}

class LWBaseEntity;
class LWStateEntity;
class LWTileMap;

/// The game world: the map, the actors on it, the camera and the paths. The world scenes tick it.
///
/// `shareGameWorld`, `findIsolatedPath` and `isPathFound` may be called from any thread; everything else belongs to
/// the GL thread. Workers must have ended before the world is purged.
class LWGameWorld : public ITicker, public Singleton<LWGameWorld> {
public:
    using Cells = RoutePlanner::Cells;
    static constexpr int16_t kUsualStepLimit = 30000;

    static LWGameWorld* shareGameWorld() { return getInstancePtr(); }
    static void purgeGameWorld() { releaseInstance(); }

    LWGameWorld();
    ~LWGameWorld() override;

    /// Moves the camera, then ticks the actors in the order of their ids. One that is added meanwhile waits for the
    /// next tick.
    void tick(int milliseconds) override;
    bool isLowFPS() const { return frameRate_.isLow(); }
    /// Kept, and never called.
    void registerUpdateHandler(engine::ScriptHandler handler) { updateHandler_ = std::move(handler); }
    /// While it is set, nobody's path goes to the server.
    bool getHookState() const { return hooked_; }
    void setHookState(bool hooked) { hooked_ = hooked; }

    // The map

    /// The layer that shows the map and carries the actors. Never null.
    LWTileMap* getMap();
    /// When the grid cannot be loaded the old map stays, with its pictures.
    void setLoadPath(const std::string& slicePrefix, const std::string& gridFile, const std::string& miniMapPicture);
    bool loadData(const std::string& gridFile);
    /// Centres the view on a cell. Another map id also removes every actor but the hero.
    void sceneChange(int mapId, int x, int y);
    int getMapId() const { return mapId_; }

    bool isAllowStand(int x, int y) const { return routes_.finder().isAllowStand(x, y); }
    bool isAllowAttack(int x, int y) const { return routes_.finder().isAllowAttack(x, y); }
    bool isClarity(int x, int y) const { return routes_.finder().isClarity(x, y); }
    std::optional<Cell> nearestStandable(Cell from) const { return routes_.finder().nearestStandable(from); }
    void addNoStandingPoint(int x, int y) { routes_.addNoStandingPoint(x, y); }
    void removeNoStandingPoint(int x, int y) { routes_.removeNoStandingPoint(x, y); }
    void updateMapZone() { routes_.updateMapZone(); }

    // Paths; see `RoutePlanner`

    int findPath(Cell start, Cell end, Cells& out, int16_t limit = kUsualStepLimit) {
        return routes_.findPath(start, end, out, limit);
    }
    int findIsolatedPath(Cells& out, int sx, int sy, int ex, int ey, int16_t limit) const {
        return routes_.findIsolatedPath({sx, sy}, {ex, ey}, out, limit);
    }
    void savePath(int result, const Cells& cells, int sx, int sy, int ex, int ey) {
        routes_.savePath(result, cells, {sx, sy}, {ex, ey});
    }
    bool isPathFound(int sx, int sy, int ex, int ey) const { return routes_.isPathFound({sx, sy}, {ex, ey}); }
    void clearPathFound() { routes_.clearPathFound(); }

    // Actors. The node tree owns them: an entity that has no parent any more is no actor any more.

    /// Returns the actor of that id. When there is one already, it is moved there and the new entity is disposed. So
    /// is an entity with id 0, which is returned.
    LWBaseEntity* addActor(uint32_t id, LWBaseEntity* entity, int x, int y, bool isGrid = true);
    void removeActor(uint32_t id);
    LWBaseEntity* getActor(uint32_t id) const;
    /// Disposes and removes them. The hero stays, as an actor, unless `all` is set and it is an actor.
    void clearAllActor(bool all);
    int getActorSize() const;
    /// As of the last tick; counted only while the director shows statistics.
    int getInViewNum() const { return inViewCount_; }

    /// The world keeps its hero alive, on the map or off it.
    void setHero(LWStateEntity* hero);
    LWStateEntity* getHero() const { return hero_; }

    /// A node that is no actor. It keeps its position when x or y is 0.
    void addSprite(engine::Node* node, int x, int y, bool onTop, bool isGrid);
    void removeSprite(engine::Node* node);

    // The camera; see `WorldCamera`. It moves only while there is a hero.

    /// With x, y and mode all 0 the view goes back to the hero at once.
    void setViewPos(int x, int y, LWBaseEntity* entity = nullptr, CameraMode mode = CameraMode::kFollowHero,
                    int speed = WorldCamera::kUsualSpeed);
    void setViewQuake(float dx, float dy, int count, int interval);
    /// The end of a story gives the camera back to the hero.
    void setInStory(bool inStory);
    engine::Point getCurViewPos();
    void registerViewMoveOverHandler(engine::ScriptHandler handler) { camera_.setMoveOverHandler(std::move(handler)); }

private:
    /// Side by side, so that a tick walks them through a few cache lines.
    using Actors = engine::FlatMap<uint32_t, engine::WeakPtr<LWBaseEntity>>;

    void tickActors(int milliseconds);

    RoutePlanner routes_;
    /// Made on first use, since a worker may be the one to create the world.
    engine::RefPtr<LWTileMap> tileMap_;
    int mapId_ = 0;
    Actors actors_;
    /// The actors of a tick, kept between ticks so that a tick allocates nothing.
    std::vector<Actors::value_type> due_;
    engine::RefPtr<LWStateEntity> hero_;
    WorldCamera camera_;
    FrameRateWatch frameRate_;
    engine::ScriptHandler updateHandler_;
    int inViewCount_ = 0;
    bool hooked_ = false;
    bool changingScene_ = false;
};
