#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/script/ScriptHandler.h"

namespace engine {
class CallFunc;
class Node;
}  // namespace engine

namespace CCGUI {

class CCValue;

/// Small helpers that the toolkit and the scripts share. Those that take no node or handler work on any thread.
class CCGUIUtil {
public:
    /// The colour that warnings are printed in.
    static constexpr uint32_t kWarningColor = 0xFF0000;

    /// An action that calls the handler, once, with its node and the value.
    static engine::CallFunc* actionFunc(engine::ScriptHandler handler, CCValue* value = nullptr);

    /// Milliseconds, or microseconds, since the whole second in which this was first called.
    static int64_t getTimeTick(bool microseconds = false);

    /// The log has no colours.
    static void print(const std::string& text, uint32_t color = 0);
    /// There is no log file; both do nothing.
    static void setLogFile(const char* /*path*/) {}
    static void logToFile(const char* /*text*/) {}

    /// Empty when the file cannot be read.
    static std::string getFileString(const char* path);
    static std::string getDeviceUUID();

    /// Numbers are 0xAARRGGBB and 0xRRGGBB.
    static engine::Color4B int2color4(uint32_t number);
    static engine::Color3B int2color3(uint32_t number) { return int2color4(number).rgb(); }
    static uint32_t color4toint(engine::Color4B color);
    static uint32_t color3toint(engine::Color3B color) { return color4toint({color, 0}); }

    /// The compiler's name for the object's class; empty for null.
    static std::string className(const engine::Trackable* object);

    /// The priority under which the node takes touches; 0 when it takes none.
    static int getNodePri(engine::Node* node);
    /// Leaves a node that takes no touches alone.
    static void setNodePri(engine::Node* node, int priority, bool swallows);

    static std::map<std::string, std::string> subject() { return {}; }

    /// Calls the handler with one further argument for each letter: 'i' an int, 's' a C string, 'd' a double.
    static void lc(const engine::ScriptHandler& handler, const char* letters, ...);
};

}  // namespace CCGUI
