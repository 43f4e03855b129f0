#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "framework/lw/base/package/IPackage.h"

namespace zp {

/// The open packages in the order they are searched, for readers on any thread that take no lock. A writer replaces
/// the list whole and waits until no reader holds the list it replaced, so that a package it no longer names may then
/// be destroyed. A reader only asks a package which names it has, which changes nothing in a read-only package.
class MountedPackages {
public:
    using List = std::vector<const IPackage*>;

    MountedPackages() = default;
    MountedPackages(const MountedPackages&) = delete;
    MountedPackages& operator=(const MountedPackages&) = delete;
    ~MountedPackages();

    /// Writers call it one at a time. It returns once no reader holds the list it replaced.
    void publish(List packages);

    /// Whether one of the packages has a file by that hash of its name. Allocates nothing.
    bool anyHas(uint64_t nameHash) const;

private:
    class Hold;
    /// Each on a cache line of its own, so that readers on two threads do not slow each other down.
    struct alignas(64) ReaderSlot {
        std::atomic<const List*> held = nullptr;
    };
    static constexpr size_t kReaderSlots = 64;

    std::atomic<const List*> current_ = nullptr;
    mutable std::array<ReaderSlot, kReaderSlots> slots_;
};

}  // namespace zp
