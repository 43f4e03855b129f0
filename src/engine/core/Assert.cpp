/*
 * Reports failed assertions, offering those with a message to a replaceable handler first.
 */
#include "engine/core/Assert.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<AssertionHandler> assertionHandler = nullptr;
}

void setAssertionHandler(AssertionHandler handler) {
    assertionHandler = handler;
}

bool assertionFailed(const char* message, const char* file, const char* function, int line) {
    if (message && *message) {
        // Loaded once, so the handler tested is the one called even if another thread replaces it
        // meanwhile.
        const AssertionHandler handler = assertionHandler;
        if (handler && handler(message)) return false;
        log("Assert failed: %s", message);
    }
    log("%s function:%s line:%d", file, function, line);
    return false;
}

}  // namespace engine
