#pragma once

#include "engine/core/Immortal.h"
#include "engine/core/Trackable.h"
#include "engine/jni/Jni.h"

/// The device's local notifications. What the values mean is the shell's business; without it, nothing happens.
class NotifySystem : public virtual engine::Trackable {
public:
    static NotifySystem* sharedSystem() { return &engine::immortal<NotifySystem>(); }

    void localNotify(int id, int seconds, const char* key, const char* title, const char* text) {
        engine::jni::callStatic(kShellClass, "localNotify", id, seconds, key, title, text);
    }
    void localNotifyShed(int id, int seconds, const char* key, const char* title, const char* text) {
        engine::jni::callStatic(kShellClass, "localNotifyShed", id, seconds, key, title, text);
    }
    void localNotifyRemove(const char* key) { engine::jni::callStatic(kShellClass, "localNotifyRemove", key); }

    // The shell has nothing for these.
    void localNotifyClear() {}
    void addTag(const char*) {}
    void delTag(const char*) {}

private:
    static constexpr char kShellClass[] = "com/tovak/post/PostNotification";
};
