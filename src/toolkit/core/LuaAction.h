#pragma once

#include <utility>

#include "engine/scene/Node.h"
#include "engine/script/ScriptHandler.h"
#include "toolkit/core/CCValue.h"

namespace CCGUI {

/// A call of a script that waits in a sequence, and happens once.
struct LuaAction {
    /// Hands the handler the node, and the value when there is one.
    static void runLuaAction(engine::Node* node, LuaAction& record) {
        const LuaAction call = std::exchange(record, {});
        if (call.value) {
            call.handler(node, call.value.get());
        } else {
            call.handler(node);
        }
    }

    engine::ScriptHandler handler;
    engine::WeakPtr<CCValue> value;
};

}  // namespace CCGUI
