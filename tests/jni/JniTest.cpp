#include "engine/jni/Jni.h"

#include <functional>
#include <sstream>
#include <thread>

#include "engine/jni/JavaVm.h"
#include "jni/JavaTest.h"
#include "platform/AndroidUtil.h"
#include "platform/DeviceTool.h"
#include "platform/ThirdTool.h"
#include "support/LogCapture.h"

namespace engine::jni {
namespace {

using namespace std::string_literals;
using Jni = test::JavaTest;

constexpr char kProbe[] = "fixtures/Probe";

TEST_F(Jni, PassesAndReturnsEveryKindOfValue) {
    EXPECT_TRUE(callStatic(kProbe, "record", true, -7, 1.5f, "text"));
    EXPECT_EQ(callStaticOr(""s, kProbe, "recorded"), "true -7 1.5 text");
    EXPECT_FALSE(callStaticOr(true, kProbe, "not", true));
    EXPECT_EQ(callStaticOr(0.0f, kProbe, "half", 5.0f), 2.5f);
    EXPECT_EQ(callStaticOr("fallback"s, kProbe, "nothing"), "");
    EXPECT_EQ(callStaticOr("fallback"s, kProbe, "echo", static_cast<const char*>(nullptr)), "");

    const JavaObject probe = callStaticOr(JavaObject(), kProbe, "create");
    EXPECT_TRUE(probe.call("add", 40) && probe.call("add", 2));
    EXPECT_EQ(probe.callOr(0, "total"), 42);
}

TEST_F(Jni, TextIsStandardUtf8BothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"é中", "e9 4e2d"}, {"😀!", "d83d de00 21"}, {"a\0b"s, "61 0 62"}};
    for (const auto& [text, units] : cases) {
        EXPECT_EQ(callStaticOr("?"s, kProbe, "unitsOf", text), units);
        EXPECT_EQ(callStaticOr("?"s, kProbe, "echo", text), text);
    }
    EXPECT_EQ(callStaticOr(""s, kProbe, "unitsOf", "\xFF!"), "fffd 21");
    EXPECT_EQ(callStaticOr(""s, kProbe, "loneSurrogate"), "a\uFFFD");
}

TEST_F(Jni, WhatIsMissingOrThrowsGivesTheFallback) {
    test::LogCapture log;
    EXPECT_EQ(callStaticOr(7, "fixtures/Missing", "total"), 7);
    EXPECT_EQ(callStaticOr(7, kProbe, "missing"), 7);
    EXPECT_EQ(callStaticOr(7, kProbe, "half", 1), 7);
    EXPECT_FALSE(callStaticOr(JavaObject(), kProbe, "create").call("missing"));
    EXPECT_FALSE(JavaObject().call("add", 1));
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(callStaticOr(7, kProbe, "fail"), 7);
    EXPECT_EQ(log.count("fail threw java.lang.IllegalStateException: on purpose"), 1u);

    setJavaVM(nullptr);
    EXPECT_EQ(callStaticOr(1.0f, kProbe, "half", 5.0f), 1.0f);
}

TEST_F(Jni, ANativeThreadLeavesNeitherReferencesNorItselfBehind) {
    const int threads = callStaticOr(0, kProbe, "threadCount");
    std::thread([threads] {
        // Together these are more than the VM's whole heap.
        const std::string large(1 << 20, 'x');
        for (int round = 0; round < 40; ++round) ASSERT_TRUE(callStatic(kProbe, "record", true, 0, 0.0f, large));
        EXPECT_EQ(callStaticOr(0, kProbe, "threadCount"), threads + 1);
    }).join();
    EXPECT_EQ(callStaticOr(0, kProbe, "threadCount"), threads);
}

TEST_F(Jni, DeviceCallsTakeTheirDefaultsWithoutTheShellsClass) {
    const auto shown = [](auto value) {
        std::ostringstream text;
        text << std::boolalpha << value;
        return text.str();
    };
    const auto nothing = [](auto call) { return [call] { return call(), ""s; }; };
    const auto trace = [](const char* function) { return "---- > AndroidUtil::"s + function + "()"; };
    const std::tuple<const char*, std::function<std::string()>, std::string, std::vector<std::string>> cases[] = {
        {"getGamePath", AndroidUtil::getSdkDirectoryJNI, "", {trace("getSdkDirectoryJNI"), "cc print string = "}},
        {"getDeviceUUID", AndroidUtil::getUUID, "", {trace("getUUID_")}},
        {"getPhoneModel", DeviceTool::deviceType, "", {trace("getPhoneModel")}},
        {"getSdkVersion", DeviceTool::deviceVersion, "", {trace("getSdkVersion")}},
        {"isSdEnough", [&] { return shown(DeviceTool::isNeedSpaceOK(1 << 30)); }, "true", {trace("isSdEnough")}},
        {"isHadSdk", [&] { return shown(DeviceTool::hasSDCard()); }, "true", {trace("isHadSDk")}},
        {"getAvailableStorage", [&] { return shown(DeviceTool::getFreeSpace()); }, "0", {trace("getAvailableStorage")}},
        {"getToatleStorage", [&] { return shown(DeviceTool::getTotalSpace()); }, "0", {trace("getToatleStorage")}},
        {"downloadApp", nothing([] { ThirdTool::downloadApp("http://127.0.0.1:1/update.apk"); }), "", {}},
        {"installApp", nothing([] { ThirdTool::installAndroidApk("update.apk"); }), "", {}},
        {"setDownloadProgress", nothing([] { ThirdTool::setDownloadProgress(42); }), "", {trace("setProgress")}},
        {"delectAllFile", nothing(AndroidUtil::delectSDSource), "", {}},
        {"deletUserData", nothing(ThirdTool::clearAppData), "", {trace("clearAppData")}},
        {"exitGame", nothing(AndroidUtil::exitGame), "", {}},
    };
    for (const auto& [method, call, result, lines] : cases) {
        test::LogCapture log;
        EXPECT_EQ(call(), result) << method;
        EXPECT_EQ(log.lines(), lines) << method;
    }
}

}  // namespace
}  // namespace engine::jni
