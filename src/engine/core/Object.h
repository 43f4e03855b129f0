#pragma once

#include <atomic>
#include <cstddef>

#include "engine/core/Trackable.h"

namespace engine {

/// A reference-counted object. It starts with one reference, which `makeRef` or `create` takes over (see RefPtr.h).
/// Hold objects through `RefPtr` rather than by calling `retain` and `release`.
class Object : public virtual Trackable {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    void retain() const { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    /// Hands one reference to the calling thread's autorelease pool, which gives it back at the end of the frame.
    void autorelease() const;
    int retainCount() const { return references_.load(std::memory_order_relaxed); }

    /// True from the last release on. References taken now (a destructor may call a script) do not keep it alive.
    bool isBeingDestroyed() const { return retainCount() > kDestroying / 2; }

    /// How many objects exist in the process; what leak checks compare.
    static size_t liveCount();

private:
    static constexpr int kDestroying = 1 << 30;

    mutable std::atomic<int> references_ = 1;
};

}  // namespace engine
