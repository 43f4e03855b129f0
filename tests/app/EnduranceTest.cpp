/*
 * Runs the packaged sample client against a sample server in the same process, first under a long
 * stream of random input and then through many restarts. The fixture starts the server, tells the
 * client its port through the environment and launches the package. Its destructor then fails the
 * test if a script error was logged.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "app/ClientEntries.h"
#include "app/LWGameClient.h"
#include "engine/core/Clock.h"
#include "sample/server/GameServer.h"
#include "support/Client.h"

namespace {

using engine::TouchPhase;

class Endurance : public test::ClientTest {
protected:
    Endurance() {
        // Must be set before the launch. The port is known by now, as members are constructed
        // before this body runs.
        setenv(sample::GameServer::kPortVariable, std::to_string(server_.port()).c_str(), 1);
        launchPackage(LW_BINARY_DIR "/sample.apk");
        frames();
    }
    ~Endurance() override {
        // The sample has an error handler of its own.
        EXPECT_FALSE(logged.contains("script error"));
        unsetenv(sample::GameServer::kPortVariable);
    }

private:
    const sample::GameServer server_{LW_SAMPLE_SCRAMBLE_KEY};
};

/// Up to three fingers that tap, drag and let go anywhere, and a keyboard.
class Monkey {
public:
    void act() {
        if (below(20) == 0) return type();
        // Seven times in eight it is finger 0; otherwise finger 1 or 2, evenly.
        const int id = below(8) == 0 ? 1 + below(2) : 0;
        Finger& finger = fingers_[id];
        TouchPhase phase = TouchPhase::kBegan;
        if (!finger.isDown) {
            finger.at = engine::Point(static_cast<float>(below(test::kScreenWidth)),
                                      static_cast<float>(below(test::kScreenHeight)));
        } else if (id == 0 && below(2) == 0) {
            // Only finger 0 drags, by up to 80 either way on each axis. The point is not clamped,
            // so it can leave the screen.
            phase = TouchPhase::kMoved;
            finger.at =
                finger.at + engine::Point(static_cast<float>(below(161) - 80), static_cast<float>(below(161) - 80));
        } else {
            phase = below(20) == 0 ? TouchPhase::kCancelled : TouchPhase::kEnded;
        }
        // Keeps each finger's phases in a valid order: a finger that is up can only begin, and one
        // that is down can only move or lift.
        finger.isDown = phase == TouchPhase::kBegan || phase == TouchPhase::kMoved;
        client::touch(phase, id, finger.at.x, finger.at.y);
    }

private:
    struct Finger {
        engine::Point at;
        bool isDown = false;
    };

    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

    void type() {
        // The last entry is the first byte of a three-byte UTF-8 character, without the rest.
        constexpr const char* kKeys[] = {"a", "汉", "\n", "%s\"\\", "\xE6"};
        if (below(3) == 0) return client::deleteBackward();
        client::insertText(kKeys[below(std::size(kKeys))]);
    }

    // The fixed seed gives the same events on each run, so a failure can be repeated.
    std::mt19937 random_{20261226};
    Finger fingers_[3];
};

#ifdef __arm__
constexpr int kShare = 20;  // an emulator would take minutes over the whole
#else
constexpr int kShare = 1;
#endif

TEST_F(Endurance, RandomTouchesAndKeysBreakNothing) {
    // Random taps may reach the exit, which would end the run early.
    run("client.exitGame = function() end");
    Monkey monkey;
    for (int event = 1; event <= 100'000 / kShare; ++event) {
        monkey.act();
        if (event % 100 != 0) continue;
        engine::Clock::advanceSeconds(0.3);  // long enough for a hold
        frames();
    }
    EXPECT_FALSE(engine::Director::shared().hasEnded());
    for (const char* sign : {"Welcome", "The bar is at", "was tapped", "start 2"}) {
        // The shorter run has too few events to be sure of reaching every screen, so there the
        // signs are not required.
        EXPECT_TRUE(kShare > 1 || logged.contains(sign)) << sign;
    }
}

TEST_F(Endurance, RestartsLeaveNoObjectsBehind) {
    const auto objectsAfterRestarts = [&](int restarts) {
        for (int i = 0; i < restarts; ++i) {
            run("require('script.World').enter('Ming') require('script.Bag').open()");
            frames();
            run("require('script.Gallery').open()");
            gameClient().restart();
        }
        run("collectgarbage()");
        frames(2);
        return engine::Object::liveCount();
    };
    // The first ten restarts let whatever is created once and kept settle; the count after that
    // must not grow.
    const size_t settled = objectsAfterRestarts(10);
    EXPECT_LE(objectsAfterRestarts(190 / kShare), settled);
}

}  // namespace
