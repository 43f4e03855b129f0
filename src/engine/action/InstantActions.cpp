/*
 * Switches a node's visibility or calls a function in a single update.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

FiniteTimeAction* Show::reverse() const {
    return Hide::create();
}

void Show::update(float) {
    if (Node* target = getTarget()) target->setVisible(true);
}

void Hide::update(float) {
    if (Node* target = getTarget()) target->setVisible(false);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    // A wrapped empty function would look callable and throw when run; passed on empty, execute
    // skips it.
    if (!function) return create(Function());
    return create(Function([call = std::move(function)](Node*) { call(); }));
}

void CallFunc::execute() {
    // Keeps function_ alive until its call returns.
    const RefPtr self(this);
    if (function_) function_(getTarget());
}

}  // namespace engine
