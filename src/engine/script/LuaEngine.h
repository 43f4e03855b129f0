#pragma once

#include "engine/script/LuaStack.h"

namespace engine {

/// The main Lua state. GL thread only.
class LuaEngine : public LuaStack {
public:
    /// Made on first use, and afresh after `close`.
    static LuaEngine& shared();
    /// Null when there is none; for code that must not bring it back.
    static LuaEngine* existing();
    /// Handlers of the closed state stay safe to call and do nothing.
    static void close();

private:
    LuaEngine() : LuaStack(Role::Main) {}
};

}  // namespace engine
