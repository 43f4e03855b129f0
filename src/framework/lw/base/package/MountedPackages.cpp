#include "framework/lw/base/package/MountedPackages.h"

#include <algorithm>
#include <thread>

namespace zp {
namespace {

/// Where a thread first looks for a free reader slot. Threads that share one only look a little further.
size_t firstSlotOfThisThread() {
    static std::atomic<size_t> threads = 0;
    constexpr size_t kUnset = SIZE_MAX;
    thread_local size_t slot = kUnset;
    if (slot == kUnset) slot = threads.fetch_add(1, std::memory_order_relaxed);
    return slot;
}

}  // namespace

/// The current list, announced in a reader slot for as long as this lives.
class MountedPackages::Hold {
public:
    explicit Hold(const MountedPackages& mounted) : list_(mounted.current_.load(std::memory_order_acquire)) {
        if (!list_) return;
        slot_ = &claimSlot(mounted);
        // The announcement and this check are sequentially consistent: a writer that replaces the list after the check
        // sees the announcement and waits; one that replaced it before may be freeing it, so the newer list is held.
        for (const List* now = mounted.current_.load(); now != list_; now = mounted.current_.load()) {
            list_ = now;
            if (!now) break;
            slot_->store(now);
        }
        if (!list_) release();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { release(); }

    /// Null when no package is open.
    const List* list() const { return list_; }

private:
    std::atomic<const List*>& claimSlot(const MountedPackages& mounted) const {
        for (size_t place = firstSlotOfThisThread();; ++place) {
            std::atomic<const List*>& held = mounted.slots_[place % kReaderSlots].held;
            const List* free = nullptr;
            if (held.compare_exchange_strong(free, list_)) return held;
        }
    }

    void release() {
        if (slot_) slot_->store(nullptr, std::memory_order_release);
        slot_ = nullptr;
    }

    const List* list_ = nullptr;
    std::atomic<const List*>* slot_ = nullptr;
};

MountedPackages::~MountedPackages() {
    delete current_.load();
}

void MountedPackages::publish(List packages) {
    const List* replaced = current_.exchange(packages.empty() ? nullptr : new List(std::move(packages)));
    if (!replaced) return;
    for (const ReaderSlot& slot : slots_) {
        while (slot.held.load() == replaced) std::this_thread::yield();
    }
    delete replaced;
}

bool MountedPackages::anyHas(uint64_t nameHash) const {
    const Hold hold(*this);
    return hold.list() && std::ranges::any_of(
                              *hold.list(), [nameHash](const IPackage* package) { return package->hasFile(nameHash); });
}

}  // namespace zp
