#pragma once

#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// Runs actions one after another. However long a frame is, none of them is skipped.
class Sequence : public ActionInterval {
public:
    /// Null, with a failed assertion, when one of them is null.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    Action* copyWithZone() const override;
    FiniteTimeAction* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

protected:
    /// Null when an action is null, or when sequences would be nested, or actions repeated, beyond reason.
    template <class Kind>
    static Kind* createLooped(const std::vector<FiniteTimeAction*>& actions, unsigned loops) {
        const RefPtr<Kind> sequence = makeRef<Kind>();
        return sequence->setActions(actions, loops) ? sequence.autoreleased() : nullptr;
    }

    std::vector<FiniteTimeAction*> copiedActions() const;
    std::vector<FiniteTimeAction*> reversedActions() const;
    unsigned loops() const { return loops_; }

private:
    bool setActions(const std::vector<FiniteTimeAction*>& actions, unsigned loops);
    void stopCurrent();

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    unsigned loops_ = 1;
    int nesting_ = 1;
    /// How many actions start in one run, those of inner sequences included.
    double starts_ = 0;
    double totalSeconds_ = 0;

    uint64_t finished_ = 0;
    double finishedSeconds_ = 0;
    FiniteTimeAction* current_ = nullptr;  // one of actions_, started and not yet stopped
};

/// Runs one action a number of times.
class Repeat : public Sequence {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times) { return createLooped<Repeat>({action}, times); }

    Action* copyWithZone() const override { return createLooped<Repeat>(copiedActions(), loops()); }
    FiniteTimeAction* reverse() const override { return createLooped<Repeat>(reversedActions(), loops()); }
};

/// Starts an action again whenever it is done, until it is stopped. Without an action inside it does nothing.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action = nullptr);

    /// Takes effect at the next start.
    void setInnerAction(ActionInterval* action) { inner_ = action; }
    ActionInterval* getInnerAction() const { return inner_; }

    Action* copyWithZone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float seconds) override;
    bool isDone() const override { return false; }

private:
    RefPtr<ActionInterval> inner_;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds) { return makeAutoreleased<DelayTime>(seconds); }
    explicit DelayTime(float seconds) : ActionInterval(seconds) {}

    Action* copyWithZone() const override { return create(getDuration()); }
    FiniteTimeAction* reverse() const override { return copy(); }
};

}  // namespace engine
