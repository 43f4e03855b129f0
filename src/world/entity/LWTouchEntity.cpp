/*
 * Keeps an entity's click rectangle and its registration for touches up to date. A change of
 * position sets the touch priority and rebuilds the rectangle, and so does the player's data call
 * for the rectangle alone. Registration needs both the enabled flag and a running node, so changes
 * of either go through updateRegistration.
 */
#include "world/entity/LWTouchEntity.h"

#include "engine/input/TouchDispatcher.h"

using namespace engine;

void LWTouchEntity::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateRegistration();
}

void LWTouchEntity::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (touchEnabled_) updateRegistration();
}

void LWTouchEntity::setClickRect() {
    const std::optional<Rect> body = getIPlayer() ? getIPlayer()->getTouchRect() : std::nullopt;
    if (!body) return;
    const Point half = Cell::from(body->size().center()).toPoint();
    // The body's origin is an offset from the entity's pixel position: at (105, 45), with origin
    // (0, 10) and half (20, 30), the rectangle starts at (85, 25).
    clickRect_ = {getPixelPos() + body->origin() - half, body->size()};
}

bool LWTouchEntity::excuteClickHandler(Point point) {
    if (!clickHandler_) return false;
    clickHandler_(this, truncate(point.x), truncate(point.y));
    return true;
}

void LWTouchEntity::setPlayer(IPlayer* player) {
    LWBaseEntity::setPlayer(player);
    IPlayer* current = getIPlayer();
    if (!current) return;
    current->setDataCall(callTo(&LWTouchEntity::setClickRect));
    // In view, it has loaded already.
    if (current->getMaxFrame() > 0) setClickRect();
}

bool LWTouchEntity::ccTouchBegan(Touch* touch, Event*) {
    if (getViewType() == ViewType::kStill || getViewType() == ViewType::kHidden || !getParent()) return false;
    const Point point = locationOnMap(*touch);
    // A tap inside is claimed even when no click handler is registered.
    if (!isInBound(point)) return false;
    excuteClickHandler(point);
    return true;
}

void LWTouchEntity::onEnter() {
    // The base call comes first here and in onExit, since updateRegistration reads isRunning().
    LWBaseEntity::onEnter();
    updateRegistration();
}

void LWTouchEntity::onExit() {
    LWBaseEntity::onExit();
    updateRegistration();
}

void LWTouchEntity::afterUpdatePosHanlder() {
    // The pixel row is the priority, so a lower entity gets the smaller number. The script handler
    // runs last and finds the rectangle already moved.
    setTouchPriority(truncate(getPixelPos().y));
    setClickRect();
    LWBaseEntity::afterUpdatePosHanlder();
}

Point LWTouchEntity::locationOnMap(const Touch& touch) const {
    return Cell::from(touch.getLocation() - getParent()->getPosition()).toPoint();
}

void LWTouchEntity::updateRegistration() {
    if (touchEnabled_ && isRunning()) {
        TouchDispatcher::shared().addTargetedDelegate(this, touchPriority_, true);
    } else {
        TouchDispatcher::shared().removeDelegate(this);
    }
}
