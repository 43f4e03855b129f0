#include "engine/jni/Jni.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/jni/JavaVm.h"

namespace engine::jni {
namespace {

using detail::Argument;
using detail::Arguments;
using detail::Result;

constexpr char kStringCode[] = "Ljava/lang/String;";
// Both in the order of the variant's alternatives.
constexpr const char* kArgumentCodes[] = {"Z", "I", "F", kStringCode};
constexpr const char* kResultCodes[] = {"V", "Z", "I", "F", kStringCode, "Ljava/lang/Object;"};

/// The class, the result, and what describing an exception takes.
constexpr size_t kOwnLocalReferences = 8;

std::string signatureOf(Arguments arguments, const Result& result) {
    std::string signature = "(";
    for (const Argument& argument : arguments) signature += kArgumentCodes[argument.value.index()];
    return signature + ')' + kResultCodes[result.index()];
}

jvalue toJavaValue(JNIEnv* env, const Argument& argument) {
    jvalue value = {};
    if (const auto* flag = std::get_if<bool>(&argument.value)) value.z = *flag;
    if (const auto* integer = std::get_if<int>(&argument.value)) value.i = *integer;
    if (const auto* real = std::get_if<float>(&argument.value)) value.f = *real;
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) value.l = toJavaString(env, *text);
    return value;
}

/// A method that has been found, with its arguments. Each call operator stores the result unless the method throws.
struct Call {
    JNIEnv* env = nullptr;
    jclass type = nullptr;
    jobject instance = nullptr;
    jmethodID method = nullptr;
    const jvalue* values = nullptr;

    template <class Value>
    Value run(Value (JNIEnv::*onClass)(jclass, jmethodID, const jvalue*),
              Value (JNIEnv::*onInstance)(jobject, jmethodID, const jvalue*)) const {
        return instance ? (env->*onInstance)(instance, method, values) : (env->*onClass)(type, method, values);
    }

    void operator()(std::monostate&) const { run(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA); }

    void operator()(bool& result) const {
        const jboolean value = run(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA);
        if (!env->ExceptionCheck()) result = value;
    }

    void operator()(int& result) const {
        const jint value = run(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA);
        if (!env->ExceptionCheck()) result = value;
    }

    void operator()(float& result) const {
        const jfloat value = run(&JNIEnv::CallStaticFloatMethodA, &JNIEnv::CallFloatMethodA);
        if (!env->ExceptionCheck()) result = value;
    }

    void operator()(std::string& result) const {
        jobject value = run(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA);
        if (!env->ExceptionCheck()) result = toUtf8(env, static_cast<jstring>(value));
    }

    void operator()(JavaObject& result) const {
        jobject value = run(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA);
        if (!env->ExceptionCheck()) result = JavaObject(env->NewGlobalRef(value));
    }
};

/// True when there was one.
bool logException(JNIEnv* env, const char* method) {
    jthrowable exception = env->ExceptionOccurred();
    if (!clearException(env)) return false;
    jmethodID describe = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const auto text = static_cast<jstring>(env->CallObjectMethod(exception, describe));
    log("the Java method %s threw %s", method, clearException(env) ? "an exception" : toUtf8(env, text).c_str());
    return true;
}

bool invokeInFrame(JNIEnv* env, const char* classPath, jobject instance, const char* name, Arguments arguments,
                   Result& result) {
    jclass type = instance ? env->GetObjectClass(instance) : findClass(env, classPath);
    if (!type) return false;
    const std::string signature = signatureOf(arguments, result);
    jmethodID method = instance ? env->GetMethodID(type, name, signature.c_str())
                                : env->GetStaticMethodID(type, name, signature.c_str());
    if (clearException(env) || !method) return false;

    std::vector<jvalue> values;
    for (const Argument& argument : arguments) values.push_back(toJavaValue(env, argument));
    std::visit(Call{env, type, instance, method, values.data()}, result);
    return !logException(env, name);
}

void deleteGlobalReference(void* reference) {
    if (JNIEnv* env = currentEnv()) env->DeleteGlobalRef(static_cast<jobject>(reference));
}

}  // namespace

JavaObject::JavaObject(void* globalReference) {
    if (globalReference) reference_.reset(globalReference, deleteGlobalReference);
}

bool detail::invoke(const char* classPath, void* instance, const char* method, Arguments arguments, Result& result) {
    JNIEnv* env = classPath || instance ? currentEnv() : nullptr;
    if (!env) return false;
    // A native thread never returns to Java, so nothing else would free its local references.
    if (env->PushLocalFrame(static_cast<jint>(arguments.size() + kOwnLocalReferences)) != JNI_OK) {
        clearException(env);
        return false;
    }
    const bool succeeded = invokeInFrame(env, classPath, static_cast<jobject>(instance), method, arguments, result);
    env->PopLocalFrame(nullptr);
    return succeeded;
}

std::string packageName() {
    return callStaticOr(std::string(), kHostClass, "getPackageName");
}

}  // namespace engine::jni
