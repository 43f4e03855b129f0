/*
 * Steers the tile map one tick at a time by passing it the point to look at. aim() and quake() set
 * up a mode, and step() carries it on from current_. A finished pan or quake goes through
 * finish(), which changes the mode and reports to the script.
 */
#include "world/map/WorldCamera.h"

#include <algorithm>

#include "world/entity/LWBaseEntity.h"
#include "world/map/LWTileMap.h"

using engine::Point;

namespace {

constexpr int kStepsInSwing = 4;

}  // namespace

WorldCamera::WorldCamera() = default;
WorldCamera::~WorldCamera() = default;

void WorldCamera::step(LWTileMap& map, Point heroPosition) {
    switch (mode_) {
        case CameraMode::kFollowHero: map.refresh(heroPosition, false); break;
        case CameraMode::kPan:
            if (pan(map)) finish(CameraMode::kParked);
            break;
        case CameraMode::kPanAndFollow:
            // Once the pan has arrived it is not run again, and the camera stays with the entity,
            // or on the target if there is none.
            hasCaughtUp_ = hasCaughtUp_ || pan(map);
            if (hasCaughtUp_) map.refresh(followed_ ? followed_->getPosition() : target_, true);
            break;
        case CameraMode::kQuake: shake(map); break;
        case CameraMode::kHold: map.refresh(target_, true); break;
        case CameraMode::kParked: break;
    }
}

void WorldCamera::aim(Point from, Cell cell, LWBaseEntity* entity, CameraMode mode, int speed) {
    followed_ = mode == CameraMode::kPanAndFollow ? entity : nullptr;
    hasCaughtUp_ = false;
    mode_ = mode;
    // A negative speed would turn round the bounds that pan() gives to std::clamp.
    speed_ = static_cast<float>(std::max(speed, 0));
    current_ = from;
    target_ = followed_ ? followed_->getPixelPos() : cell.centre();
}

void WorldCamera::quake(Point from, Point offset, int count, int interval) {
    if (mode_ == CameraMode::kQuake) return;
    // Steps count from 1, so a count of 1 ends at 4 after three moves: plus, minus, minus.
    quake_ = {offset, int64_t{count} * kStepsInSwing, interval, mode_};
    mode_ = CameraMode::kQuake;
    current_ = from;
}

bool WorldCamera::pan(LWTileMap& map) {
    const auto approach = [this](float from, float to) { return std::clamp(to, from - speed_, from + speed_); };
    current_ = {approach(current_.x, target_.x), approach(current_.y, target_.y)};
    if (current_ == target_) return true;
    map.refresh(current_, true);
    return false;
}

void WorldCamera::shake(LWTileMap& map) {
    // An interval of 2 waits two ticks and moves on the third.
    if (quake_.ticksWaited < quake_.interval) {
        ++quake_.ticksWaited;
        return;
    }
    quake_.ticksWaited = 0;
    current_ += quake_.step % kStepsInSwing < 2 ? quake_.offset : -quake_.offset;
    map.refresh(current_, true);
    if (++quake_.step >= quake_.endStep) finish(quake_.modeBefore);
}

void WorldCamera::finish(CameraMode next) {
    // The mode changes first, so that a handler which aims the camera anew is not overruled.
    mode_ = next;
    moveOverHandler_();
}
