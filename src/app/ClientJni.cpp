// The natives of com.tovak.client.NativeClient.

#include "app/ClientEntries.h"
#include "engine/jni/JavaVm.h"

using engine::jni::toUtf8;

extern "C" {

// The Java VM calls this when it loads the library. The VM pointer is stored because a JNIEnv is
// valid only on its own thread, while the VM pointer serves them all. The returned number must be
// a JNI version that the VM supports, or loading fails.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// The VM finds a native by its symbol, which spells the Java package, class and method. Renaming
// either side alone breaks the call at run time, not at build time.
JNIEXPORT jboolean JNICALL Java_com_tovak_client_NativeClient_nativeOpen(JNIEnv* env, jclass, jstring packagePath,
                                                                         jstring writableRoot) {
    return client::open(toUtf8(env, packagePath), toUtf8(env, writableRoot));
}

JNIEXPORT void JNICALL Java_com_tovak_client_NativeClient_nativeUseFixedStep(JNIEnv*, jclass) {
    client::useFixedStep();
}

JNIEXPORT void JNICALL Java_com_tovak_client_NativeClient_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    client::init(width, height);
}

// Java receives the bare number: 0 for drawn, 1 for skipped, 2 for ended.
JNIEXPORT jint JNICALL Java_com_tovak_client_NativeClient_nativeFrame(JNIEnv*, jclass) {
    return static_cast<jint>(client::frame());
}

JNIEXPORT jfloat JNICALL Java_com_tovak_client_NativeClient_nativeFrameInterval(JNIEnv*, jclass) {
    return client::frameInterval();
}

// The phase is cast without a mapping, so the Java side has to pass TouchPhase's own numbers.
JNIEXPORT void JNICALL Java_com_tovak_client_NativeClient_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x,
                                                                      jfloat y) {
    client::touch(static_cast<engine::TouchPhase>(phase), id, x, y);
}

JNIEXPORT jboolean JNICALL Java_com_tovak_client_NativeClient_nativeWantsKeyboard(JNIEnv*, jclass) {
    return client::wantsKeyboard();
}

JNIEXPORT void JNICALL Java_com_tovak_client_NativeClient_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    client::insertText(toUtf8(env, text));
}

JNIEXPORT void JNICALL Java_com_tovak_client_NativeClient_nativeDeleteBackward(JNIEnv*, jclass) {
    client::deleteBackward();
}

JNIEXPORT void JNICALL Java_com_tovak_client_NativeClient_nativeEnterBackground(JNIEnv*, jclass) {
    client::enterBackground();
}

JNIEXPORT void JNICALL Java_com_tovak_client_NativeClient_nativeEnterForeground(JNIEnv*, jclass) {
    client::enterForeground();
}

// The library stays loaded, so nativeOpen can follow without another JNI_OnLoad.
JNIEXPORT void JNICALL Java_com_tovak_client_NativeClient_nativeShutDown(JNIEnv*, jclass) {
    client::shutDown();
}

}  // extern "C"
