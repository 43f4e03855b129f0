/*
 * Counts the holds that scripts have on native objects and gives them back, each struck off the
 * list before its object is released or deleted, since a destructor may come back here.
 */
#include "engine/script/bridge/Holdings.h"

namespace engine::script {

void Holdings::add(Trackable& object) {
    Holding& holding = held_[&object.token()];
    holding.object = &object;
    ++holding.count;
}

bool Holdings::remove(const Trackable& object) {
    const auto found = held_.find(&object.token());
    if (found == held_.end()) return false;
    if (--found->second.count == 0) held_.erase(found);
    return true;
}

bool Holdings::giveBack(Trackable& object) {
    if (!remove(object)) return false;
    if (const auto* counted = dynamic_cast<const Object*>(&object)) {
        counted->release();
    } else {
        delete &object;
    }
    return true;
}

void Holdings::giveBackCollected() {
    while (!collected_.empty()) {
        // Null if the object died in the meantime.
        Trackable* object = collected_.back();
        collected_.pop_back();
        if (object) giveBack(*object);
    }
}

void Holdings::giveBackAll() {
    collected_.clear();
    while (!held_.empty()) {
        if (Trackable* object = held_.begin()->second.object) {
            giveBack(*object);
        } else {
            // Nothing is left to give back, but the entry must go or the loop would not end.
            held_.erase(held_.begin());
        }
    }
}

}  // namespace engine::script
