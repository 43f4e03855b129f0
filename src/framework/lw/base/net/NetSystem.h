#pragma once

#include <memory>
#include <vector>

#include "engine/core/Trackable.h"

namespace eng {

class Network;

/// Owns the connections and ticks them on the GL thread. Their subscribers may do anything, destroy it included.
class NetSystem : public virtual engine::Trackable {
public:
    NetSystem();
    ~NetSystem() override;

    /// Usable at once, and ticked from the next `Tick` on.
    virtual Network* CreateNetwork();
    /// It is not ticked again, and is destroyed at the end of the running or next `Tick`.
    virtual void RemoveNetwork(Network* network);
    virtual bool Tick();

    /// Start and end the pooling of blocks.
    virtual bool Run();
    virtual bool Close();
    /// Always empty: names are resolved when connecting.
    virtual const char* GetAddressByName(const char*) const { return ""; }

private:
    using Networks = std::vector<std::unique_ptr<Network>>;

    Networks::iterator findActive(const Network* network);

    Networks active_;
    Networks removed_;
};

}  // namespace eng
