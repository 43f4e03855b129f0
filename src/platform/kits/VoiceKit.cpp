#include "platform/kits/VoiceKit.h"

#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Wav.h"
#include "engine/io/DiskFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "platform/ThirdTool.h"

using namespace engine;

namespace kits {
namespace {

constexpr std::string_view kLocalScheme = "local:";

/// Addresses come from other players. Named by a digest, a file stays in its folder whatever they say.
std::string voiceFile(const std::string& address) {
    return FileUtils::shared().writableRoot() + "voice/" + ThirdTool::md5(address);
}

bool saveVoiceFile(const std::string& path, ByteSpan content) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return writeFileAtomically(path, content);
}

}  // namespace

void VoiceKit::init(std::string appKey, std::string packageName) {
    appKey_ = std::move(appKey);
    packageName_ = std::move(packageName);
}

void VoiceKit::login(const std::string& user) {
    user_ = user;
    tell([user](VoiceListener& listener) { listener.onLogin(user.empty() ? kVoiceNotLoggedIn : kVoiceOk, user); });
}

void VoiceKit::logout() {
    user_.clear();
    recorder_.reset();
    tell([](VoiceListener& listener) { listener.onLogout(kVoiceOk); });
}

void VoiceKit::startTalk(std::chrono::milliseconds longest) {
    VoiceStatus status = !isOnline() ? kVoiceNotLoggedIn : recorder_ ? kVoiceBusy : kVoiceOk;
    if (status == kVoiceOk && !(recorder_ = Recorder::open())) status = kVoiceNoInput;
    tell([status](VoiceListener& listener) { listener.onStartTalk(status); });
    if (status == kVoiceOk) {
        talkDeadline_ = Clock::now() + longest;
        mostSamples_ =
            static_cast<size_t>(std::min<int64_t>(longest.count() * Recorder::kSampleRate / 1000, INT32_MAX));
    } else if (status != kVoiceBusy) {
        tell([status](VoiceListener& listener) {
            bool cancel = true;
            listener.onStopTalk(status, cancel);
        });
    }
}

void VoiceKit::stopTalk() {
    if (!recorder_) return;
    std::vector<int16_t> samples = std::exchange(recorder_, nullptr)->takeSamples();
    // The input goes on while the game is in the background.
    samples.resize(std::min(samples.size(), mostSamples_));
    pending_.push_back([this, recorded = std::move(samples)] {
        bool cancel = false;
        if (listener_) listener_->onStopTalk(kVoiceOk, cancel);
        if (!cancel) send(recorded);
    });
}

void VoiceKit::downloadMediaInMessage(VoiceMessage message) {
    message.path = voiceFile(message.address);
    if (message.address.starts_with(kLocalScheme)) return finishDownload(message, isDiskFile(message.path));

    HttpClientRequest request;
    request.setRequestType(HttpClientRequest::kHttpGet);
    request.setUrl(message.address);
    HttpClient::shared().send(request, [kit = WeakPtr(this), message](const HttpResponse& response) {
        if (kit)
            kit->finishDownload(message, response.succeeded && saveVoiceFile(message.path, asBytes(response.body)));
    });
}

void VoiceKit::playMessage(const VoiceMessage& message) {
    stopPlaying();
    playingPath_ = message.path;
    playingEffect_ = AudioEngine::shared().playEffect(playingPath_);
    const VoiceStatus status = playingEffect_ ? kVoiceOk : kVoiceNotPlayable;
    tell([status](VoiceListener& listener) { listener.onPlayStart(status); });
}

void VoiceKit::mainLoop() {
    if (recorder_ && Clock::now() >= talkDeadline_) stopTalk();
    if (!playingPath_.empty() && !AudioEngine::shared().isEffectPlaying(playingEffect_)) stopPlaying();

    // What a callback sets off is delivered in the next frame.
    const WeakPtr self(this);
    for (size_t waiting = pending_.size(); self && waiting > 0 && !pending_.empty(); --waiting) {
        const std::function<void()> next = std::move(pending_.front());
        pending_.pop_front();
        next();
    }
}

void VoiceKit::tell(std::function<void(VoiceListener&)> callback) {
    pending_.push_back([this, call = std::move(callback)] {
        if (listener_) call(*listener_);
    });
}

void VoiceKit::send(const std::vector<int16_t>& samples) {
    VoiceMessage message{.id = lastMessageId_ = std::max<int64_t>(lastMessageId_ + 1, Clock::wallTime().count())};
    message.durationMs = static_cast<int>(static_cast<int64_t>(samples.size()) * 1000 / Recorder::kSampleRate);
    const std::string address = std::string(kLocalScheme) + std::to_string(message.id);
    const bool saved = !samples.empty() && saveVoiceFile(voiceFile(address), encodeWav(samples, Recorder::kSampleRate));
    if (saved) message.address = address;
    tell([saved, message](VoiceListener& listener) {
        listener.onSendMessage(saved ? kVoiceOk : kVoiceNotSaved, message);
    });
}

void VoiceKit::finishDownload(VoiceMessage message, bool succeeded) {
    tell([succeeded, fetched = std::move(message)](VoiceListener& listener) {
        listener.onDownloadMediaInMessage(succeeded ? kVoiceOk : kVoiceNotFound, fetched);
    });
}

void VoiceKit::stopPlaying() {
    if (playingPath_.empty()) return;
    AudioEngine::shared().unloadEffect(std::exchange(playingPath_, {}));
    tell([](VoiceListener& listener) { listener.onPlayStop(); });
}

}  // namespace kits
