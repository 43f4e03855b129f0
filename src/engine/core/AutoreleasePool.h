#pragma once

#include <vector>

namespace engine {

class Object;

/// Holds references until it is drained. Each thread has one: the director drains the GL thread's after every frame,
/// other threads drain theirs between jobs, and what is left goes when the thread ends.
class AutoreleasePool {
public:
    static AutoreleasePool& current();

    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
    ~AutoreleasePool() { drain(); }

    void add(const Object* object) { objects_.push_back(object); }
    /// Releases everything, including what the destructors add meanwhile.
    void drain();

private:
    AutoreleasePool() = default;

    std::vector<const Object*> objects_;
};

}  // namespace engine
