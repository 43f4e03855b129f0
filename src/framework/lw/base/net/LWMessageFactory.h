#pragma once

#include <map>

#include "engine/core/RefPtr.h"
#include "engine/script/ScriptHandler.h"
#include "framework/lw/base/net/LWNetEventBase.h"
#include "framework/lw/base/util/Singleton.h"

/// Says who decodes a received message: the prototype of its id, which every such message overwrites, or else the
/// scripts' one handler. GL thread only.
class LWMessageFactory : public Singleton<LWMessageFactory>, public virtual engine::Trackable {
public:
    /// Gives the prototype its id. The first one for an id stays.
    void addMessage(int32_t id, LWNetEventBase* prototype) {
        if (prototype && prototypes_.try_emplace(id, prototype).second) prototype->setMsgId(id);
    }
    /// Null when the id has none.
    LWNetEventBase* getMessage(int32_t id) const {
        const auto found = prototypes_.find(id);
        return found == prototypes_.end() ? nullptr : found->second.get();
    }
    void clearMessage() { prototypes_.clear(); }

    /// Is called with the id and a reader at the body.
    void registerLuaHandler(engine::ScriptHandler handler) { luaHandler_ = std::move(handler); }
    const engine::ScriptHandler& getLuaHandler() const { return luaHandler_; }
    /// Scripts cannot register for single ids, so there is nothing to forget. The handler stays.
    void clearLuaMessage() {}

private:
    std::map<int32_t, engine::RefPtr<LWNetEventBase>> prototypes_;
    engine::ScriptHandler luaHandler_;
};
