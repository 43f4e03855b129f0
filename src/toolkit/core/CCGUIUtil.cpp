#include "toolkit/core/CCGUIUtil.h"

#include <cstdarg>
#include <typeinfo>

#include "engine/action/InstantActions.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileUtils.h"
#include "platform/AndroidUtil.h"
#include "toolkit/core/LuaAction.h"

using namespace engine;

namespace CCGUI {

CallFunc* CCGUIUtil::actionFunc(ScriptHandler handler, CCValue* value) {
    const auto record = std::make_shared<LuaAction>(LuaAction{std::move(handler), value});
    return CallFunc::create([record](Node* node) { LuaAction::runLuaAction(node, *record); });
}

int64_t CCGUIUtil::getTimeTick(bool microseconds) {
    // The steady clock, so that setting the device's time does not stall or rush whatever is paced by this.
    static const Clock::Duration base = Clock::now() - Clock::wallTime() % std::chrono::seconds(1);
    const int64_t elapsed = (Clock::now() - base).count();
    return microseconds ? elapsed : elapsed / 1000;
}

void CCGUIUtil::print(const std::string& text, uint32_t /*color*/) {
    logLine(text);
}

std::string CCGUIUtil::getFileString(const char* path) {
    return std::string(asText(FileUtils::shared().read(textOrEmpty(path)).value_or(Bytes())));
}

std::string CCGUIUtil::getDeviceUUID() {
    std::string id = AndroidUtil::getAndroidUUID();
    log("======CCGUIUTIL->getDeviceUUID() = %s", id.c_str());
    return id;
}

Color4B CCGUIUtil::int2color4(uint32_t number) {
    const auto byte = [number](int shift) { return static_cast<uint8_t>(number >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

uint32_t CCGUIUtil::color4toint(Color4B color) {
    return uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
}

std::string CCGUIUtil::className(const Trackable* object) {
    return object ? typeid(*object).name() : "";
}

int CCGUIUtil::getNodePri(Node* node) {
    return TouchDispatcher::shared().priorityOf(dynamic_cast<TargetedTouchDelegate*>(node)).value_or(0);
}

void CCGUIUtil::setNodePri(Node* node, int priority, bool swallows) {
    auto* delegate = dynamic_cast<TargetedTouchDelegate*>(node);
    TouchDispatcher& dispatcher = TouchDispatcher::shared();
    if (dispatcher.priorityOf(delegate)) dispatcher.addTargetedDelegate(delegate, priority, swallows);
}

void CCGUIUtil::lc(const ScriptHandler& handler, const char* letters, ...) {
    std::vector<ScriptHandler::Argument> arguments;
    va_list given;
    va_start(given, letters);
    for (const char letter : textOrEmpty(letters)) {
        switch (letter) {
            case 'i': arguments.emplace_back(static_cast<double>(va_arg(given, int))); break;
            case 's': arguments.emplace_back(va_arg(given, const char*)); break;
            case 'd': arguments.emplace_back(static_cast<double>(static_cast<float>(va_arg(given, double)))); break;
            default: log("invalid option(%c)", letter);
        }
    }
    va_end(given);
    handler.apply(arguments);
}

}  // namespace CCGUI
