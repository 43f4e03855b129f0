#pragma once

#include <string>

#include "engine/script/ScriptHandler.h"

/// The scripts' way to the shell's platform SDK: login, payment and account data. Without the shell's class, a request
/// does nothing. Answers reach the one handler, on the GL thread, with their event number first.
class LWPlatform : public virtual engine::Trackable {
public:
    enum Event : int {
        kLogin = 1,
        kCharge = 2,
        kCenter = 3,
        kShare = 4,
        kError = 5,
        kExit = 6,
        kLogout = 7,
        kLoginVerify = 8,
        kInit = 9,
        kSound = 16,
        kSecondPlatform = 17
    };

    static LWPlatform* sharedPlatform();

    void initSDK(engine::ScriptHandler handler);
    /// The SDK asks the player itself; the two texts go nowhere.
    void login(const char* account = nullptr, const char* password = nullptr);
    void charge(const char* a, const char* b, int amount, const char* c, const char* d, const char* e, const char* f);
    void logout();
    void loginVerify(const char* text);
    /// True when the shell cannot say.
    bool isTouristsLogin() const;

    void showFloatButton(bool visible);
    void showCenter();
    void showPlatformView(int view);

    void submitData(const char* a, const char* b, const char* c, const char* d);
    void submitGameData(const char* text);
    void loginServer(int server);
    void updateLevel(int level);
    void updateNickName(const char* name);
    void createPlayerSubmit(const char* text);

    /// Both are always empty.
    const char* getAppId() const { return ""; }
    const char* getAppKey() const { return ""; }
    /// These are only kept for the scripts.
    const std::string& getOpenId() const { return openId_; }
    const std::string& getLoginKey() const { return loginKey_; }
    void setOpenId(const std::string& id) { openId_ = id; }
    void setLoginKey(const std::string& key) { loginKey_ = key; }

    // The SDK's answers, from any thread. Those from other threads are delivered in a later frame, in order.
    static void raise(Event event);
    static void raise(Event event, std::string text);
    static void onLogin(std::string account, std::string token, int code);
    static void onCenterMessageHandler(const std::string& text) { raise(kCenter, text); }
    static void onShareMessageHandler(const std::string& text) { raise(kShare, text); }
    static void onErrorMessageHandler(const std::string& text) { raise(kError, text); }
    static void onExitMessageHandler(const std::string& text) { raise(kExit, text); }
    static void setSound(int level);

private:
    template <class... Values>
    static void deliver(Values... values);

    engine::ScriptHandler handler_;
    std::string openId_;
    std::string loginKey_;
};
