#pragma once

#include <string_view>

namespace kits {

/// Appends a script error to "lua_exceptions.log" in the writable root; nothing leaves the device. Past 1 MiB the file
/// becomes "lua_exceptions.log.old" and a new one starts.
void reportLuaException(std::string_view message, std::string_view traceback);

}  // namespace kits
