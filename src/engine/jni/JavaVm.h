#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

/// Records the VM, and the calling thread's class loader, through which every thread then finds the shell's classes.
/// Null forgets both. No call may be under way on another thread.
void setJavaVM(JavaVM* vm);
/// Null when the library runs without Java.
JavaVM* javaVM();

/// The calling thread's environment; null without a VM. A native thread is attached here and detached when it ends.
JNIEnv* currentEnv();

/// A local reference to the class with a path such as "java/lang/String"; null when there is none.
jclass findClass(JNIEnv* env, const char* path);

/// Between Java strings and standard UTF-8, which JNI's own conversions do not speak beyond U+FFFF or at a zero byte.
/// What is not valid text becomes U+FFFD; a null string reads as empty.
std::string toUtf8(JNIEnv* env, jstring text);
jstring toJavaString(JNIEnv* env, std::string_view text);

/// True when an exception was pending.
bool clearException(JNIEnv* env);

}  // namespace engine::jni
