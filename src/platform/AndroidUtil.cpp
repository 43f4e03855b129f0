#include "platform/AndroidUtil.h"

#include <pthread.h>
#include <unistd.h>

#include <mutex>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/jni/Jni.h"

using engine::jni::callStatic;
using engine::jni::callStaticOr;

namespace {

constexpr char kFileUtilsClass[] = "com/tovak/common/utils/FileUtils";

struct PostedFacts {
    std::mutex mutex;
    std::string androidUuid;
    std::string androidNetType;
};

std::string readFact(std::string PostedFacts::*fact) {
    PostedFacts& facts = engine::immortal<PostedFacts>();
    const std::lock_guard lock(facts.mutex);
    return facts.*fact;
}

void storeFact(std::string PostedFacts::*fact, const std::string& value) {
    PostedFacts& facts = engine::immortal<PostedFacts>();
    const std::lock_guard lock(facts.mutex);
    facts.*fact = value;
}

void traceDeviceCall(const char* function) {
    engine::log("---- > AndroidUtil::%s()", function);
}

}  // namespace

std::string AndroidUtil::getSdkDirectoryJNI() {
    traceDeviceCall(__func__);
    std::string folder = callStaticOr(std::string(), kFileUtilsClass, "getGamePath");
    engine::log("cc print string = %s", folder.c_str());
    return folder;
}

std::string AndroidUtil::getUUID() {
    traceDeviceCall("getUUID_");
    return callStaticOr(std::string(), kFileUtilsClass, "getDeviceUUID");
}

std::string AndroidUtil::getPhoneModel() {
    traceDeviceCall(__func__);
    return callStaticOr(std::string(), kFileUtilsClass, "getPhoneModel");
}

std::string AndroidUtil::getSdkVersion() {
    traceDeviceCall(__func__);
    return callStaticOr(std::string(), kFileUtilsClass, "getSdkVersion");
}

bool AndroidUtil::isSdEnough(float megabytes) {
    traceDeviceCall(__func__);
    return callStaticOr(true, kFileUtilsClass, "isSdEnough", megabytes);
}

bool AndroidUtil::isHadSDk() {
    traceDeviceCall(__func__);
    return callStaticOr(true, kFileUtilsClass, "isHadSdk");
}

int AndroidUtil::getAvailableStorage() {
    traceDeviceCall(__func__);
    return callStaticOr(0, kFileUtilsClass, "getAvailableStorage");
}

float AndroidUtil::getToatleStorage() {
    traceDeviceCall(__func__);
    return callStaticOr(0.0f, kFileUtilsClass, "getToatleStorage");
}

void AndroidUtil::downloadApp(const char* url) {
    callStatic(kFileUtilsClass, "downloadApp", url);
}

void AndroidUtil::installApp(const char* path) {
    callStatic(kFileUtilsClass, "installApp", path);
}

void AndroidUtil::setProgress(int progress) {
    traceDeviceCall(__func__);
    callStatic(kFileUtilsClass, "setDownloadProgress", progress);
}

void AndroidUtil::delectSDSource() {
    callStatic(kFileUtilsClass, "delectAllFile");
}

void AndroidUtil::clearAppData() {
    traceDeviceCall(__func__);
    callStatic(kFileUtilsClass, "deletUserData");
}

void AndroidUtil::exitGame() {
    callStatic(kFileUtilsClass, "exitGame");
}

std::string AndroidUtil::getNetStr() {
    return readFact(&PostedFacts::androidNetType);
}

void AndroidUtil::setNetStr(const std::string& type) {
    storeFact(&PostedFacts::androidNetType, type);
}

std::string AndroidUtil::getAndroidUUID() {
    return readFact(&PostedFacts::androidUuid);
}

void AndroidUtil::setAndroidUUID(const std::string& id) {
    storeFact(&PostedFacts::androidUuid, id);
}

void AndroidUtil::printPid() {
    const auto thread = static_cast<unsigned>(pthread_self());
    engine::log("---- > pid = %u tid = %u (0x%x)\n", static_cast<unsigned>(getpid()), thread, thread);
}
