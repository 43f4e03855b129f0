/*
 * Keeps running connections in one list and removed ones in a second, so that a connection removed
 * by its own subscriber outlives the call it is in.
 */
#include "framework/lw/base/net/NetSystem.h"

#include <algorithm>

#include "framework/lw/base/net/Network.h"

namespace eng {

NetSystem::NetSystem() = default;

NetSystem::~NetSystem() {
    removed_.clear();
    active_.clear();
    NetSystem::Close();
}

Network* NetSystem::CreateNetwork() {
    return active_.emplace_back(std::make_unique<Network>()).get();
}

NetSystem::Networks::iterator NetSystem::findActive(const Network* network) {
    return std::ranges::find(active_, network, &std::unique_ptr<Network>::get);
}

void NetSystem::RemoveNetwork(Network* network) {
    const auto place = findActive(network);
    if (place == active_.end()) return;
    removed_.push_back(std::move(*place));
    active_.erase(place);
}

bool NetSystem::Tick() {
    const engine::WeakPtr self(this);
    std::vector<engine::WeakPtr<Network>> due;
    for (const std::unique_ptr<Network>& network : active_) due.emplace_back(network.get());
    // Goes through weak pointers gathered beforehand, because subscribers may add or remove
    // connections and so move the elements of the active list. The lookup skips those removed
    // since.
    for (Network* network : due) {
        if (findActive(network) != active_.end()) network->Tick();
        // A subscriber may have destroyed this object, and then its members must not be touched
        // again.
        if (!self) return true;
    }
    removed_.clear();
    return true;
}

bool NetSystem::Run() {
    StateBlockManager::Init();
    return true;
}

bool NetSystem::Close() {
    StateBlockManager::End();
    return true;
}

}  // namespace eng
