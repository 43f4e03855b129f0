#pragma once

#include <functional>

#include "engine/action/Action.h"

namespace engine {

/// An action that takes no time.
class ActionInstant : public FiniteTimeAction {
protected:
    ActionInstant() : FiniteTimeAction(0) {}
};

class Show : public ActionInstant {
public:
    static Show* create() { return makeAutoreleased<Show>(); }
    Action* copyWithZone() const override { return create(); }
    FiniteTimeAction* reverse() const override;
    void update(float) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return makeAutoreleased<Hide>(); }
    Action* copyWithZone() const override { return create(); }
    FiniteTimeAction* reverse() const override { return Show::create(); }
    void update(float) override;
};

/// Calls a function. It also serves, without being run, as a callback that scripts can hand over.
class CallFunc : public ActionInstant {
public:
    /// Receives the node that runs the action, if any.
    using Function = std::function<void(Node* target)>;

    static CallFunc* create(Function function) { return makeAutoreleased<CallFunc>(std::move(function)); }
    static CallFunc* create(std::function<void()> function);

    explicit CallFunc(Function function) : function_(std::move(function)) {}

    /// The function may let go of this action.
    void execute();

    Action* copyWithZone() const override { return create(function_); }
    FiniteTimeAction* reverse() const override { return copy(); }
    void update(float) override { execute(); }

private:
    const Function function_;
};

}  // namespace engine
