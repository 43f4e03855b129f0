#pragma once

#include <cstdint>
#include <vector>

#include "engine/action/ActionList.h"

namespace engine {

/// Steps every node's actions once a frame, after the application's own update and before all others. An action may
/// start and stop any action and remove any node; what it starts takes its first step in the next frame.
class ActionManager : public Trackable {
public:
    static ActionManager& shared();

    /// Steps the list for as long as it has actions. Returns the number of the next pass.
    uint64_t manage(ActionList& list);

    /// Stops every action.
    void reset();

private:
    void update(float seconds);

    std::vector<WeakPtr<ActionList>> lists_;
    std::vector<RefPtr<Action>> scratch_;
    uint64_t pass_ = 0;
};

}  // namespace engine
