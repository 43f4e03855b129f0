#include "framework/lw/base/event/Event.h"

namespace eng {

void Event::Subcribe(SubscriberSlot slot) {
    --rank_;
    slots_.add({std::move(slot), rank_}, rank_);
}

void Event::Unsubcribe(const SubscriberSlot& slot) {
    int earliest = rank_ - 1;
    slots_.find([&](const Subscription& candidate) {
        if (candidate.slot == slot) earliest = std::max(earliest, candidate.rank);
        return false;
    });
    slots_.removeIf([earliest](const Subscription& candidate) { return candidate.rank == earliest; });
}

void Event::Fire(EventArgs& args) {
    slots_.forEach([&args](const Subscription& subscription) { subscription.slot(args); });
}

bool Event::FireMutual(EventArgs& args) {
    return !slots_.forEachUntil([&args](const Subscription& subscription) { return !subscription.slot(args); });
}

}  // namespace eng
