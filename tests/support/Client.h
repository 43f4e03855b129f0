#pragma once

#include <string>

#include "support/AppPackage.h"
#include "support/LogCapture.h"
#include "support/LuaFixture.h"
#include "support/Stage.h"
#include "support/WaitFor.h"

class LWGameClient;

namespace test {

/// What a client is launched on.
struct Game {
    /// The files of "lw_base.zpk". "base/Init.lua" and "base/ThreadInit.lua" do nothing unless they are given.
    Files base = {};
    /// The rest of the application package, such as "platform.lua" and "settings.conf". An "lw_base.zpk" among them
    /// stands in for `base`.
    Files assets = {};
    int baseVersion = 0;
};

/// Writes the game's application package into the folder, and returns its path.
std::string writeApplicationPackage(const TempDir& folder, const Game& game);

/// The whole client in this process, driven through the entries that a shell uses, on a frozen clock. It can be
/// launched again and again on one writable root, which holds the font "Resources/WRYH.ttf".
///
/// Any Lua error in the main state fails the test. Scripts find `client` once the launch is over, `note(...)`, and an
/// `EventSystem.close` and a `GameApp.onDisconnect` that do nothing.
class Client : public Screen, public LuaFixture {
public:
    Client();
    ~Client();

    /// Both shut down the client before, and return before the first frame.
    void launch(const Game& game = {});
    void launchPackage(const std::string& applicationPackage);
    void shutDown();

    static LWGameClient& gameClient();
    const TempDir& writable() const { return writable_; }
    /// What scripts have passed to `note` since the last call, joined by spaces.
    std::string notes();

    /// Runs frames until other threads have made the Lua expression true.
    [[nodiscard]] bool framesUntil(std::string_view expression);
    /// Runs frames until that many values have been noted, and gives `notes`.
    std::string awaitNotes(int count);

    LogCapture logged;

private:
    TempDir packages_;
    TempDir writable_;
    bool isLaunched_ = false;
};

class ClientTest : public testing::Test, protected Client {};

}  // namespace test
