/*
 * Replaces the global `operator new` and `operator delete` with `malloc` and `free`, raising a
 * per-thread counter when the return address lies in the executable's own text.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

extern "C" const char __executable_start[];
extern "C" const char etext[];

namespace {
thread_local size_t allocations = 0;
}

size_t bench::allocationCount() {
    return allocations;
}

void* operator new(size_t size) {
    const auto* caller = static_cast<const char*>(__builtin_return_address(0));
    if (caller >= __executable_start && caller < etext) ++allocations;
    // `malloc(0)` may return null, which would pass for exhaustion.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
