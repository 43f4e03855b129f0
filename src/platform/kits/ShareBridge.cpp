#include "platform/kits/ShareBridge.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/Jni.h"

using engine::jni::callStatic;

namespace kits {
namespace {

constexpr char kSharingClass[] = "com/tovak/client/Sharing";

struct ShareRequest {
    ShareBridge::Callback callback;
};

}  // namespace

void ShareBridge::open(const std::string& appKey) {
    callStatic(kSharingClass, "open", appKey);
}

void ShareBridge::setPlatformConfig(int platform, const Fields& credentials) {
    for (const auto& [key, value] : credentials) callStatic(kSharingClass, "setCredential", platform, key, value);
}

void ShareBridge::showShareMenu(const Fields& content, Callback callback) {
    engine::immortal<ShareRequest>().callback = std::move(callback);
    for (const auto& [key, value] : content) callStatic(kSharingClass, "setField", key, value);
    if (!callStatic(kSharingClass, "showMenu")) engine::Scheduler::shared().post([] { onResult(kFailed, 0); });
}

void ShareBridge::onResult(int state, int platform) {
    // The callback stays: a shell may report that sharing has begun before it reports the end.
    engine::Scheduler::shared().runOnOwnThread([state, platform] {
        if (const Callback callback = engine::immortal<ShareRequest>().callback) callback(state, platform);
    });
}

}  // namespace kits

extern "C" JNIEXPORT void JNICALL Java_com_tovak_client_Sharing_nativeOnResult(JNIEnv*, jclass, jint state,
                                                                               jint platform) {
    kits::ShareBridge::onResult(state, platform);
}
