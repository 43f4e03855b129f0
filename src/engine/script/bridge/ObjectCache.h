#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/script/bridge/Box.h"

namespace engine::script {

/// Gives each native object one userdata, for as long as a script can tell.
class ObjectCache {
public:
    explicit ObjectCache(State& state);

    Box& push(Trackable& object);

    /// Keeps the box at that place, with the fields a script set on it, from the collector while its object lives.
    void anchor(lua_State* lua, int index);

    /// Marks an object as in use by a native call, and keeps a counted one alive, until `unpinTo`. Inlined into the
    /// start of a direct overload, where a call of its own measured as a good part of what the bridge adds to a call.
    [[gnu::always_inline]] void pin(Box& box, int index) {
        pins_.push_back(&box);
        if (box.counted) box.counted->retain();
        // The call may give the object an owner beside the script.
        if (box.isLocal && box.hasFields) anchorPinned(index);
    }
    size_t pinCount() const { return pins_.size(); }
    void unpinTo(size_t count) {
        while (pins_.size() > count) {
            const Box* box = pins_.back();
            pins_.pop_back();
            // A singleton can be deleted outright, whatever its count.
            if (box->counted && box->object) box->counted->release();
        }
    }
    size_t timesPinned(const Trackable& object) const;

    /// The light userdata that `atAddress` turns back into the object while it lives.
    void* addressOf(Trackable& object);
    Trackable* atAddress(const void* address) const;

private:
    void anchorPinned(int index);
    static int onCollection(lua_State* lua);
    void awaitCollection(lua_State* lua);
    void sweep(lua_State* lua);
    bool needsAnchor(const Box& box) const;

    State& state_;
    // Slots of the registry.
    int boxes_ = 0;
    int anchors_ = 0;
    int sentinelMetatable_ = 0;
    std::vector<const Box*> pins_;
    std::unordered_map<const void*, WeakPtr<Trackable>> addresses_;
};

}  // namespace engine::script
