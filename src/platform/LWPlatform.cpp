#include "platform/LWPlatform.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/Jni.h"

using engine::jni::callStatic;
using engine::jni::callStaticOr;

namespace {
constexpr char kPlatformClass[] = "com/tovak/common/platform/TovakPlatform";
}

template <class... Values>
void LWPlatform::deliver(Values... values) {
    engine::Scheduler::shared().runOnOwnThread([=] { sharedPlatform()->handler_(values...); });
}

LWPlatform* LWPlatform::sharedPlatform() {
    return &engine::immortal<LWPlatform>();
}

void LWPlatform::initSDK(engine::ScriptHandler handler) {
    handler_ = std::move(handler);
    callStaticOr(0, kPlatformClass, "initPlatform");
}

void LWPlatform::login(const char*, const char*) {
    callStaticOr(0, kPlatformClass, "loginPlatform");
}

void LWPlatform::charge(const char* a, const char* b, int amount, const char* c, const char* d, const char* e,
                        const char* f) {
    callStaticOr(0, kPlatformClass, "chargePlatform", a, b, amount, c, d, e, f);
}

void LWPlatform::logout() {
    callStatic(kPlatformClass, "logoutPlatform");
}

void LWPlatform::loginVerify(const char* text) {
    callStatic(kPlatformClass, "loginVerify", text);
}

bool LWPlatform::isTouristsLogin() const {
    return callStaticOr(true, kPlatformClass, "isTouristsLogin");
}

void LWPlatform::showFloatButton(bool visible) {
    callStatic(kPlatformClass, "showFloatButton", visible);
}

void LWPlatform::showCenter() {
    callStatic(kPlatformClass, "showCeneter");
}

void LWPlatform::showPlatformView(int view) {
    callStatic(kPlatformClass, "showPlatformView", view);
}

void LWPlatform::submitData(const char* a, const char* b, const char* c, const char* d) {
    callStatic(kPlatformClass, "submitData", a, b, c, d);
}

void LWPlatform::submitGameData(const char* text) {
    callStatic(kPlatformClass, "submitGameData", text);
}

void LWPlatform::loginServer(int server) {
    callStatic(kPlatformClass, "loginServer", server);
}

void LWPlatform::updateLevel(int level) {
    callStatic(kPlatformClass, "updateLevel", level);
}

void LWPlatform::updateNickName(const char* name) {
    callStatic(kPlatformClass, "updateNickName", name);
}

void LWPlatform::createPlayerSubmit(const char* text) {
    callStatic(kPlatformClass, "createPlayerSubmit", text);
}

void LWPlatform::raise(Event event) {
    deliver(event);
}

void LWPlatform::raise(Event event, std::string text) {
    deliver(event, std::move(text));
}

void LWPlatform::onLogin(std::string account, std::string token, int code) {
    deliver(kLogin, std::move(account), std::move(token), code);
}

void LWPlatform::setSound(int level) {
    deliver(kSound, level);
}
