/*
 * Runs scripts under a name by switching the script system's active environment around each run.
 * doString and doScriptHandler switch and restore within one call, while enterEnvironment and
 * leaveEnvironment spread this over two and keep the earlier name in a member between them.
 */
#include "app/script/CScriptEnvironment.h"

#include "app/script/CScriptSystem.h"
#include "app/script/ScriptManager.h"
#include "engine/core/Log.h"

namespace {

/// Gives the name that was active.
std::string activateEnvironment(const std::string& name) {
    CScriptSystem* system = CScriptSystem::current();
    // The empty name tells restoreEnvironment that there is nothing to put back.
    if (!system) return {};
    // This must be a copy, because the next line changes the active name.
    std::string before = system->getActiveEnvironment();
    system->setActiveEnvironment(name);
    return before;
}

void restoreEnvironment(const std::string& name) {
    if (!name.empty()) activateEnvironment(name);
}

}  // namespace

CScriptEnvironment::CScriptEnvironment(const char* name, const char* luaFilePath) {
    if (!name) {
        engine::log("CScriptEnvironment::CScriptEnvironment: environment name can not be null.\n");
        return;
    }
    name_ = std::string(name) + "_Env";
    luaFileName_ = getFileBaseName(engine::textOrEmpty(luaFilePath));
}

std::string CScriptEnvironment::getFileBaseName(std::string_view path) {
    // Without a separator the search gives npos, and adding 1 wraps to 0, so nothing is cut.
    // "script/ui/Main.lua" becomes "Main", and "a.b.lua" becomes "a.b".
    path.remove_prefix(path.find_last_of("\\/") + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

int CScriptEnvironment::doFile(const std::string& path) {
    return ScriptManager::sharedManager()->executeScriptFile(path);
}

int CScriptEnvironment::doFunction(const std::string& function, const char* arguments) {
    // The call is put together as source text: "open" with "1, 2" runs open(1, 2), and with null
    // it runs open().
    return doString(engine::format("%s(%s)", function.c_str(), arguments ? arguments : ""));
}

int CScriptEnvironment::doString(const std::string& source) {
    const std::string before = activateEnvironment(name_);
    const int status = ScriptManager::sharedManager()->executeString(source);
    restoreEnvironment(before);
    return status;
}

void CScriptEnvironment::doScriptHandler(const engine::ScriptHandler& handler, const std::string& text) {
    const std::string before = activateEnvironment(name_);
    const int id = handler.id();
    if (handler(text) != 0) engine::log("CScriptEnvironment::doScriptHandler: error execute %d by handler\n", id);
    restoreEnvironment(before);
}

void CScriptEnvironment::enterEnvironment() {
    // Only one earlier name is kept, so entering and leaving must alternate.
    nameBeforeEntering_ = activateEnvironment(name_);
}

void CScriptEnvironment::leaveEnvironment() {
    // The saved name is cleared as it is taken, so a second leave does nothing.
    restoreEnvironment(std::exchange(nameBeforeEntering_, std::nullopt).value_or(""));
}

void CScriptEnvironment::destroy() {
    // The system deletes this object, so nothing may touch its members afterwards.
    if (CScriptSystem* system = CScriptSystem::current()) system->destroyEnvironment(this);
}
