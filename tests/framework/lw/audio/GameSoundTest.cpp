#include "engine/audio/AudioEngine.h"
#include "framework/lw/base/util/LWTickMrg.h"
#include "support/Sounds.h"
#include "support/ToolkitTest.h"

namespace {

class GameSoundTest : public test::ToolkitTest {
protected:
    GameSoundTest()
        : ToolkitTest({{"town.wav", test::steadyWav(8000, 200)}, {"cave.wav", test::steadyWav(-8000, 200)}}) {
        run("audio = LWAudioEngine:shareAudioEngine()");
    }
    static void ticks(int count) {
        for (int i = 0; i < count; ++i) LWTickMrg::getInstancePtr()->tick(33);
    }

    engine::AudioEngine& mixer = engine::AudioEngine::shared();
};

TEST_F(GameSoundTest, MusicWaitsForAVolumeAndFadesFromPieceToPiece) {
    run("audio:playMusic('town.wav', true)");
    ticks(100);
    EXPECT_FALSE(mixer.isMusicPlaying());
    run("audio:setBgMusicVolume(50)");
    ticks(50);
    EXPECT_NEAR(test::mixerLevel(), 4000, 100);

    run("audio:playMusic('cave.wav', true)");
    ticks(10);
    EXPECT_NEAR(test::mixerLevel(), 1600, 100);
    ticks(40);
    EXPECT_NEAR(test::mixerLevel(), -4000, 100);

    run("audio:playMusic('town.wav', true) audio:setBgMusicVolume(0)");
    ticks(100);
    EXPECT_FALSE(mixer.isMusicPlaying());
}

TEST_F(GameSoundTest, AVolumeOfZeroStopsEffectsAndRefusesNewOnes) {
    run("audio:setSoundVolume(100) id = audio:playSound('town.wav', true)");
    const auto id = static_cast<unsigned>(number("id"));
    EXPECT_TRUE(mixer.isEffectPlaying(id));
    run("audio:setSoundVolume(0)");
    EXPECT_FALSE(mixer.isEffectPlaying(id));
    EXPECT_EQ(number("audio:playSound('town.wav')"), 0);
}

}  // namespace
