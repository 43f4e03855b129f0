#pragma once

#include <string>

#include "engine/core/Trackable.h"
#include "framework/lw/base/util/Singleton.h"

/// Starts and stops the game's scripts, and runs text and files in the main Lua state. A result of type int is Lua's
/// status: 0 for success. GL thread only.
class ScriptManager : public IManager<ScriptManager>, public virtual engine::Trackable {
public:
    /// Opens the script interface.
    bool preInit();
    /// Runs the start-up script; false when it is missing or does not compile.
    bool init();
    /// Closes the scripts' event system. Their globals and loaded modules stay.
    void release();

    int executeString(const std::string& source);
    /// From the resource packages only. 0 when it compiled, even if it then failed as it ran.
    int executeScriptFile(const std::string& path);
    /// Compiles a file of the file system without running it.
    int loadfile(const std::string& path);
    /// `require`s the module.
    int dofile(const std::string& path);
};
