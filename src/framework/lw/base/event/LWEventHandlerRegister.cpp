#include "framework/lw/base/event/LWEventHandlerRegister.h"

#include <algorithm>

#include "engine/core/Log.h"

bool LWEventHandlerRegister::registerEventHandler(LWEventHandler* handler) {
    if (!handler) return false;
    if (std::ranges::count(handlers_, handler, &engine::RefPtr<LWEventHandler>::get) > 0) {
        engine::log("LWEventHandlerRegister::registerEventHandler alreaderExsit");
        return false;
    }
    handler->init();
    handlers_.emplace_back(handler);
    return true;
}

engine::RefPtr<LWEventHandler> LWEventHandlerRegister::ungisterEventHandler(LWEventHandler* handler) {
    const engine::RefPtr removed(handler);
    return std::erase(handlers_, handler) > 0 ? removed : nullptr;
}

void LWEventHandlerRegister::clearEventHandler() {
    for (engine::RefPtr<LWEventHandler>& handler : std::exchange(handlers_, {})) handler = nullptr;
}
