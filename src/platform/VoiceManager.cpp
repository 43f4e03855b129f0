#include "platform/VoiceManager.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/jni/Jni.h"

using engine::log;
using kits::VoiceMessage;
using kits::VoiceStatus;

namespace {

constexpr int kDefaultTalkMilliseconds = 60000;
constexpr int kNotSent = 255;

std::unique_ptr<VoiceManager>& voiceManager() {
    return engine::immortal<std::unique_ptr<VoiceManager>>();
}

}  // namespace

VoiceManager* VoiceManager::getManager() {
    if (!voiceManager()) voiceManager() = std::make_unique<VoiceManager>();
    return voiceManager().get();
}

void VoiceManager::purgeSharedManager() {
    voiceManager().reset();
}

void VoiceManager::initVoice() {
    kit_.init(engine::Settings::load().get("voice_app_key"), engine::jni::packageName());
    log("====> init voice");
}

void VoiceManager::clearData() {
    handler_ = nullptr;
    downloaded_.clear();
}

void VoiceManager::login(const std::string& user) {
    initVoice();
    if (isOnLine()) {
        log("====>VoiceManager::login, is onLine");
        logout();
    }
    log("====>VoiceManager::login : userName : %s", user.c_str());
    kit_.login(user);
}

void VoiceManager::startTalk(int maxMilliseconds, int /*mode*/) {
    kit_.startTalk(std::chrono::milliseconds(maxMilliseconds > 0 ? maxMilliseconds : kDefaultTalkMilliseconds));
}

void VoiceManager::setCancelSendingMsgOrNot(bool cancel) {
    log("====>setCancelSendingMsgOrNot : isCancel : %d", cancel);
    cancelsSending_ = cancel;
}

void VoiceManager::playVoice(const std::string& address) {
    log("====>VoiceManager::playVoice , voiceUrl : %s", address.c_str());
    for (const VoiceMessage& message : downloaded_) {
        log("====> list : url : %s", message.address.c_str());
        if (message.address != address) continue;
        log("====> find url : %s", address.c_str());
        return kit_.playMessage(message);
    }
    kit_.downloadMediaInMessage({.address = address});
}

void VoiceManager::removeVoiceMsg(const std::string& address) {
    log("====>remove voice message , url : %s", address.c_str());
    const auto found = std::ranges::find(downloaded_, address, &VoiceMessage::address);
    if (found == downloaded_.end()) return;
    downloaded_.erase(found);
    log("====>remove success , url : %s", address.c_str());
}

void VoiceManager::onLogin(VoiceStatus status, const std::string& user) {
    log("====> onLogin > code : %d , name : %s", status, user.c_str());
    handler_(kLoggedIn, status);
}

void VoiceManager::onLogout(VoiceStatus status) {
    log("====> onLogout > code : %d", status);
}

void VoiceManager::onStartTalk(VoiceStatus status) {
    log("====> onStartTalk > code : %d", status);
}

void VoiceManager::onStopTalk(VoiceStatus status, bool& cancel) {
    log("====> onStopTalk > code : %d", status);
    if (status != kits::kVoiceOk) {
        handler_(kTalkFailed, status);
        return;
    }
    cancel = cancelsSending_;
    log("====>m_cancelSendMsg : %d", cancel);
}

void VoiceManager::onSendMessage(VoiceStatus status, const VoiceMessage& message) {
    log("====> onSendMessage > code : %d , id : %lld , url : %s , time : %d", status,
        static_cast<long long>(message.id), message.address.c_str(), message.durationMs);
    if (message.address.empty()) {
        handler_(kSent, kNotSent);
    } else {
        handler_(kSent, 0, message.address, message.durationMs);
    }
}

void VoiceManager::onDownloadMediaInMessage(VoiceStatus status, const VoiceMessage& message) {
    log("====> onDownloadMediaInMessage > code : %d , url : %s", status, message.address.c_str());
    if (status == kits::kVoiceOk) kit_.playMessage(downloaded_.emplace_back(message));
    handler_(kFetched, status, downloaded_.size());
}

void VoiceManager::onPlayStart(VoiceStatus status) {
    log("====> onPlayStart > code : %d", status);
}

void VoiceManager::onPlayStop() {
    log("====> onPlayStop");
    handler_(kPlayEnded);
}
