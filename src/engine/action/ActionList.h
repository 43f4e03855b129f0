#pragma once

#include <cstdint>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// The actions that one node is running. They end with it.
class ActionList : public Trackable {
public:
    explicit ActionList(Node& node) : node_(node) {}
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;
    ~ActionList() override;

    void run(Action* action);
    /// Ignores null and the actions of other nodes.
    void stop(Action* action);
    void stopAll();

    Action* findByTag(int tag) const;
    size_t size() const { return actions_.size(); }

private:
    friend class ActionManager;

    /// Asks the processor for the node and the list of actions that a step reads first, or for the actions themselves.
    void prefetchNode() const {
        __builtin_prefetch(&node_);
        __builtin_prefetch(actions_.data());
    }
    void prefetchActions() const {
        for (const RefPtr<Action>& action : actions_) __builtin_prefetch(action.get());
    }
    /// Steps the actions that were started before this pass. `scratch` saves an allocation.
    void step(float seconds, uint64_t pass, std::vector<RefPtr<Action>>& scratch);

    Node& node_;
    std::vector<RefPtr<Action>> actions_;
    bool isManaged_ = false;
};

}  // namespace engine
