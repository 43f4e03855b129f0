#pragma once

#include <string>
#include <string_view>

#include "engine/core/StableList.h"
#include "framework/lw/base/event/SubscriberSlot.h"

namespace eng {

/// Calls its subscribers from the latest to the earliest. They may subscribe and unsubscribe meanwhile; a new one is
/// called from the next firing on.
class Event {
public:
    explicit Event(std::string_view name) : name_(name) {}

    void SetName(std::string_view name) { name_ = name; }
    const std::string& GetName() const { return name_; }
    bool IsMatch(std::string_view name) const { return name == name_; }

    void Subcribe(SubscriberSlot slot);
    /// Removes the earliest equal slot.
    void Unsubcribe(const SubscriberSlot& slot);
    void UnsubcribeAll() { slots_.clear(); }

    void Fire(EventArgs& args);
    /// Stops, and gives false, at the first subscriber that answers false.
    bool FireMutual(EventArgs& args);

private:
    struct Subscription {
        SubscriberSlot slot;
        int rank = 0;
    };

    std::string name_;
    engine::StableList<Subscription> slots_;
    int rank_ = 0;
};

}  // namespace eng
