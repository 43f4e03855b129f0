#pragma once

#include <string>

#include "toolkit/layout/MornFile.h"

namespace CCGUI {

/// A developer's tool: writes the skeleton of a Lua module for a layout of the older kind, whose elements are named
/// after node classes. False, with a log line, for a layout of another kind or a file that cannot be written.
bool morn_luacode(const MornFile& file, const std::string& outputPath, const std::string& moduleName);

}  // namespace CCGUI
