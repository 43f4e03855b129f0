#include "engine/script/LuaEngine.h"

#include <utility>

namespace engine {
namespace {
LuaEngine* mainEngine = nullptr;
}

LuaEngine& LuaEngine::shared() {
    if (!mainEngine) mainEngine = new LuaEngine();
    return *mainEngine;
}

LuaEngine* LuaEngine::existing() {
    return mainEngine;
}

void LuaEngine::close() {
    if (!mainEngine) return;
    // Forgotten only afterwards: the destructors that closing runs must not make a second one.
    mainEngine->closeState();
    delete std::exchange(mainEngine, nullptr);
}

}  // namespace engine
