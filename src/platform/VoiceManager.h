#pragma once

#include <string>
#include <vector>

#include "engine/script/ScriptHandler.h"
#include "platform/kits/VoiceKit.h"

/// Records and plays voice messages for the scripts, and keeps those it has fetched. Once it listens, its handler hears
/// of everything from `mainLoop`, with the event number first. GL thread only.
class VoiceManager : public kits::VoiceListener {
public:
    static VoiceManager* getManager();
    static void purgeSharedManager();

    void initVoice();
    void mainLoop() { kit_.mainLoop(); }
    void addListener() { kit_.setListener(this); }
    void removeListener() { kit_.setListener(nullptr); }

    void initHandler(engine::ScriptHandler handler) { handler_ = std::move(handler); }
    /// Forgets the handler and the fetched messages.
    void clearData();

    void login(const std::string& user);
    void logout() { kit_.logout(); }
    bool isOnLine() const { return kit_.isOnline(); }

    /// 0 milliseconds is a minute. The voice is not disguised, whatever the mode.
    void startTalk(int maxMilliseconds, int mode = 0);
    /// Ends the recording.
    void stopVoice() { kit_.stopTalk(); }
    /// Whether a recording that ends is thrown away.
    void setCancelSendingMsgOrNot(bool cancel);

    /// Fetches the message first, unless it has been fetched before.
    void playVoice(const std::string& address);
    void removeVoiceMsg(const std::string& address);

private:
    enum Event : int { kSent = 1, kLoggedIn = 2, kTalkFailed = 3, kPlayEnded = 4, kFetched = 5 };

    void onLogin(kits::VoiceStatus status, const std::string& user) override;
    void onLogout(kits::VoiceStatus status) override;
    void onStartTalk(kits::VoiceStatus status) override;
    void onStopTalk(kits::VoiceStatus status, bool& cancel) override;
    void onSendMessage(kits::VoiceStatus status, const kits::VoiceMessage& message) override;
    void onDownloadMediaInMessage(kits::VoiceStatus status, const kits::VoiceMessage& message) override;
    void onPlayStart(kits::VoiceStatus status) override;
    void onPlayStop() override;

    kits::VoiceKit kit_;
    std::vector<kits::VoiceMessage> downloaded_;
    engine::ScriptHandler handler_;
    bool cancelsSending_ = false;
};
