#include "app/LaunchDelegate.h"

#include "app/bindings/Groups.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/script/LuaEngine.h"

using engine::AudioEngine;
using engine::Director;

namespace {

constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;
constexpr double kFrameInterval = 1.0 / 30;
constexpr char kPlatformScript[] = "platform.lua";

}  // namespace

LaunchDelegate::~LaunchDelegate() {
    purgeSingletonObject();
}

bool LaunchDelegate::onLaunch() {
    setUpDisplay();
    bindings::openAllGroups(engine::LuaEngine::shared());
    runPlatformScript();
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
    AudioEngine::shared().end();
    engine::LuaEngine::close();
}

void LaunchDelegate::setUpDisplay() {
    engine::GLView& view = engine::GLView::shared();
    Director::shared().setGLView(&view);
    const engine::Size frame = view.getFrameSize();
    engine::log("------>width = %f", frame.width);
    engine::log("------>height = %f", frame.height);
    if (frame.height != kDesignHeight) {
        const bool isNarrow = frame.width / frame.height < kDesignWidth / kDesignHeight;
        view.setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                     isNarrow ? engine::kResolutionFixedWidth : engine::kResolutionFixedHeight);
    }
    Director::shared().setAnimationInterval(kFrameInterval);
}

void LaunchDelegate::runPlatformScript() {
    const engine::Bytes source = engine::FileUtils::shared().read(kPlatformScript).value_or(engine::Bytes());
    engine::LuaEngine::shared().executeBuffer(source, kPlatformScript);
}
