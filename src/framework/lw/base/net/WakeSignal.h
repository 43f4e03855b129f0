#pragma once

#include <sys/eventfd.h>
#include <unistd.h>

namespace eng {

/// Ends another thread's `poll`. It stays raised until that thread lowers it, so no wake-up is missed.
class WakeSignal {
public:
    WakeSignal() = default;
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;
    ~WakeSignal() { close(descriptor_); }

    /// Readable while raised.
    int descriptor() const { return descriptor_; }
    void raise() { eventfd_write(descriptor_, 1); }
    void lower() {
        eventfd_t count = 0;
        eventfd_read(descriptor_, &count);
    }

private:
    const int descriptor_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
};

}  // namespace eng
