#pragma once

/// A failed assertion logs where it stands and carries on. Both forms yield the condition, so that the caller can
/// back out: `if (!ENGINE_ASSERT_MSG(child, "child is null")) return;`
#define ENGINE_ASSERT(condition) ENGINE_ASSERT_MSG(condition, nullptr)

/// While a script is calling native code, the failure becomes a Lua error once that code has returned.
#define ENGINE_ASSERT_MSG(condition, message) \
    (static_cast<bool>(condition) || ::engine::assertionFailed(message, __FILE__, __func__, __LINE__))

namespace engine {

/// Is offered the message of a failed assertion on the thread that failed; true when it will report it itself.
using AssertionHandler = bool (*)(const char* message);
void setAssertionHandler(AssertionHandler handler);

/// Always false.
bool assertionFailed(const char* message, const char* file, const char* function, int line);

}  // namespace engine
