#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Trackable.h"

namespace eng {

/// The base of what an event tells its subscribers. Valid during the call only.
struct EventArgs : virtual engine::Trackable {
    /// A subscriber changes it to say that it has handled the event.
    uint32_t handled = 0;
};

class SlotFunctor {
public:
    virtual ~SlotFunctor() = default;
    virtual bool call(EventArgs& args) const = 0;
    virtual bool equals(const SlotFunctor& other) const = 0;
};

/// Calls a member function for as long as its target lives; after that it answers true.
template <class Target>
class MemberFunctor : public SlotFunctor {
public:
    using Function = bool (Target::*)(EventArgs&);

    MemberFunctor(Function function, Target* target) : function_(function), target_(target) {}

    bool call(EventArgs& args) const override { return !target_ || (target_.get()->*function_)(args); }

    bool equals(const SlotFunctor& other) const override {
        const auto* member = dynamic_cast<const MemberFunctor*>(&other);
        return member && member->function_ == function_ && member->target_.get() == target_.get();
    }

private:
    Function function_ = nullptr;
    engine::WeakPtr<Target> target_;
};

/// One subscription: `network->SubscribeEvent("NetRecvEvent", {&Hub::onTcpRecv, this})`.
class SubscriberSlot {
public:
    template <class Target>
    SubscriberSlot(bool (Target::*function)(EventArgs&), Target* target, int32_t type = 0)
        : type_(type), functor_(std::make_unique<MemberFunctor<Target>>(function, target)) {}

    bool operator()(EventArgs& args) const { return functor_->call(args); }
    bool operator==(const SubscriberSlot& other) const {
        return type_ == other.type_ && functor_->equals(*other.functor_);
    }

private:
    int32_t type_ = 0;
    std::unique_ptr<const SlotFunctor> functor_;
};

}  // namespace eng
