/*
 * Forwards script work to the shared LuaEngine: preInit opens the binding groups, init then runs
 * the start-up script from the resource packages, and release has the scripts close their event
 * system.
 */
#include "app/script/ScriptManager.h"

#include "app/bindings/Groups.h"
#include "engine/core/Log.h"
#include "engine/script/LuaEngine.h"
#include "framework/lw/base/package/PackageRegistry.h"

using engine::LuaEngine;

bool ScriptManager::preInit() {
    bindings::openAllGroups(LuaEngine::shared());
    return true;
}

bool ScriptManager::init() {
    // Status 0 only means that the script compiled, so this is also true when it fails as it runs.
    return executeScriptFile("base/Init.lua") == 0;
}

void ScriptManager::release() {
    executeString("EventSystem.close()");
}

int ScriptManager::executeString(const std::string& source) {
    return LuaEngine::shared().executeString(source);
}

int ScriptManager::executeScriptFile(const std::string& path) {
    return LuaEngine::shared().executeScriptFile(path, zpk_read);
}

int ScriptManager::loadfile(const std::string& path) {
    return LuaEngine::shared().loadFile(path);
}

int ScriptManager::dofile(const std::string& path) {
    const int status = LuaEngine::shared().require(path);
    if (status != 0) engine::log("error execute lua file %s\n", path.c_str());
    return status;
}
