#include "engine/core/AutoreleasePool.h"

#include <utility>

#include "engine/core/Object.h"

namespace engine {

AutoreleasePool& AutoreleasePool::current() {
    // Destructors that run at process exit, after this thread's own have run, may still ask for the pool.
    thread_local AutoreleasePool* pool = nullptr;
    struct Owner {
        ~Owner() {
            pool->drain();
            delete std::exchange(pool, nullptr);
        }
    };
    if (!pool) {
        pool = new AutoreleasePool;
        thread_local Owner owner;
    }
    return *pool;
}

void AutoreleasePool::drain() {
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (const Object* object = std::exchange(objects_[i], nullptr)) object->release();
    }
    objects_.clear();
}

}  // namespace engine
