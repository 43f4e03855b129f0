#pragma once

#include <vector>

#include "engine/core/RefPtr.h"

/// Native code that listens to messages for one run of the game. It subscribes in `init`, and withdraws in its
/// destructor.
class LWEventHandler : public engine::Object {
public:
    virtual void init() {}
};

/// Keeps event handlers alive, each once.
class LWEventHandlerRegister {
public:
    ~LWEventHandlerRegister() { clearEventHandler(); }

    /// Runs the handler's `init`. False when it is null or registered already.
    bool registerEventHandler(LWEventHandler* handler);
    /// Hands the register's reference to the caller; null when the handler was not registered.
    engine::RefPtr<LWEventHandler> ungisterEventHandler(LWEventHandler* handler);
    /// Releases the handlers in the order they were registered.
    void clearEventHandler();

private:
    std::vector<engine::RefPtr<LWEventHandler>> handlers_;
};
