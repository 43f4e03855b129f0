#include "jni/JavaTest.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/jni/JavaVm.h"

namespace test {
namespace {

jint failOnVmOutput(FILE*, const char* pattern, va_list arguments) {
    const std::string text = engine::formatList(pattern, arguments);
    ADD_FAILURE() << "the Java VM says: " << text;
    return static_cast<jint>(text.size());
}

JavaVM* startJavaVm() {
    void* library = dlopen(LW_JRE "/lib/server/libjvm.so", RTLD_NOW);
    if (!library) return nullptr;
    const auto option = [](const char* text, void* extra = nullptr) {
        return JavaVMOption{const_cast<char*>(text), extra};
    };
    JavaVMOption options[] = {
        option("-Djava.class.path=" LW_BINARY_DIR "/jni_fixtures.jar"),
        option("-Xcheck:jni"),
        option("-Xmx32m"),
        option("-XX:+UseSerialGC"),
        option("-XX:-UsePerfData"),
        option("vfprintf", reinterpret_cast<void*>(failOnVmOutput)),
    };
    JavaVMInitArgs arguments = {JNI_VERSION_1_4, static_cast<jint>(std::size(options)), options, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
    return create(&vm, &env, &arguments) == JNI_OK ? vm : nullptr;
}

}  // namespace

void JavaTest::SetUp() {
    static JavaVM* const vm = startJavaVm();
    ASSERT_TRUE(vm) << "cannot start the Java VM in " LW_JRE;
    // Left running, the VM's periodic checks would look at its own library while the process takes that apart.
    [[maybe_unused]] static const int stopsAtExit = std::atexit([] { vm->DestroyJavaVM(); });
    engine::jni::setJavaVM(vm);
}

void JavaTest::TearDown() {
    if (JNIEnv* env = engine::jni::currentEnv()) {
        EXPECT_FALSE(engine::jni::clearException(env));
    }
    engine::jni::setJavaVM(nullptr);
}

}  // namespace test
