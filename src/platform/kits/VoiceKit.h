#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Recorder.h"
#include "engine/core/Clock.h"
#include "engine/core/Trackable.h"

namespace kits {

enum VoiceStatus : int {
    kVoiceOk = 0,
    kVoiceNotLoggedIn = 1,
    kVoiceNoInput = 2,
    kVoiceBusy = 3,
    kVoiceNotSaved = 4,
    kVoiceNotFound = 5,
    kVoiceNotPlayable = 6
};

struct VoiceMessage {
    int64_t id = 0;
    /// What a game passes on, so that the message can be fetched.
    std::string address = {};
    /// The file on this device, once there is one.
    std::string path = {};
    int durationMs = 0;
};

/// Hears of everything from inside `VoiceKit::mainLoop`.
class VoiceListener : public virtual engine::Trackable {
public:
    virtual void onLogin(VoiceStatus status, const std::string& user) = 0;
    virtual void onLogout(VoiceStatus status) = 0;
    virtual void onStartTalk(VoiceStatus status) = 0;
    /// Setting `cancel` throws the recording away.
    virtual void onStopTalk(VoiceStatus status, bool& cancel) = 0;
    /// A message that could not be saved has no address.
    virtual void onSendMessage(VoiceStatus status, const VoiceMessage& message) = 0;
    virtual void onDownloadMediaInMessage(VoiceStatus status, const VoiceMessage& message) = 0;
    virtual void onPlayStart(VoiceStatus status) = 0;
    virtual void onPlayStop() = 0;
};

/// Voice messages without a service behind them. A recording is saved in the folder "voice/" of the writable root and
/// gets an address, "local:...", that only this device can fetch; http and https addresses are downloaded there.
/// GL thread only.
class VoiceKit : public engine::Trackable {
public:
    ~VoiceKit() override { stopPlaying(); }

    /// A service would check both; here they are only noted.
    void init(std::string appKey, std::string packageName);
    void setListener(VoiceListener* listener) { listener_ = listener; }

    /// Anybody with a name is let in.
    void login(const std::string& user);
    void logout();
    bool isOnline() const { return !user_.empty(); }

    /// Records until `stopTalk`, or until that much time has passed.
    void startTalk(std::chrono::milliseconds longest);
    void stopTalk();

    void downloadMediaInMessage(VoiceMessage message);
    /// Replaces the message that is playing. It sounds at the volume of the sound effects.
    void playMessage(const VoiceMessage& message);

    /// Once a frame: ends what is over and delivers the callbacks.
    void mainLoop();

private:
    void tell(std::function<void(VoiceListener&)> callback);
    void send(const std::vector<int16_t>& samples);
    void finishDownload(VoiceMessage message, bool succeeded);
    void stopPlaying();

    std::string appKey_;
    std::string packageName_;
    std::string user_;
    engine::WeakPtr<VoiceListener> listener_;
    std::deque<std::function<void()>> pending_;

    std::unique_ptr<engine::Recorder> recorder_;
    engine::Clock::Duration talkDeadline_{};
    size_t mostSamples_ = 0;
    int64_t lastMessageId_ = 0;

    std::string playingPath_;
    unsigned playingEffect_ = 0;
};

}  // namespace kits
