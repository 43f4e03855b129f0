#pragma once

#include <initializer_list>

namespace engine {
class LuaStack;
}

/// Each function opens the .pkg files in the folder of its group's name. The build generates them.
namespace bindings {

void openGestureRecognizer(engine::LuaStack& stack);
void openCCGUIUtil(engine::LuaStack& stack);
void openCCGUI(engine::LuaStack& stack);
void openLWEffect(engine::LuaStack& stack);
void openLW(engine::LuaStack& stack);
void openRPG(engine::LuaStack& stack);
void openPlatform(engine::LuaStack& stack);
void openFramework(engine::LuaStack& stack);

/// What the main Lua state offers beside the engine's own bindings.
inline void openAllGroups(engine::LuaStack& stack) {
    for (const auto open : {openGestureRecognizer, openCCGUIUtil, openCCGUI, openLWEffect, openLW, openRPG,
                            openPlatform, openFramework}) {
        open(stack);
    }
}

}  // namespace bindings
