#pragma once

#include <functional>
#include <map>
#include <string>

namespace kits {

/// Hands content to the shell's share menu and reports what the shell answers. GL thread only, except `onResult`.
class ShareBridge {
public:
    enum State : int { kSucceeded = 1, kFailed = 2 };

    using Fields = std::map<std::string, std::string>;
    using Callback = std::function<void(int state, int platform)>;

    static void open(const std::string& appKey);
    static void setPlatformConfig(int platform, const Fields& credentials);

    /// The callback replaces one that is still waiting. Without a shell, sharing fails in the next frame.
    static void showShareMenu(const Fields& content, Callback callback);

    /// The shell's answer, from any thread.
    static void onResult(int state, int platform);
};

}  // namespace kits
