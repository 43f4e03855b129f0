#pragma once

#include <string_view>

namespace engine {

/// Makes the native call that a script is making on this thread end in a Lua error, once it has returned: the caller
/// carries on and backs out by itself. The first error of a call stands. With no script calling, the text is logged.
void failScriptCall(std::string_view message);

}  // namespace engine
