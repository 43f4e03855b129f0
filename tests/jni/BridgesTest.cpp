#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Scheduler.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "jni/JavaTest.h"
#include "platform/AndroidUtil.h"
#include "platform/LWPlatform.h"
#include "platform/ShareManager.h"
#include "platform/SignalSystem.h"
#include "support/AppPackage.h"
#include "support/LogCapture.h"
#include "support/LuaFixture.h"

extern "C" {
void Java_com_tovak_common_jni_PlatformJni_nativeOnInit(JNIEnv*, jclass);
void Java_com_tovak_common_jni_PlatformJni_nativeOpenPelmoGame(JNIEnv*, jclass, jstring, jstring, jint);
void Java_com_tovak_common_jni_PlatformJni_nativePostLoginVerify(JNIEnv*, jclass, jstring);
void Java_com_tovak_common_jni_PlatformJni_nativeChargeGame(JNIEnv*, jclass, jstring);
void Java_com_tovak_common_jni_PlatformJni_nativeDoLogout(JNIEnv*, jclass);
void Java_com_tovak_common_jni_PlatformJni_nativeSetSecondPlatform(JNIEnv*, jclass, jstring);
void Java_com_tovak_common_jni_PlatformJni_nativeGetGameParam(JNIEnv*, jclass);
void Java_com_tovak_common_jni_PlatformJni_nativeExitTovak(JNIEnv*, jclass);
void Java_com_tovak_client_Sharing_nativeOnResult(JNIEnv*, jclass, jint, jint);
}

namespace {

using namespace engine;
using testing::HasSubstr;

class Bridges : public test::JavaTest, protected test::LuaFixture {
protected:
    Bridges() {
        run("heard = {} function hear(...) heard[#heard + 1] = table.concat({...}, ',') end platform = "
            "LWPlatform:sharedPlatform()");
    }
    ~Bridges() override {
        ShareManager::purgeSharedManager();
        Scheduler::shared().clear();
    }

    std::string heard() { return text("table.concat(heard, ' ')"); }

    void makeEveryRequest() {
        run(R"(platform:initSDK(hear) platform:login("name", "s3cret") platform:loginVerify("s3cret") platform:logout()
               platform:charge("a", "b", 6, "c", "d", "e", nil) platform:showCenter() platform:showFloatButton(true)
               platform:submitData("a", "b", "c", "d") platform:loginServer(3) platform:updateLevel(12)
               platform:updateNickName("勇者😀") platform:createPlayerSubmit("x")
               local notify = NotifySystem:sharedSystem()
               notify:localNotify(1, 2, "k", "t", "x") notify:localNotifyShed(3, 4, "k", "t", "y") notify:localNotifyRemove("k")
               LWImagePicker:sharedImagePicker():pickImage(true, 8, 8, function(path) hear("picked", path) end)
               ThirdTool:downloadApp("http://127.0.0.1:1/update.apk") ThirdTool:installAndroidApk("update.apk")
               ThirdTool:setDownloadProgress(42) ThirdTool:clearAppData())");
        AndroidUtil::delectSDSource();
        AndroidUtil::exitGame();
        LWPlatform::sharedPlatform()->submitGameData("x");
        LWPlatform::sharedPlatform()->showPlatformView(5);
        EXPECT_TRUE(LWPlatform::sharedPlatform()->isTouristsLogin());
        SignalSystem::postException("it broke");
        ShareManager::getManager()->initConfig();
        run("local share = ShareManager:getManager() share:initHandler(hear) share:setShareContent('') "
            "share:showShareView()");
    }

    static void callEveryAnswer() {
        JNIEnv* env = jni::currentEnv();
        jstring secret = jni::toJavaString(env, "s3cret");
        jstring name = jni::toJavaString(env, "勇者😀");
        Java_com_tovak_common_jni_PlatformJni_nativeOnInit(env, nullptr);
        Java_com_tovak_common_jni_PlatformJni_nativeOpenPelmoGame(env, nullptr, name, secret, 4);
        Java_com_tovak_common_jni_PlatformJni_nativePostLoginVerify(env, nullptr, secret);
        Java_com_tovak_common_jni_PlatformJni_nativeChargeGame(env, nullptr, nullptr);
        Java_com_tovak_common_jni_PlatformJni_nativeGetGameParam(env, nullptr);
        Java_com_tovak_common_jni_PlatformJni_nativeSetSecondPlatform(env, nullptr, name);
        Java_com_tovak_client_Sharing_nativeOnResult(env, nullptr, 1, 22);
        Java_com_tovak_common_jni_PlatformJni_nativeDoLogout(env, nullptr);
        env->DeleteLocalRef(secret);
        env->DeleteLocalRef(name);
    }

    test::AppPackage package{{{"settings.conf", "share_6_app_key = s3cret\nshare_link_url = https://example.org"}}};
    test::LogCapture log;
};

TEST_F(Bridges, EveryRequestReachesTheShellsClassAndNoSecretReachesALog) {
    ASSERT_TRUE(jni::callStatic("fixtures/ShellClasses", "add", LW_BINARY_DIR "/shell_classes.jar"));
    jni::setJavaVM(jni::javaVM());
    makeEveryRequest();
    const std::string shellLog = jni::callStaticOr(std::string(), "fixtures/ShellClasses", "remove");

    for (const char* line : {"initPlatform",
                             "loginPlatform",
                             "loginVerify",
                             "logoutPlatform",
                             "chargePlatform 6",
                             "showCeneter",
                             "showFloatButton true",
                             "submitData",
                             "loginServer 3",
                             "updateLevel 12",
                             "updateNickName 勇者😀",
                             "createPlayerSubmit",
                             "submitGameData",
                             "showPlatformView 5",
                             "localNotify 1 2 k t x",
                             "localNotifyShed 3 4 k t y",
                             "localNotifyRemove k",
                             "pickImage from the camera",
                             "exceptionMsg it broke",
                             "sharing is opened",
                             "the app_key of platform 6",
                             "cannot share {title=标题, type=2, url=https://example.org}",
                             "downloadApp http://127.0.0.1:1/update.apk",
                             "installApp update.apk",
                             "setDownloadProgress 42",
                             "deletUserData",
                             "delectAllFile",
                             "exitGame"}) {
        EXPECT_THAT(shellLog, HasSubstr(line));
    }
    EXPECT_FALSE(log.contains("s3cret") || shellLog.find("s3cret") != std::string::npos);
}

TEST_F(Bridges, WithoutTheClassesNothingHappensExceptThatPickingAndSharingFail) {
    makeEveryRequest();
    EXPECT_EQ(heard(), "");
    Scheduler::shared().update(0);
    EXPECT_EQ(heard(), "picked, 0,0");
}

TEST_F(Bridges, AnswersComeAtOnceOnTheGlThreadAndInOrderFromAnyOther) {
    const std::string answers = "9 1,勇者😀,s3cret,4 8,s3cret 2, 17,勇者😀 1,22 7";
    callEveryAnswer();
    run("platform:initSDK(function() hear('replaced') end) platform:initSDK(hear)");
    run("ShareManager:getManager():initHandler(hear) ShareManager:getManager():showShareView()");
    Scheduler::shared().update(0);

    run("heard = {}");
    callEveryAnswer();
    EXPECT_EQ(heard(), answers);

    run("heard = {}");
    std::thread(callEveryAnswer).join();
    EXPECT_EQ(heard(), "");
    Scheduler::shared().update(0);
    EXPECT_EQ(heard(), answers);
    EXPECT_FALSE(log.contains("s3cret"));
}

TEST_F(Bridges, TheShellCanEndTheGameFromAnyThread) {
    std::thread([] { Java_com_tovak_common_jni_PlatformJni_nativeExitTovak(jni::currentEnv(), nullptr); }).join();
    EXPECT_FALSE(Director::shared().mainLoop());
    EXPECT_TRUE(Director::shared().hasEnded());
    Director::shared().reset();
}

}  // namespace
