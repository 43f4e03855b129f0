#pragma once

#include <chrono>
#include <thread>

namespace test {

/// Polls until another thread or process has made the condition true. The limit only ends a test that has failed.
template <class Condition>
[[nodiscard]] bool waitFor(Condition condition, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test
