#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace test {

/// The calls of one step of the script walk. While it lives, the last of them are printed when the process crashes or
/// a sanitizer reports, and a step that hangs or devours memory aborts the process.
class Trail {
public:
    Trail();
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;
    ~Trail();

    void beginStep(int number);
    static void note(std::string call);

private:
    void watch(const std::stop_token& stop, pthread_t walker);

    std::atomic<int> step_ = 0;
    std::jthread watchdog_;
};

}  // namespace test
