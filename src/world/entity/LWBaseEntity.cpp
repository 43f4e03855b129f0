/*
 * Places an entity by cell and pixel, derives its drawing order from its row, and shows or hides
 * it as it enters or leaves the view. Both tick and updatePos lead to updateInViewState, which
 * acts only when the state changes and passes the view type on to applyViewType. The player that
 * draws the entity is a child node, reached through getIPlayer, which returns null once the player
 * has left.
 */
#include "world/entity/LWBaseEntity.h"

#include "framework/lw/animation/LWGroupPlayer.h"
#include "world/LWGameWorld.h"
#include "world/map/LWTileMap.h"

using namespace engine;

namespace {

constexpr double kBottomRowZOrder = 500;
constexpr int kPlayerZOrder = 3;
constexpr uint8_t kSeeThroughOpacity = 150;

}  // namespace

void LWBaseEntity::tick(int) {
    updateInViewState();
    // updatePos only records the wanted order, so several moves between two ticks reorder the node
    // once at most, and a hidden entity waits until it is visible.
    if (isRunning() && isVisible() && getZOrder() != wantedZOrder_) setZOrder(wantedZOrder_);
}

void LWBaseEntity::dispose() {
    removeChild(getIPlayer());
    player_ = nullptr;
    afterUpdatePosHandler_ = inViewHandler_ = playOverHandler_ = keyFrameHandler_ = updateHandler_ = nullptr;
}

void LWBaseEntity::updatePos(int x, int y, bool isGrid, bool movesNode) {
    cell_ = isGrid ? Cell{x, y} : Cell{x / kCellSize, y / kCellSize};
    // A cell snaps to its centre, while a pixel position is kept exactly and only its cell is
    // derived.
    pixel_ = isGrid ? cell_.centre() : Point(x, y);
    // Row 20 gives 480 and row 19 gives 481, so the entity in the lower row number is drawn in
    // front. A locked order is left alone.
    if (!locksOrder_) wantedZOrder_ = truncate(kBottomRowZOrder - cell_.y);
    // The node has to move before the view check, because viewBox reads the node's position.
    if (movesNode) setPosition(pixel_);
    updateInViewState();
    afterUpdatePosHanlder();
    checkIsClarityHanlder();
}

void LWBaseEntity::setLockOrder(int zOrder) {
    if (getParent()) setZOrder(zOrder);
    wantedZOrder_ = zOrder;
    locksOrder_ = true;
}

void LWBaseEntity::setPlayer(IPlayer* player) {
    // Setting the same player again removes it first, which could otherwise release its last
    // reference.
    const RefPtr keepAlive(player);
    removeChild(getIPlayer());
    player_ = player;
    if (!player) return;
    addChild(player, kPlayerZOrder);
    // A player that did not become a child gets no settings, and getIPlayer treats it as absent.
    if (player->getParent() != this) return;
    player->setInView(inView_);
    player->setIsBindData(bindsData_);
    player->setActionUpdateCall(updateHandler_);
}

IPlayer* LWBaseEntity::getIPlayer() const {
    IPlayer* player = player_;
    return player && player->getParent() == this ? player : nullptr;
}

int LWBaseEntity::getDir() const {
    return getIPlayer() ? getIPlayer()->getDir() : IPlayer::kRight;
}

void LWBaseEntity::playAction(const std::string& action) {
    if (const RefPtr player = getIPlayer()) player->setAction(action.c_str());
}

void LWBaseEntity::setColor(Color3B color) {
    if (IPlayer* player = getIPlayer()) player->setColor(color);
}

Color3B LWBaseEntity::getColor() const {
    return getIPlayer() ? getIPlayer()->getColor() : Sprite::getColor();
}

void LWBaseEntity::setOpacity(uint8_t opacity) {
    if (opacity == getOpacity()) return;
    Sprite::setOpacity(opacity);
    setOpacityOfChildren(opacity);
}

void LWBaseEntity::setScale(float scale) {
    if (scale == getScaleX() && scale == getScaleY()) return;
    Sprite::setScale(scale);
    for (Node* child : getChildren()) child->setScale(scale);
}

void LWBaseEntity::setViewType(ViewType type) {
    viewType_ = type;
    // As a lock, kInView means that there is none. Under another lock the requested type is only
    // stored, and unlockViewType applies it later.
    applyViewType(lockedViewType_ == ViewType::kInView ? type : lockedViewType_);
}

void LWBaseEntity::lockViewType(ViewType type) {
    lockedViewType_ = type;
    applyViewType(type);
}

void LWBaseEntity::unlockViewType() {
    lockedViewType_ = ViewType::kInView;
    applyViewType(viewType_);
}

void LWBaseEntity::applyViewType(ViewType type) {
    if (!isRunning() || type < ViewType::kStill || type > ViewType::kAlways) return;
    // Out of view only kAlways is shown. In view, kStill is shown too, but its player is told that
    // it is out of view.
    const bool shown = type == ViewType::kAlways || (inView_ && type != ViewType::kHidden);
    setVisible(shown);
    if (const RefPtr player = getIPlayer()) player->setInView(shown && type != ViewType::kStill);
}

void LWBaseEntity::registerPlayOverHandler(ScriptHandler handler) {
    playOverHandler_ = std::move(handler);
    if (IPlayer* player = getIPlayer()) player->setPlayOverCall(callTo(&LWBaseEntity::actionOverHandler));
}

void LWBaseEntity::registerKeyFrameHandler(ScriptHandler handler) {
    keyFrameHandler_ = std::move(handler);
    if (IPlayer* player = getIPlayer()) player->setKeyFrameCall(callTo(&LWBaseEntity::reachKeyFrameHandler));
}

void LWBaseEntity::registerUpdateHandler(ScriptHandler handler) {
    updateHandler_ = std::move(handler);
    if (IPlayer* player = getIPlayer()) player->setActionUpdateCall(updateHandler_);
}

void LWBaseEntity::reachKeyFrameHandler() {
    const IPlayer* player = getIPlayer();
    keyFrameHandler_(this, player ? player->getKeyFrameLoopedTimes() : 0,
                     player ? player->getKeyFrameTotalLoopTimes() : 0);
}

void LWBaseEntity::updateInViewState() {
    if (!isRunning()) return;
    const Rect box = viewBox();
    const MapConfig& map = LWGameWorld::shareGameWorld()->getMap()->getConfig();
    const bool inView = map.inView(std::trunc(box.x), std::trunc(box.y), box.width, box.height);
    // The new state is stored before the handler runs, so a nested check with the same result
    // returns here and does not report the change twice.
    if (std::exchange(inView_, inView) == inView) return;
    setViewType(viewType_);
    inViewHandler_(this, inView);
}

Rect LWBaseEntity::viewBox() const {
    const IPlayer* player = getIPlayer();
    if (!player) return {getPosition(), getContentSize()};
    const Rect body = player->getTouchRect().value_or(Rect());
    // The touch rectangle's origin is the offset of the body's centre. An entity at (100, 100)
    // with origin (0, 30) and size 40 by 60 has its box at (80, 100). Without a rectangle the box
    // is empty, at the entity's position.
    return {getPosition() + body.origin() - body.size().center(), body.size()};
}

void LWBaseEntity::checkIsClarityHanlder() {
    const bool seeThrough = LWGameWorld::shareGameWorld()->isClarity(cell_.x, cell_.y);
    const uint8_t opacity = seeThrough ? kSeeThroughOpacity : kOpaque;
    if (opacity == getOpacity()) return;
    setOpacity(opacity);
    const auto* group = dynamic_cast<LWGroupPlayer*>(getIPlayer());
    if (IPlayer* hair = group ? group->getPartPlayer(IPlayer::kHairPart) : nullptr) {
        // Comes after setOpacity, which passes the common value to the children, so that the hair
        // keeps its own.
        hair->setOpacity(LWGroupPlayer::hairOpacityFor(opacity));
    }
}
