#include "engine/action/ActionManager.h"

#include <limits>

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {
constexpr int kActionPriority = std::numeric_limits<int>::min() + 1;
constexpr size_t kListsAhead = 16;
constexpr size_t kNodesAhead = 8;
constexpr size_t kActionsAhead = 4;
}  // namespace

ActionManager& ActionManager::shared() {
    return immortal<ActionManager>();
}

uint64_t ActionManager::manage(ActionList& list) {
    if (!std::exchange(list.isManaged_, true)) {
        lists_.emplace_back(&list);
        Scheduler::shared().scheduleUpdate(this, kActionPriority, [this](float seconds) { update(seconds); });
    }
    return pass_ + 1;
}

void ActionManager::reset() {
    for (const WeakPtr<ActionList>& list : std::exchange(lists_, {})) {
        if (!list) continue;
        list->isManaged_ = false;
        list->stopAll();
    }
}

void ActionManager::update(float seconds) {
    ++pass_;
    // By index: stepping may add lists, and only this function removes any.
    for (size_t i = 0; i < lists_.size(); ++i) {
        // The lists, their nodes and their actions lie all over the heap: with thousands of them, what the next turns
        // read is asked for now, so that it arrives while this turn works.
        if (i + kListsAhead < lists_.size()) lists_[i + kListsAhead].prefetch();
        if (i + kNodesAhead < lists_.size()) {
            if (const ActionList* ahead = lists_[i + kNodesAhead]) ahead->prefetchNode();
        }
        if (i + kActionsAhead < lists_.size()) {
            if (const ActionList* ahead = lists_[i + kActionsAhead]) ahead->prefetchActions();
        }
        if (ActionList* list = lists_[i]) list->step(seconds, pass_, scratch_);
    }
    std::erase_if(lists_, [](ActionList* list) { return !list || !(list->isManaged_ = list->size() > 0); });
}

}  // namespace engine
