/*
 * Plays actions in order, once, several times or without end. Sequence turns its progress into
 * seconds, then finishes every part that time has passed and updates the one it falls in.
 * Callbacks inside a part may stop or restart the whole action, so the run number is compared
 * after each call into a part before any state is touched.
 */
#include "engine/action/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Inner sequences are updated by recursion, so nesting uses up stack.
constexpr int kDeepestActionNesting = 64;
/// None is skipped, so more than this would stop the frames.
constexpr double kMostStartsPerSecond = 100000;
/// A part that ends this close after the frame ends in it.
constexpr double kPartTolerance = 1e-4;

}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createLooped<Sequence>(actions, 1);
}

Action* Sequence::copyWithZone() const {
    return create(copiedActions());
}

FiniteTimeAction* Sequence::reverse() const {
    return create(reversedActions());
}

// A part still running from an earlier run is stopped before the counters go back to zero.
void Sequence::startWithTarget(Node* target) {
    stopCurrent();
    ActionInterval::startWithTarget(target);
    finished_ = 0;
    finishedSeconds_ = 0;
}

void Sequence::stop() {
    stopCurrent();
    ActionInterval::stop();
}

// With parts of 1 and 2 seconds, progress 0.5 is 1.5 seconds: the first part gets 1 and is
// stopped, the second gets 0.25. At progress 1 each remaining part is finished, whatever rounding
// did to the sums.
void Sequence::update(float progress) {
    const uint32_t run = currentRun();
    const double now = progress * totalSeconds_;
    while (finished_ < uint64_t{loops_} * actions_.size() && getTarget()) {
        FiniteTimeAction* action = actions_[static_cast<size_t>(finished_ % actions_.size())];
        if (!current_) (current_ = action)->startWithTarget(getTarget());
        const double seconds = action->getDuration();
        const bool isOver = progress >= 1 || now + kPartTolerance >= finishedSeconds_ + seconds;
        // The previous part may end up to the tolerance early, which would make the elapsed time
        // slightly negative.
        action->update(isOver ? 1 : static_cast<float>(std::max(now - finishedSeconds_, 0.0) / seconds));
        // If the update stopped or restarted this sequence, the counters belong to another run and
        // must stay as they are.
        if (!isOver || currentRun() != run) return;
        stopCurrent();
        ++finished_;
        finishedSeconds_ += seconds;
    }
}

std::vector<FiniteTimeAction*> Sequence::copiedActions() const {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* action : actions_) copies.push_back(action->copy());
    return copies;
}

std::vector<FiniteTimeAction*> Sequence::reversedActions() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto action = actions_.rbegin(); action != actions_.rend(); ++action) reversed.push_back((*action)->reverse());
    return reversed;
}

// Three plain actions make 3 starts; repeating that sequence ten times makes (1 + 3) * 10 = 40.
// The counts are doubles, so huge repeats do not wrap around before the limit is checked. On
// failure the half-filled object is dropped by createLooped.
bool Sequence::setActions(const std::vector<FiniteTimeAction*>& actions, unsigned loops) {
    for (FiniteTimeAction* action : actions) {
        if (!ENGINE_ASSERT_MSG(action, "a sequence needs actions, and reversing it needs reversible ones"))
            return false;
        const auto* inner = dynamic_cast<Sequence*>(action);
        if (inner) nesting_ = std::max(nesting_, inner->nesting_ + 1);
        starts_ += (1 + (inner ? inner->starts_ : 0)) * loops;
        totalSeconds_ += static_cast<double>(action->getDuration()) * loops;
        actions_.emplace_back(action);
    }
    loops_ = loops;
    initWithDuration(static_cast<float>(totalSeconds_));
    return ENGINE_ASSERT_MSG(nesting_ <= kDeepestActionNesting, "sequences are nested too deeply") &&
           ENGINE_ASSERT_MSG(starts_ <= kMostStartsPerSecond * (1 + totalSeconds_),
                             "too many repeats in too little time");
}

// Clearing current_ first keeps a nested call from stopping the same part twice.
void Sequence::stopCurrent() {
    if (FiniteTimeAction* action = std::exchange(current_, nullptr)) action->stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = makeAutoreleased<RepeatForever>();
    repeat->inner_ = action;
    return repeat;
}

Action* RepeatForever::copyWithZone() const {
    return create(inner_ ? static_cast<ActionInterval*>(inner_->copy()) : nullptr);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float seconds) {
    // Held here because the step may replace the inner action.
    const RefPtr<ActionInterval> inner = inner_;
    if (!inner) return;
    const uint32_t run = currentRun();
    inner->step(seconds);
    if (currentRun() != run || !inner->isDone()) return;

    // The time beyond the end counts toward the next round, so that rounds do not drift; but one round ends a frame.
    const float beyond = inner->getElapsed() - inner->getDuration();
    inner->stop();
    inner->startWithTarget(getTarget());
    // With a round of 1 second, ending at 1.1 steps the new round by 0.1. An excess of a whole
    // round or more is dropped.
    if (beyond > 0 && beyond + kPartTolerance < inner->getDuration()) inner->step(beyond);
}

}  // namespace engine
