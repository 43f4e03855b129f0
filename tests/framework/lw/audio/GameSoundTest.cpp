/*
 * Tests background music and sound effects by measuring what the mixer puts out. Fades advance
 * with the tick manager, so a test decides how far a change of music has come by the ticks it
 * spends.
 */
#include "engine/audio/AudioEngine.h"
#include "framework/lw/base/util/LWTickMrg.h"
#include "support/Sounds.h"
#include "support/ToolkitTest.h"

namespace {

class GameSoundTest : public test::ToolkitTest {
protected:
    // The two pieces are constant levels of opposite sign, so the sign of the output tells which
    // one plays and its size tells the volume.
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
    // Half of 8000. The piece asked for earlier was remembered until a volume was set.
    EXPECT_NEAR(test::mixerLevel(), 4000, 100);

    run("audio:playMusic('cave.wav', true)");
    ticks(10);
    // Ten ticks into the change the old piece is still heard, at 40 percent of its 4000.
    EXPECT_NEAR(test::mixerLevel(), 1600, 100);
    ticks(40);
    EXPECT_NEAR(test::mixerLevel(), -4000, 100);

    // The volume stops the cave at once; the fade still brings the town in, silent.
    run("audio:playMusic('town.wav', true) audio:setBgMusicVolume(0)");
    EXPECT_FALSE(mixer.isMusicPlaying());
    ticks(100);
    EXPECT_EQ(test::mixerLevel(), 0);
}

TEST_F(GameSoundTest, StoppingStopsOnlyThePieceAndAPausedOneOutlastsVolumeZero) {
    run("audio:setBgMusicVolume(50) audio:playMusic('town.wav', true)");
    ticks(50);
    run("audio:playMusic('cave.wav', true)");
    ticks(5);
    // Comes in the middle of the fade and stops the town; the cave that was waiting still comes
    // in.
    run("audio:stopMusic()");
    EXPECT_FALSE(mixer.isMusicPlaying());
    ticks(60);
    EXPECT_NEAR(test::mixerLevel(), -4000, 100);

    // Volume zero stops music that is playing but leaves a paused piece resumable, so the next
    // volume is heard without a tick.
    run("audio:pauseMusic() audio:setBgMusicVolume(0) audio:resumeMusic()");
    EXPECT_TRUE(mixer.isMusicPlaying());
    run("audio:setBgMusicVolume(50)");
    EXPECT_NEAR(test::mixerLevel(), -4000, 100);
}

TEST_F(GameSoundTest, AVolumeOfZeroStopsEffectsAndRefusesNewOnes) {
    run("audio:setSoundVolume(100) id = audio:playSound('town.wav', true)");
    const auto id = static_cast<unsigned>(number("id"));
    EXPECT_TRUE(mixer.isEffectPlaying(id));
    run("audio:setSoundVolume(0)");
    EXPECT_FALSE(mixer.isEffectPlaying(id));
    // Zero is the id returned for an effect that was refused.
    EXPECT_EQ(number("audio:playSound('town.wav')"), 0);
}

}  // namespace
