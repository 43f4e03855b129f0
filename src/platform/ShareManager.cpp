#include "platform/ShareManager.h"

#include <memory>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "platform/kits/ShareBridge.h"

using engine::log;
using kits::ShareBridge;

namespace {

std::unique_ptr<ShareManager>& shareManager() {
    return engine::immortal<std::unique_ptr<ShareManager>>();
}

struct PlatformCredentials {
    int platform = 0;
    /// The platform whose settings it uses.
    int source = 0;
    std::vector<const char*> keys;
};

}  // namespace

ShareManager* ShareManager::getManager() {
    if (!shareManager()) shareManager() = std::make_unique<ShareManager>();
    return shareManager().get();
}

void ShareManager::purgeSharedManager() {
    shareManager().reset();
}

void ShareManager::showShareView() {
    ShareBridge::Fields fields = {{"content", content_}, {"description", content_}, {"image", pictureUrl_},
                                  {"title", title_},     {"url", redirectUrl_},     {"type", "2"}};
    std::erase_if(fields, [](const auto& field) { return field.second.empty(); });
    log("share param ===> m_shareContent : %s , m_shareTitle : %s , m_shareImgUrl : %s , m_shareRedirectUrl : %s ",
        content_.c_str(), title_.c_str(), pictureUrl_.c_str(), redirectUrl_.c_str());
    ShareBridge::showShareMenu(fields, onShareResult);
}

void ShareManager::callLuaFunc(int result, int platform) const {
    if (!handler_) return;
    log("=====> shareResult : %d , platformIndex : %d", result, platform);
    handler_(result, platform);
}

void ShareManager::initConfig() {
    ShareBridge::open(engine::Settings::load().get("share_app_key"));
    initData();
    initPlatformConfig();
}

void ShareManager::initData() {
    const engine::Settings settings = engine::Settings::load();
    handler_ = nullptr;
    content_ = "这是分享内容";
    title_ = "标题";
    pictureUrl_ = settings.get("share_picture_url");
    redirectUrl_ = settings.get("share_link_url");
}

void ShareManager::initPlatformConfig() {
    const PlatformCredentials platforms[] = {{1, 1, {"app_key", "app_secret", "redirect_uri"}},
                                             {6, 6, {"app_id", "app_key"}},
                                             {22, 22, {"app_id"}},
                                             {23, 22, {"app_id"}},
                                             {24, 6, {"app_id"}}};
    const engine::Settings settings = engine::Settings::load();
    for (const auto& [platform, source, keys] : platforms) {
        ShareBridge::Fields credentials;
        for (const char* key : keys) credentials[key] = settings.get(engine::format("share_%d_%s", source, key));
        ShareBridge::setPlatformConfig(platform, credentials);
    }
}

void ShareManager::onShareResult(int state, int platform) {
    if (state != ShareBridge::kSucceeded && state != ShareBridge::kFailed) {
        return log("shareSdk 缺省: state = %d , platType = %d", state, platform);
    }
    engine::logLine(state == ShareBridge::kSucceeded ? "shareSdk : 分享成功" : "shareSdk : 分享失败");
    if (shareManager()) shareManager()->callLuaFunc(state == ShareBridge::kSucceeded, platform);
}
