#pragma once

#include <string>

#include "app/ClientEntries.h"

namespace shell {

/// The way to the client's entries, through Java or straight. app/ClientEntries.h describes each.
struct Client {
    bool (*open)(const std::string& packagePath, const std::string& writableRoot) = nullptr;
    void (*useFixedStep)() = nullptr;
    void (*init)(int width, int height) = nullptr;
    client::FrameResult (*frame)() = nullptr;
    float (*frameInterval)() = nullptr;
    void (*touch)(engine::TouchPhase phase, int id, float x, float y) = nullptr;
    bool (*wantsKeyboard)() = nullptr;
    void (*insertText)(const std::string& text) = nullptr;
    void (*deleteBackward)() = nullptr;
    void (*enterBackground)() = nullptr;
    void (*enterForeground)() = nullptr;
    void (*shutDown)() = nullptr;
};

}  // namespace shell
