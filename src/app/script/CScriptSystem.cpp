/*
 * Owns script environments by unique pointer and hands out raw ones, which die with
 * destroyEnvironment, Release or the system.
 */
#include "app/script/CScriptSystem.h"

#include "engine/core/Log.h"

CScriptSystem::~CScriptSystem() {
    if (!environments_.empty()) engine::log("CScriptSystem::~CScriptSystem(): m_listScriptEnv is not empty.\n");
    // A newer system may have taken over; its registration must survive this one.
    if (current_ == this) current_ = nullptr;
}

IScriptEnvironment* CScriptSystem::newEnvironment(const char* name, const char* luaFilePath) {
    return environments_.emplace_back(std::make_unique<CScriptEnvironment>(name, luaFilePath)).get();
}

void CScriptSystem::destroyEnvironment(IScriptEnvironment* environment) {
    std::erase_if(environments_, [environment](const auto& owned) { return owned.get() == environment; });
}
