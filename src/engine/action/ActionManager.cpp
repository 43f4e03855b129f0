#include "engine/action/ActionManager.h"

#include <limits>

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {
constexpr int kActionPriority = std::numeric_limits<int>::min() + 1;
}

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
        if (ActionList* list = lists_[i]) list->step(seconds, pass_, scratch_);
    }
    std::erase_if(lists_, [](ActionList* list) { return !list || !(list->isManaged_ = list->size() > 0); });
}

}  // namespace engine
