#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace zp {

/// Asks the system to back a large array with huge pages where it can, so that touching it at random places does not
/// also miss the page table's cache at each. Small arrays come from `new` as usual.
template <class T>
class HugePageAllocator {
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <class U>
    explicit HugePageAllocator(const HugePageAllocator<U>&) {}

    T* allocate(size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes < kHugePage) return static_cast<T*>(::operator new(bytes));
        const size_t pages = (bytes + kHugePage - 1) / kHugePage;
        void* memory = std::aligned_alloc(kHugePage, pages * kHugePage);
        if (!memory) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(memory, pages * kHugePage, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, size_t count) {
        if (count * sizeof(T) < kHugePage) {
            ::operator delete(memory);
        } else {
            std::free(memory);
        }
    }

    bool operator==(const HugePageAllocator&) const {
        return true;
    }

private:
    static constexpr size_t kHugePage = size_t{2} << 20;
};

}  // namespace zp
