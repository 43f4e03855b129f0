#include "engine/core/Object.h"

#include "engine/core/AutoreleasePool.h"

namespace engine {
namespace {
std::atomic<size_t> liveObjects = 0;
}

Object::Object() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Object::release() const {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Code that the destructor calls may retain and release this object; that must not destroy it a second time.
    references_.store(kDestroying, std::memory_order_relaxed);
    delete this;
}

void Object::autorelease() const {
    AutoreleasePool::current().add(this);
}

size_t Object::liveCount() {
    return liveObjects.load(std::memory_order_relaxed);
}

}  // namespace engine
