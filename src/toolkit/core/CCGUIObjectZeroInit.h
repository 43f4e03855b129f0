#pragma once

#include <cstddef>
#include <cstring>
#include <new>

#include "framework/lw/base/util/CountedAllocator.h"
#include "framework/lw/base/util/Singleton.h"

namespace CCGUI {

/// The base of the toolkit's objects, whose memory comes zeroed from the counted allocator. The optimiser may drop that
/// zeroing, so every field still has an initialiser.
class CCGUIObjectZeroInit {
public:
    static void* operator new(size_t size) {
        void* block = cc_malloc(kAllocationTag, size);
        if (!block) throw std::bad_alloc();
        return std::memset(block, 0, size);
    }
    static void operator delete(void* block) { cc_free(kAllocationTag, block); }

private:
    static constexpr char kAllocationTag[] = "CCGUIObjectZeroInit";
};

template <class T>
class CCGUISingleton : public Singleton<T>, public CCGUIObjectZeroInit {
public:
    static T* sharedMgr() { return Singleton<T>::getInstancePtr(); }
};

}  // namespace CCGUI
