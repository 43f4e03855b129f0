/*
 * Holds the running actions of one node and steps them once per pass of the ActionManager. runner_
 * names the list an action belongs to; it is set and cleared together with the entry in actions_,
 * so an action runs in one list at a time.
 */
#include "engine/action/ActionList.h"

#include <algorithm>

#include "engine/action/ActionManager.h"
#include "engine/core/Assert.h"
#include "engine/scene/Node.h"

namespace engine {

ActionList::~ActionList() {
    for (const RefPtr<Action>& action : actions_) action->runner_ = nullptr;
}

void ActionList::run(Action* action) {
    if (!ENGINE_ASSERT_MSG(action, "runAction: there is no action")) return;
    // Stopping it in its old list may drop the last other reference.
    const RefPtr keepAlive(action);
    if (action->runner_) action->runner_->stop(action);
    actions_.push_back(action);
    action->runner_ = this;
    action->firstPass_ = ActionManager::shared().manage(*this);
    action->startWithTarget(&node_);
}

void ActionList::stop(Action* action) {
    if (!action || action->runner_ != this) return;
    const RefPtr keepAlive(action);
    action->runner_ = nullptr;
    std::erase(actions_, keepAlive);
    action->stop();
}

void ActionList::stopAll() {
    for (const RefPtr<Action>& action : std::vector(actions_)) stop(action);
}

Action* ActionList::findByTag(int tag) const {
    if (tag == Action::kNoTag) return nullptr;
    const auto found = std::ranges::find_if(actions_, [tag](const Action* action) { return action->getTag() == tag; });
    return found == actions_.end() ? nullptr : found->get();
}

void ActionList::step(float seconds, uint64_t pass, std::vector<RefPtr<Action>>& scratch) {
    if (node_.isPaused()) return;
    const RefPtr keepAlive(&node_);
    // Walks a copy, as a step may start or stop actions; a stopped one no longer has this runner.
    // One started in pass 7 has firstPass_ 8 and waits.
    scratch = actions_;
    for (const RefPtr<Action>& action : scratch) {
        if (action->runner_ != this || action->firstPass_ > pass || node_.isPaused()) continue;
        const uint32_t run = action->run_;
        action->step(seconds);
        // A changed run means that the step itself stopped or restarted the action, which must
        // then be left alone.
        if (action->run_ == run && action->isDone()) stop(action);
    }
    scratch.clear();
}

}  // namespace engine
