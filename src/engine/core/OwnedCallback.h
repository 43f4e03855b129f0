#pragma once

#include <functional>
#include <utility>

#include "engine/core/RefPtr.h"

namespace engine {

/// A callback that dies with its owner. An owner that is an `Object` is also kept alive for each call.
template <class... Arguments>
class OwnedCallback {
public:
    using Function = std::function<void(Arguments...)>;

    OwnedCallback(const Trackable* owner, Function function)
        : owner_(owner), counted_(dynamic_cast<const Object*>(owner)), function_(std::move(function)) {}

    /// Null once the owner is gone.
    const Trackable* owner() const { return owner_; }

    void operator()(Arguments... arguments) const {
        if (!owner_ || !function_) return;
        const RefPtr<const Object> keepAlive(counted_);
        function_(arguments...);
    }

private:
    WeakPtr<const Trackable> owner_;
    const Object* counted_ = nullptr;
    Function function_;
};

}  // namespace engine
