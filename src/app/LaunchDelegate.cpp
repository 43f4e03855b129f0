/*
 * Brings the client up at launch, pauses and resumes it with the app, and takes it down in the
 * destructor. onLaunch opens the base package and runs two scripts before it creates the client,
 * starts the workers and gives the director its first scene. The destructor goes the other way: it
 * stops the client, ends the workers, frees the client, and only then releases the managers and
 * the Lua state. Both directions depend on the order of their steps.
 */
#include "app/LaunchDelegate.h"

#include <curl/curl.h>

#include "app/LWGameApp.h"
#include "app/launch/Installation.h"
#include "app/scene/GUIManager.h"
#include "app/script/ScriptManager.h"
#include "app/worker/HelperThread.h"
#include "app/worker/MainThread.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/io/UserDefaults.h"
#include "engine/scene/Director.h"
#include "engine/script/LuaEngine.h"
#include "framework/lw/FenneX/NativeWrappers/LWImagePicker.h"
#include "framework/lw/audio/LWAudioEngine.h"
#include "framework/lw/base/net/LWNetCheck.h"
#include "framework/lw/base/package/LWPathUtil.h"
#include "framework/lw/base/package/PackageRegistry.h"
#include "framework/lw/base/util/CDateTime.h"
#include "platform/AndroidUtil.h"
#include "platform/ShareManager.h"
#include "platform/VoiceManager.h"

using engine::AudioEngine;
using engine::Director;

namespace {

constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;
constexpr double kFrameInterval = 1.0 / 30;
constexpr char kPlatformScript[] = "platform.lua";
constexpr char kTestScript[] = "Test.lua";
constexpr int kPathFindingChannels = 3;

void setUpDisplay() {
    engine::GLView& view = engine::GLView::shared();
    Director::shared().setGLView(&view);

    const engine::Size frame = view.getFrameSize();
    engine::log("------>width = %f", frame.width);
    engine::log("------>height = %f", frame.height);
    // A frame 640 high keeps the view's resolution as it is. Otherwise the ratio decides against
    // the design's 1.5: 1920 x 1080 gives 1.78 and takes the fixed height, 1024 x 768 gives 1.33
    // and takes the fixed width.
    if (frame.height != kDesignHeight) {
        const bool isNarrow = frame.width / frame.height < kDesignWidth / kDesignHeight;
        view.setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                     isNarrow ? engine::kResolutionFixedWidth : engine::kResolutionFixedHeight);
    }
    Director::shared().setAnimationInterval(kFrameInterval);
}

void runLaunchScript(const std::string& source, const char* name) {
    engine::LuaEngine::shared().executeBuffer(engine::asBytes(source), name);
}

void runPlatformScript() {
    runLaunchScript(LWPathUtil::getFileText(LWPathUtil::getAbsolutelyPath(kPlatformScript)), kPlatformScript);
}

/// The writable copy is the one that runs, so that a tester can change it on the device.
void runTestScript() {
    // A copy that was already extracted is left alone, so an edit on the device outlasts the next
    // launch.
    extractFile(kTestScript);
    runLaunchScript(LWPathUtil::loadFileText(LWPathUtil::getAbsolutelyWritePath(kTestScript)), kTestScript);
}

void settleDeviceId() {
    // An id stored under "uuid" wins over the one that AndroidUtil works out.
    const std::string stored = engine::UserDefaults::shared().getString("uuid");
    AndroidUtil::setAndroidUUID(stored.empty() ? AndroidUtil::getUUID() : stored);
}

void startWorkers() {
    HelperThread::sharedManager()->openChannel(TCT_DOWNLOAD, "dzpk");
    HelperThread::sharedManager()->openChannelGroup(TCT_PATHFINDING, "pathfinding", kPathFindingChannels);
    MainThread::sharedManager()->start();
}

/// Gives the workers a moment for the commands that they have been given, but no more.
void endWorkers() {
    // The destructor gets here twice, directly and through purgeSingletonObject, so both releases
    // must cope with an instance that is already gone.
    HelperThread::releaseInstance();
    ThreadFactory::releaseInstance();
}

}  // namespace

LaunchDelegate::LaunchDelegate() {
    // libcurl wants its global set-up done before other threads use it, so it happens here, ahead
    // of startWorkers. The matching clean-up is the destructor's last step, after the workers have
    // ended.
    curl_global_init(CURL_GLOBAL_ALL);
}

LaunchDelegate::~LaunchDelegate() {
    if (client_) client_->stop();  // still running when the game ended before its scene had entered
    endWorkers();                  // before the client takes with it what they use
    // The client goes while the managers and the Lua state still exist; the next call releases
    // them.
    client_.reset();
    purgeSingletonObject();
    curl_global_cleanup();
}

bool LaunchDelegate::onLaunch() {
    zpk_init();
    VoiceManager::getManager()->initVoice();
    setUpDisplay();
    ScriptManager::sharedManager()->preInit();
    // The base package is not open yet, so this script cannot rely on anything inside it.
    runPlatformScript();
    settleDeviceId();
    openBasePackage();
    runTestScript();
    // A repeated launch would keep the client it already has.
    if (!client_) client_ = std::make_unique<LWGameClient>();
    startWorkers();
    Director::shared().runWithScene(LWGameApp::create(*client_));
    return true;
}

void LaunchDelegate::onEnterBackground() {
    Director::shared().stopAnimation();
    AudioEngine::shared().pauseMusic();
    AudioEngine::shared().pauseAllEffects();
}

void LaunchDelegate::onEnterForeground() {
    Director::shared().startAnimation();
    AudioEngine::shared().resumeMusic();
    AudioEngine::shared().resumeAllEffects();
}

void LaunchDelegate::purgeSingletonObject() {
    // The interface goes before the script manager and the Lua state, because widgets can hold
    // script handlers that refer to that state.
    GUIManager::releaseInstance();
    endWorkers();
    MainThread::releaseInstance();
    AudioEngine::shared().end();
    LWAudioEngine::releaseInstance();
    VoiceManager::purgeSharedManager();
    ShareManager::purgeSharedManager();
    LWImagePicker::purgeImagePicker();
    ScriptManager::releaseInstance();
    engine::LuaEngine::close();
    // From here on it is mostly process-wide values that are reset. An Android process can outlive
    // its activity, and a later launch in it must not inherit them.
    LWNetCheck::updateDelayFlag(false);
    LWNetCheck::updateDelayValue(0);
    CDateTime::forgetTick();
    zpk_reset();
    LWPathUtil::reset();
}
