#pragma once

#include <cstdint>

#include "engine/core/RefPtr.h"
#include "engine/script/ScriptHandler.h"
#include "world/grid/Cell.h"

class LWBaseEntity;
class LWTileMap;

enum class CameraMode : int {
    /// Where a pan has ended.
    kParked = -1,
    kFollowHero = 0,
    /// To a cell. It parks, up to one step short, and reports.
    kPan = 1,
    /// To where an entity stood, and with it from then on.
    kPanAndFollow = 2,
    kQuake = 3,
    /// On a cell, at once.
    kHold = 4,
};

/// Decides, tick by tick, where the tile map looks. Points are map pixels.
class WorldCamera {
public:
    /// Pixels a tick, on each axis.
    static constexpr int kUsualSpeed = 10;

    WorldCamera();
    ~WorldCamera();

    void step(LWTileMap& map, engine::Point heroPosition);

    void followHero() { mode_ = CameraMode::kFollowHero; }
    /// The entity counts for `kPanAndFollow` only, and is kept alive until the next call.
    void aim(engine::Point from, Cell cell, LWBaseEntity* entity, CameraMode mode, int speed);
    /// Swings to both sides `count` times, less the last step back, with `interval` ticks between steps. Then it
    /// reports, and the mode before comes back. Ignored during a quake.
    void quake(engine::Point from, engine::Point offset, int count, int interval);

    void setMoveOverHandler(engine::ScriptHandler handler) { moveOverHandler_ = std::move(handler); }

private:
    struct Quake {
        engine::Point offset = {};
        int64_t endStep = 0;
        int interval = 0;
        CameraMode modeBefore = CameraMode::kFollowHero;
        int64_t step = 1;
        int ticksWaited = 0;
    };

    /// True on arrival, when the map is left as it is.
    bool pan(LWTileMap& map);
    void shake(LWTileMap& map);
    void finish(CameraMode next);

    CameraMode mode_ = CameraMode::kFollowHero;
    engine::Point current_;
    engine::Point target_;
    float speed_ = 0;
    engine::RefPtr<LWBaseEntity> followed_;
    bool hasCaughtUp_ = false;
    Quake quake_;
    engine::ScriptHandler moveOverHandler_;
};
