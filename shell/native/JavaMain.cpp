// The Java shell's native half. It knows the client only through Java, as an Android activity would.

#include "Shell.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/Jni.h"

namespace {

using client::FrameResult;
using engine::jni::callStatic;
using engine::jni::callStaticOr;
using engine::jni::kHostClass;

// JNI writes class names with slashes instead of dots.
constexpr char kEntries[] = "com/tovak/client/NativeClient";

// The lambdas capture nothing, as only such lambdas convert to the plain function pointers of
// Client. Opening and frames go through the host class, the rest straight to the native entries.
// The default for a frame is kEnded, which makes FrameLoop stop. Enums cross as integers, so
// FrameResult and TouchPhase must keep the values that the other side uses.
constexpr shell::Client kThroughJava = {
    .open = [](const std::string& package,
               const std::string& root) { return callStaticOr(false, kHostClass, "open", package, root); },
    .useFixedStep = [] { callStatic(kEntries, "nativeUseFixedStep"); },
    .init = [](int width, int height) { callStatic(kEntries, "nativeInit", width, height); },
    .frame = [] { return FrameResult{callStaticOr(static_cast<int>(FrameResult::kEnded), kHostClass, "frame")}; },
    .frameInterval = [] { return callStaticOr(0.0f, kEntries, "nativeFrameInterval"); },
    .touch = [](engine::TouchPhase phase, int id, float x,
                float y) { callStatic(kEntries, "nativeTouch", static_cast<int>(phase), id, x, y); },
    .wantsKeyboard = [] { return callStaticOr(false, kEntries, "nativeWantsKeyboard"); },
    .insertText = [](const std::string& text) { callStatic(kEntries, "nativeInsertText", text); },
    .deleteBackward = [] { callStatic(kEntries, "nativeDeleteBackward"); },
    .enterBackground = [] { callStatic(kEntries, "nativeEnterBackground"); },
    .enterForeground = [] { callStatic(kEntries, "nativeEnterForeground"); },
    .shutDown = [] { callStatic(kEntries, "nativeShutDown"); },
};

}  // namespace

// Java finds this function by its name, which spells out the package, the class and the method, so
// renaming one side alone breaks the link.
extern "C" JNIEXPORT jint JNICALL Java_com_tovak_client_Main_run(JNIEnv* env, jclass, jstring home,
                                                                 jobjectArray javaArguments) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    // Has to come before the shell runs: the functions in the table receive no JNIEnv, and an env
    // belongs to one thread while the VM serves the whole process.
    engine::jni::setJavaVM(vm);

    std::vector<std::string> arguments;
    for (jsize index = 0; index < env->GetArrayLength(javaArguments); ++index) {
        jobject argument = env->GetObjectArrayElement(javaArguments, index);
        arguments.push_back(engine::jni::toUtf8(env, static_cast<jstring>(argument)));
        // Local references otherwise last until this native method returns, which is after the
        // whole run. The text has been copied by then.
        env->DeleteLocalRef(argument);
    }
    return shell::run(engine::jni::toUtf8(env, home), arguments, kThroughJava);
}
