#pragma once

#include "engine/core/Trackable.h"

namespace engine {

/// Lends an object to a script for one call: `handler_(Lent(reader));`. Afterwards, whatever the script kept of it
/// reads as destroyed, and so does every `WeakPtr` to it.
class Lent {
public:
    explicit Lent(Trackable& object) : object_(&object) {}
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    ~Lent() {
        if (object_) object_->expireWeakReferences();
    }

    Trackable* get() const { return object_; }

private:
    WeakPtr<Trackable> object_;
};

/// Hands an object over as a light userdata. For as long as the object lives, scripts can pass that wherever the object
/// is expected, and `tolua.cast` turns it into the object.
struct AsLightUserdata {
    const Trackable* object = nullptr;
};

}  // namespace engine
