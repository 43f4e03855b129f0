/*
 * Walks an entity along a queue of packed cells, driven by the tick. The cells come from the path
 * search or straight from the caller; a tick that finds no step running takes one off the front
 * and either glides to it or jumps there. The logical position moves on when a step starts and the
 * node follows, so a new path begins where the running step will end. walkOverHandler closes a
 * step and, once the queue is empty, the walk. Handlers may stop the walk midway, so isStepping_
 * and path_ are read again after calls that can run them.
 */
#include "world/entity/LWMoveEntity.h"

#include <algorithm>

#include "framework/lw/base/net/LWGameSimulator.h"
#include "framework/lw/base/net/LWMessageFactory.h"
#include "framework/lw/base/net/Messages.h"
#include "framework/lw/base/util/CDateTime.h"
#include "world/LWGameWorld.h"
#include "world/grid/GridFunctions.h"

using namespace engine;

namespace {

constexpr int kStepTag = 123;
constexpr float kUsualStepSeconds = 0.15f;
constexpr float kDiagonalStepLength = 1.414f;
constexpr size_t kCellsInReport = 2;
/// With this many cells queued, an entity has fallen behind.
constexpr size_t kBacklog = 4;

}  // namespace

// The entity owns the glide, so the callback holds the entity weakly; a strong pointer would keep
// both alive for good.
LWMoveEntity::LWMoveEntity()
    : step_(makeRef<Glide>(kStepTag, [self = WeakPtr(this)](Node* target) {
          // A script can get hold of the action by its tag, and run it on another node.
          if (self == target) self->walkOverHandler();
      })) {}

// The lower bound keeps the division in moveToGird away from zero: a speed of 0 becomes 1, and a
// straight step then lasts 15 s.
void LWMoveEntity::setMoveSpeed(int speed) {
    speed_ = std::clamp(speed, 1, kTopSpeed);
}

void LWMoveEntity::moveTo(int x, int y) {
    const Cell goal{x, y};
    if (x < 0 || y < 0) return;
    if (goal == cell()) {
        moveOverHandler_(this);
        return;
    }
    if (goal == target_) return;
    // stopMove resets target_, so the new goal is stored after it. It also empties the queue,
    // which makes lastWalkCell the cell that the running step leads to.
    stopMove(false);
    target_ = goal;
    if (appendPath(lastWalkCell(), goal)) return;
    if (const std::optional<Cell> substitute = announceSubstituteFor(goal)) moveTo(substitute->x, substitute->y);
}

void LWMoveEntity::moveAppendTo(int x, int y) {
    const Cell goal{x, y};
    if (goal == target_) return;
    // Unlike in moveTo, the old target stays until a path is found, so a failed search leaves the
    // queue as it was.
    if (appendPath(target_.value_or(lastWalkCell()), goal)) {
        target_ = goal;
    } else if (const std::optional<Cell> substitute = announceSubstituteFor(goal)) {
        moveAppendTo(substitute->x, substitute->y);
    }
}

bool LWMoveEntity::appendPath(Cell from, Cell to) {
    LWGameWorld::Cells cells;
    LWGameWorld::shareGameWorld()->findPath(from, to, cells);
    addWalkSteps(cells);
    return !cells.empty();
}

/// Nothing when the cell is not blocked after all, or the whole map is.
std::optional<Cell> LWMoveEntity::announceSubstituteFor(Cell blocked) {
    const std::optional<Cell> substitute = LWGameWorld::shareGameWorld()->nearestStandable(blocked);
    if (!substitute || substitute == blocked) return std::nullopt;
    mapClickHandler_(this, substitute->x, substitute->y);
    return substitute;
}

void LWMoveEntity::stopMove(bool send) {
    if (send) sendWalkedCells();
    target_.reset();
    path_.clear();
    moving_ = false;
    cancelPathHandler_(this);
}

void LWMoveEntity::clearPath() {
    // Dropped first, so that no later report contains these cells. refreshAction comes last
    // because it chooses between standing and moving by whether path_ is empty.
    if (sendsToServer_) unsent_.clear();
    abandonStep();
    stopMove(false);
    refreshAction();
}

void LWMoveEntity::mapClick(Touch* touch, Event*) {
    if (!getParent()) return;
    const Cell pixel = Cell::from(locationOnMap(*touch));
    mapClickHandler_(this, pixel.x / kCellSize, pixel.y / kCellSize);
}

void LWMoveEntity::sendPathToSever(std::vector<PackedCell> cells) {
    // sendWalkedCells has emptied its list by now, so cells that are turned away here are not sent
    // later.
    if (cells.empty() || LWGameWorld::shareGameWorld()->getHookState()) return;
    const LWMessageFactory* factory = LWMessageFactory::existingInstance();
    auto* request =
        dynamic_cast<CGWPlayerMoveRequest*>(factory ? factory->getMessage(CGWPlayerMoveRequest::kId) : nullptr);
    if (!request) return;
    request->cells = std::move(cells);
    request->time = static_cast<uint32_t>(CDateTime::current(false));
    LWGameSimulator::sharedGameSimulator()->sendTcpActionEvent(request);
}

void LWMoveEntity::refreshAction() {
    if (!isLock()) playAction(path_.empty() ? standAction() : moveAction());
}

void LWMoveEntity::tick(int milliseconds) {
    // The base tick settles whether the entity is in view, which takeStep needs to choose between
    // gliding and jumping.
    LWTouchEntity::tick(milliseconds);
    if (isLock() || path_.empty()) return;
    moving_ = true;
    catchUp();
    playAction(moveAction());
    // The player's handlers may have ended the walk.
    if (!isStepping_ && !path_.empty()) takeStep();
}

void LWMoveEntity::dispose() {
    LWTouchEntity::dispose();
    abandonStep();
}

void LWMoveEntity::cleanup() {
    abandonStep();
    LWTouchEntity::cleanup();
}

// Drops at most one cell a tick, and a queued speed with it, so that later speeds still meet their
// cells. Four queued cells become three, and the skipping ends there.
void LWMoveEntity::catchUp() {
    if (sendsToServer_ || getViewType() == ViewType::kAlways || !correctsSteps_ || path_.size() < kBacklog) return;
    if (!speeds_.empty()) speeds_.pop_front();
    path_.pop_front();
}

void LWMoveEntity::takeStep() {
    // Set before a handler can run: clearPath resets it, and moveToAbsolute then starts no glide.
    isStepping_ = true;
    const Cell next = Cell::unpack(path_.front());
    path_.pop_front();
    if (isInView()) {
        moveToGird(next);
    } else {
        updatePos(next.x, next.y, true, true);
        walkOverHandler();
    }
    // A cell counts as walked when its step starts. In view, a walk of three cells is reported as
    // two at the second step and one from walkOverHandler.
    if (sendsToServer_) unsent_.push_back(next.packed());
    if (unsent_.size() >= kCellsInReport) sendWalkedCells();
}

void LWMoveEntity::moveToGird(Cell next) {
    if (!speeds_.empty()) {
        setMoveSpeed(speeds_.front());
        speeds_.pop_front();
    }
    const float seconds = kUsualSpeed / static_cast<float>(speed_) * kUsualStepSeconds;
    // Tested before moveToAbsolute changes cell(). At speed 200 a straight step takes 0.075 s and
    // a diagonal one about 0.106 s; a jump of two columns, left by catchUp, is timed as straight.
    const bool isDiagonal = checkGridBorder(cell().x, cell().y, next.x, next.y, true);
    moveToAbsolute(next.centre(), isDiagonal ? seconds * kDiagonalStepLength : seconds);
}

void LWMoveEntity::moveToAbsolute(Point point, float seconds) {
    if (const RefPtr player = getIPlayer()) {
        const Point from = getPosition();
        player->setDir(point == from ? player->getDir() : getDirWithPoints(point.x, point.y, from.x, from.y));
    }
    updatePos(truncate(point.x), truncate(point.y), false, false);
    // Unless a handler has just cleared the path or removed the entity.
    if (isStepping_) step_->start(*this, seconds, point);
}

// A glide that stopMove left running still ends here, so the move-over handler also hears of a
// cancelled walk unless new cells were queued meanwhile.
void LWMoveEntity::walkOverHandler() {
    isStepping_ = false;
    if (!path_.empty()) return;
    sendWalkedCells();
    moving_ = false;
    // An action other than the moving one is left showing.
    if (getIPlayer() && getIPlayer()->isActionShow(moveAction().c_str())) playAction(standAction());
    moveOverHandler_(this);
}

// The flag is reset by hand because the callback that would do it no longer comes; left set, it
// would keep tick from taking another step.
void LWMoveEntity::abandonStep() {
    stopAction(step_);
    isStepping_ = false;
}

void LWMoveEntity::sendWalkedCells() {
    if (sendsToServer_) sendPathToSever(std::exchange(unsent_, {}));
}
