#pragma once

#include <cstdint>

#include "engine/core/RefPtr.h"

namespace engine {

class ActionList;
class Node;

/// Changes a node over time, once the node runs it. An action can be run again after it has ended or been stopped.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    /// A fresh action of the same kind and tag.
    Action* copy() const;
    /// An autoreleased action that does the same; what `copy` asks of each kind.
    virtual Action* copyWithZone() const = 0;

    // Overrides of these two call the base.
    virtual void startWithTarget(Node* target);
    /// Called when the action has ended or is stopped. It keeps its target.
    virtual void stop() { ++run_; }

    /// Advances by one frame's seconds.
    virtual void step(float seconds) = 0;
    /// Puts the target where it is at a share of the way, from 0 to 1.
    virtual void update(float /*progress*/) {}
    virtual bool isDone() const = 0;

    /// Null before the start, and once the node is gone.
    Node* getTarget() const;
    void setTarget(Node* target);

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    /// Changes with every start and stop. Code that calls out compares it afterwards, to learn whether the callee has
    /// stopped or restarted this action.
    uint32_t currentRun() const { return run_; }

private:
    friend class ActionList;

    WeakPtr<Node> target_;
    ActionList* runner_ = nullptr;  // cleared by the list when it lets go
    uint64_t firstPass_ = 0;
    uint32_t run_ = 0;
    int tag_ = kNoTag;
};

/// An action that takes a known time, and so can be part of a sequence.
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* copy() const { return static_cast<FiniteTimeAction*>(Action::copy()); }
    /// The action that undoes this one; null for kinds that have none, such as those with an absolute goal.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

    float getDuration() const { return duration_; }
    float getElapsed() const { return static_cast<float>(elapsed_); }

    void startWithTarget(Node* target) override;
    void step(float seconds) override;
    bool isDone() const override { return done_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    void setDuration(float seconds) { duration_ = seconds; }

private:
    float duration_ = 0;
    double elapsed_ = 0;
    bool done_ = false;
};

/// An action that lasts. It calls `update` with 1 last. A duration of 0 is kept as the float epsilon.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float seconds);

protected:
    explicit ActionInterval(float seconds = 0) : FiniteTimeAction(0) { initWithDuration(seconds); }
};

}  // namespace engine
