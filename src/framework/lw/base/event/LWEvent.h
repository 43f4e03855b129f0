#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/StableList.h"
#include "engine/script/ScriptHandler.h"
#include "framework/lw/base/util/UIData.h"

/// The payload of one post. It is destroyed after its delivery.
class LWEventParameter : public CCGUI::UIData {
public:
    using Ptr = std::unique_ptr<LWEventParameter>;
    static Ptr create() { return std::make_unique<LWEventParameter>(); }
};

/// One event of `LWEventSystem`: who listens to it, and the posts that wait for delivery.
class LWEvent : public virtual engine::Trackable {
public:
    /// The parameter is null when it was posted so.
    using Callback = std::function<void(LWEvent* event, LWEventParameter* parameter)>;

    explicit LWEvent(int32_t id) : id_(id) {}

    int32_t getId() const { return id_; }
    const std::string& getName() const { return name_; }

private:
    friend class LWEventSystem;

    struct NamedHandler {
        std::string name;
        engine::ScriptHandler handler;
    };

    void removeFirstHandler(const std::string& name);
    void dropListeners();
    void clear();
    /// The caller keeps the event alive; listeners may change it in any way.
    void deliver();

    const int32_t id_;
    std::string name_;
    bool isDelayed_ = false;
    bool destroysOnce_ = false;
    std::deque<LWEventParameter::Ptr> pending_;
    engine::StableList<Callback> callbacks_;
    engine::StableList<NamedHandler> handlers_;
};
