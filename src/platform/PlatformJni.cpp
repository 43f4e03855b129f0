// The natives of com.tovak.common.jni.PlatformJni. What they carry may be a token, and stays out of the log.

#include "engine/core/Log.h"
#include "engine/jni/JavaVm.h"
#include "engine/scene/Director.h"
#include "platform/LWPlatform.h"

using engine::jni::toUtf8;

extern "C" {

JNIEXPORT void JNICALL Java_com_tovak_common_jni_PlatformJni_nativeOnInit(JNIEnv*, jclass) {
    LWPlatform::raise(LWPlatform::kInit);
}

JNIEXPORT void JNICALL Java_com_tovak_common_jni_PlatformJni_nativeOpenPelmoGame(JNIEnv* env, jclass, jstring account,
                                                                                 jstring token, jint code) {
    LWPlatform::onLogin(toUtf8(env, account), toUtf8(env, token), code);
}

JNIEXPORT void JNICALL Java_com_tovak_common_jni_PlatformJni_nativePostLoginVerify(JNIEnv* env, jclass,
                                                                                   jstring result) {
    engine::log("--------------------------------%s", "(login verified)");
    LWPlatform::raise(LWPlatform::kLoginVerify, toUtf8(env, result));
}

JNIEXPORT void JNICALL Java_com_tovak_common_jni_PlatformJni_nativeChargeGame(JNIEnv* env, jclass, jstring result) {
    LWPlatform::raise(LWPlatform::kCharge, toUtf8(env, result));
}

JNIEXPORT void JNICALL Java_com_tovak_common_jni_PlatformJni_nativeDoLogout(JNIEnv*, jclass) {
    engine::log("---------------on logout");
    LWPlatform::raise(LWPlatform::kLogout);
}

JNIEXPORT void JNICALL Java_com_tovak_common_jni_PlatformJni_nativeSetSecondPlatform(JNIEnv* env, jclass,
                                                                                     jstring name) {
    const std::string platform = toUtf8(env, name);
    engine::log("--------------------------------%s", platform.c_str());
    LWPlatform::raise(LWPlatform::kSecondPlatform, platform);
}

JNIEXPORT void JNICALL Java_com_tovak_common_jni_PlatformJni_nativeGetGameParam(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_tovak_common_jni_PlatformJni_nativeExitTovak(JNIEnv*, jclass) {
    engine::log("-------------> tovak -> Close Engine");
    engine::Director::shared().end();
}

}  // extern "C"
