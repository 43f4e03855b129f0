#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine::script {

/// What the scripts of one state own: references to counted objects, and the plain objects they made. They can give
/// back only what is listed here.
class Holdings {
public:
    /// Takes over one reference to a counted object, or the ownership of a plain one.
    void add(Trackable& object);
    bool has(const Trackable& object) const { return held_.contains(&object.token()); }
    /// Strikes one hold off the list and leaves it to the caller; false when there is none.
    bool remove(const Trackable& object);
    /// Releases or deletes; false when scripts have no hold on the object.
    bool giveBack(Trackable& object);

    /// The collector runs in the middle of anything, so destructors wait for `giveBackCollected`.
    void noteCollected(Trackable& object) { collected_.emplace_back(&object); }
    void giveBackCollected();
    void giveBackAll();

private:
    struct Holding {
        WeakPtr<Trackable> object;
        size_t count = 0;
    };

    std::unordered_map<const Trackable::Token*, Holding> held_;
    std::vector<WeakPtr<Trackable>> collected_;
};

}  // namespace engine::script
