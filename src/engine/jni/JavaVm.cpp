#include "engine/jni/JavaVm.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine::jni {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPairedCharacter = 0x10000;

std::atomic<JavaVM*> theVm = nullptr;
std::atomic<jobject> theClassLoader = nullptr;

struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};

/// Android declares the environment parameter as `JNIEnv**`, OpenJDK as `void**`.
template <class EnvPointer>
bool attachAsDaemon(JavaVM* vm, jint (JavaVM::*attach)(EnvPointer, void*), JNIEnv** env) {
    return (vm->*attach)(reinterpret_cast<EnvPointer>(env), nullptr) == JNI_OK;
}

jobject contextClassLoader(JNIEnv* env) {
    if (env->PushLocalFrame(4) != JNI_OK) return nullptr;
    jclass threads = env->FindClass("java/lang/Thread");
    jmethodID current = env->GetStaticMethodID(threads, "currentThread", "()Ljava/lang/Thread;");
    jmethodID loaderOf = env->GetMethodID(threads, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    jobject thread = env->CallStaticObjectMethod(threads, current);
    jobject loader = clearException(env) ? nullptr : env->CallObjectMethod(thread, loaderOf);
    loader = clearException(env) ? nullptr : env->NewGlobalRef(loader);
    env->PopLocalFrame(nullptr);
    return loader;
}

jclass loadClass(JNIEnv* env, jobject loader, std::string name) {
    std::ranges::replace(name, '/', '.');
    if (env->PushLocalFrame(4) != JNI_OK) return nullptr;
    jmethodID load =
        env->GetMethodID(env->GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jobject loaded = env->CallObjectMethod(loader, load, toJavaString(env, name));
    return static_cast<jclass>(env->PopLocalFrame(clearException(env) ? nullptr : loaded));
}

bool isSurrogate(char32_t unit, char32_t first) {
    return unit >= first && unit < first + kSurrogateCount;
}

}  // namespace

void setJavaVM(JavaVM* vm) {
    if (jobject loader = theClassLoader.exchange(nullptr)) {
        if (JNIEnv* env = currentEnv()) env->DeleteGlobalRef(loader);
    }
    theVm = vm;
    if (JNIEnv* env = currentEnv()) theClassLoader = contextClassLoader(env);
}

JavaVM* javaVM() {
    return theVm;
}

JNIEnv* currentEnv() {
    JavaVM* vm = theVm;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) return env;
    if (!attachAsDaemon(vm, &JavaVM::AttachCurrentThreadAsDaemon, &env)) return nullptr;
    thread_local Attachment attachment;
    attachment.vm = vm;
    return env;
}

jclass findClass(JNIEnv* env, const char* path) {
    jobject loader = theClassLoader;
    jclass found = loader ? loadClass(env, loader, path) : env->FindClass(path);
    return clearException(env) ? nullptr : found;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(static_cast<size_t>(env->GetStringLength(text)));
    if (!units.empty()) env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::string result;
    for (size_t index = 0; index < units.size(); ++index) {
        char32_t character = units[index];
        const bool isHigh = isSurrogate(character, kHighSurrogates);
        if (isHigh && index + 1 < units.size() && isSurrogate(units[index + 1], kLowSurrogates)) {
            character = kFirstPairedCharacter + (character - kHighSurrogates) * kSurrogateCount +
                        (units[++index] - kLowSurrogates);
        } else if (isHigh || isSurrogate(character, kLowSurrogates)) {
            character = utf8::kReplacement;
        }
        utf8::append(result, character);
    }
    return result;
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    units.reserve(text.size() + 1);  // never a null pointer
    while (!text.empty()) {
        const char32_t character = utf8::takeFirst(text);
        if (character < kFirstPairedCharacter) {
            units.push_back(static_cast<jchar>(character));
            continue;
        }
        const char32_t offset = character - kFirstPairedCharacter;
        units.push_back(static_cast<jchar>(kHighSurrogates + offset / kSurrogateCount));
        units.push_back(static_cast<jchar>(kLowSurrogates + offset % kSurrogateCount));
    }
    jstring result = env->NewString(units.data(), static_cast<jsize>(units.size()));
    return clearException(env) ? nullptr : result;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace engine::jni
