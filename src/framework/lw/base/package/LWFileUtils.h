#pragma once

#include <string>

#include "engine/script/ScriptHandler.h"

class LWFileUtils {
public:
    /// Calls handler(name, isFolder) for each entry of a folder, as it was before the first call. A folder that cannot
    /// be opened has none.
    static void travelDirPath(std::string path, const engine::ScriptHandler& handler);
};
