/*
 * Plays small sounds from a test package through the shared audio engine and checks the result by
 * the level the mixer puts out. The sounds have steady levels, so a sum tells which of them are
 * heard and how loud. Other cases cover effect ids, files that cannot be played and what is logged
 * about them.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include "support/AppPackage.h"
#include "support/LogCapture.h"
#include "support/Sounds.h"
#include "support/WaitFor.h"

namespace engine {
namespace {

using test::mixerLevel;

class Audio : public testing::Test {
protected:
    // The engine is shared by the tests, so each one ends it and leaves no sound to the next.
    ~Audio() override { audio_.end(); }

    test::AppPackage app_{{{"music.wav", test::steadyWav(8000, 100)},
                           {"effect.wav", test::steadyWav(400, 100)},
                           {"quiet.mp3", test::silentMp3()},
                           {"damaged.mp3", "not a sound at all"}}};
    AudioEngine& audio_ = AudioEngine::shared();
};

TEST_F(Audio, MixesMusicAndEffectsEachAtItsVolume) {
    audio_.setMusicVolume(0.5f);
    ASSERT_TRUE(audio_.playMusic("music.wav", true));
    EXPECT_EQ(mixerLevel(), 4000);
    const unsigned effect = audio_.playEffect("effect.wav", true);
    // The new volume reaches an effect that is already playing: 8000 * 0.5 + 400 * 0.25 = 4100.
    audio_.setEffectsVolume(0.25f);
    EXPECT_EQ(mixerLevel(), 4100);

    audio_.pauseMusic();
    EXPECT_FALSE(audio_.isMusicPlaying());
    EXPECT_EQ(mixerLevel(), 100);
    audio_.resumeMusic();
    audio_.stopEffect(effect);
    // Too large a volume counts as full, so the level is the 8000 of the file.
    audio_.setMusicVolume(1e30f);
    EXPECT_EQ(mixerLevel(), 8000);
    audio_.stopMusic(true);
    EXPECT_EQ(mixerLevel(), 0);
}

TEST_F(Audio, AnEffectPausedAloneStaysPausedWhenAllResume) {
    const unsigned first = audio_.playEffect("effect.wav", true);
    const unsigned second = audio_.playEffect("effect.wav", true);
    audio_.pauseEffect(first);
    audio_.pauseAllEffects();
    EXPECT_EQ(mixerLevel(), 0);
    audio_.resumeAllEffects();
    EXPECT_FALSE(audio_.isEffectPlaying(first));
    EXPECT_TRUE(audio_.isEffectPlaying(second));
    audio_.unloadEffect("effect.wav");
    EXPECT_EQ(mixerLevel(), 0);
}

TEST_F(Audio, NeitherAStaleIdNorACrowdOfEffectsStopsALoop) {
    const unsigned ended = audio_.playEffect("effect.wav");
    ASSERT_TRUE(test::waitFor([&] { return !audio_.isEffectPlaying(ended); }));
    const unsigned loop = audio_.playEffect("effect.wav", true);
    // The loop began after the first effect ended. An old id, or 0, must not reach it even if it
    // took over the same place.
    audio_.stopEffect(ended);
    audio_.stopEffect(0);
    for (int count = 0; count < 100; ++count) EXPECT_NE(audio_.playEffect("effect.wav"), 0u);
    EXPECT_TRUE(audio_.isEffectPlaying(loop));
}

TEST_F(Audio, PlaysMp3AndNamesWhatItCannotPlay) {
    EXPECT_TRUE(audio_.playMusic("quiet.mp3", true));
    EXPECT_TRUE(audio_.isMusicPlaying());
    EXPECT_NE(audio_.playEffect("quiet.mp3"), 0u);
    for (const char* name : {"damaged.mp3", "missing.mp3"}) {
        test::LogCapture log;
        EXPECT_FALSE(audio_.playMusic(name));
        EXPECT_EQ(audio_.playEffect(name), 0u);
        // One line comes from playMusic and one from playEffect; the capture starts afresh for
        // each name.
        EXPECT_EQ(log.count(name), 2u);
    }
}

}  // namespace
}  // namespace engine
