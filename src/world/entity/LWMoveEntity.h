#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "world/entity/LWTouchEntity.h"
#include "world/map/Glide.h"

/// An entity that walks a queue of cells, one step at a time. In view it glides and turns its player; out of view it
/// jumps a cell a tick.
class LWMoveEntity : public LWTouchEntity {
public:
    static constexpr int kUsualSpeed = 100;
    static constexpr int kTopSpeed = 250;

    static LWMoveEntity* create() { return engine::create<LWMoveEntity>(); }
    LWMoveEntity();

    /// From 1 to the top speed. At the usual one a straight step takes 0.15 s.
    void setMoveSpeed(int speed);
    /// Reports the cells it steps on to the server, two at a time.
    void setSendToSever(bool send) { sendsToServer_ = send; }
    /// Whether an entity that is fed its cells skips some when it falls behind.
    void setCanCorrectStep(bool correct) { correctsSteps_ = correct; }

    // Both do nothing for the cell that is the target already. A blocked cell is replaced by the nearest free one,
    // of which the map-click handler hears first. A walk round an obstacle ends next to its target.

    /// Replaces the walk, once the running step has ended.
    void moveTo(int x, int y);
    /// Goes on from the target or, without one, from the end of the queue.
    void moveAppendTo(int x, int y);

    void addWalkStep(PackedCell step) { path_.push_back(step); }
    void addWalkSteps(const std::vector<PackedCell>& steps) { path_.insert(path_.end(), steps.begin(), steps.end()); }
    /// Each step takes one queued speed, and later ones keep it.
    void addGridSpeed(int speed) { speeds_.push_back(speed); }

    /// Empties the queue and lets the running step end; with `send`, reports the cell that is still waiting.
    void stopMove(bool send);
    /// Stops on the spot, and reports nothing more.
    void clearPath();

    bool isMoving() const { return moving_; }
    /// (0, 0) without a target.
    engine::Point getTargetGridPos() const { return target_.value_or(Cell()).toPoint(); }
    /// The end of the queue, or the entity's own cell.
    engine::Point getLastWalkPoint() const { return lastWalkCell().toPoint(); }

    // Handlers receive the entity first.

    void registerMoveOverHandler(engine::ScriptHandler handler) { moveOverHandler_ = std::move(handler); }
    /// Runs on `stopMove` and `clearPath`, and so at the start of `moveTo`.
    void registerCancelPathHandler(engine::ScriptHandler handler) { cancelPathHandler_ = std::move(handler); }
    /// Also receives the cell's x and y.
    void registerMapClickHandler(engine::ScriptHandler handler) { mapClickHandler_ = std::move(handler); }

    /// A tap on the map.
    void mapClick(engine::Touch* touch, engine::Event* event);
    /// Nothing is sent while the world's hook state is set.
    static void sendPathToSever(std::vector<PackedCell> cells);

    void refreshAction() override;
    void tick(int milliseconds) override;
    void dispose() override;
    void cleanup() override;

private:
    Cell lastWalkCell() const { return path_.empty() ? cell() : Cell::unpack(path_.back()); }
    bool appendPath(Cell from, Cell to);
    std::optional<Cell> announceSubstituteFor(Cell blocked);

    void catchUp();
    void takeStep();
    void moveToGird(Cell next);
    void moveToAbsolute(engine::Point point, float seconds);
    void walkOverHandler();
    void abandonStep();
    void sendWalkedCells();

    std::optional<Cell> target_;
    std::deque<PackedCell> path_;
    std::deque<int> speeds_;
    std::vector<PackedCell> unsent_;
    const engine::RefPtr<Glide> step_;
    int speed_ = kUsualSpeed;

    engine::ScriptHandler moveOverHandler_;
    engine::ScriptHandler cancelPathHandler_;
    engine::ScriptHandler mapClickHandler_;

    bool moving_ = false;
    bool isStepping_ = false;
    bool sendsToServer_ = false;
    bool correctsSteps_ = true;
};
