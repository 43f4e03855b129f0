#include "engine/core/Log.h"
#include "engine/jni/JavaVm.h"
#include "platform/AndroidUtil.h"

extern "C" JNIEXPORT void JNICALL Java_com_tovak_common_jni_CommonJni_nativePostNettype(JNIEnv* env, jclass,
                                                                                        jstring javaType) {
    const std::string type = engine::jni::toUtf8(env, javaType);
    engine::log("AndroidUtil::setNetStr---- > net = %s", type.c_str());
    AndroidUtil::setNetStr(type);
}
