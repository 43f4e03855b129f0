/*
 * Plays music and sounds through the engine's mixer, with volumes from 0 to 100, and fades from
 * one track to the next. `playMusic` notes the wanted track and starts the fade; `tick` then
 * lowers the volume to 0, changes the track and raises the volume to the set level. `requested_`
 * is the track wanted and `playing_` the one last given to the mixer, and a difference between
 * them causes the change.
 */
#include "framework/lw/audio/LWAudioEngine.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "framework/lw/base/util/LWTickMrg.h"

namespace {

// Both steps are per tick, whatever time has passed: a full fade takes about 34 ticks down and 50
// up.
constexpr float kFadeOutStep = 0.03f;
constexpr float kFadeInStep = 0.02f;

engine::AudioEngine& mixer() {
    return engine::AudioEngine::shared();
}

float toGain(int volume) {
    return static_cast<float>(std::clamp(volume, 0, 100)) / 100;
}

}  // namespace

LWAudioEngine::LWAudioEngine() {
    LWTickMrg::getInstancePtr()->registerTick(this);
}

void LWAudioEngine::preLoadBgMusic(const std::string& name) {
    mixer().preloadMusic(name);
}

void LWAudioEngine::playMusic(const std::string& name, bool /*loop*/) {
    if (name == requested_ && mixer().isMusicPlaying()) return;
    // Noted even while muted, so that `setBgMusicVolume` can start the track once the volume
    // rises.
    requested_ = name;
    if (musicVolume_ <= 0) return;
    // Starts from the mixer's present volume, so a request in the middle of a fade causes no jump.
    fadeVolume_ = mixer().getMusicVolume();
    fade_ = Fade::kOut;
}

void LWAudioEngine::pauseMusic() {
    mixer().pauseMusic();
}

void LWAudioEngine::resumeMusic() {
    mixer().resumeMusic();
}

void LWAudioEngine::stopMusic(bool release) {
    mixer().stopMusic(release);
    // Forgotten so that `fadeIn` starts even the same track again. `requested_` stays, for when
    // the volume is raised.
    playing_.clear();
}

void LWAudioEngine::setBgMusicVolume(int volume) {
    musicVolume_ = volume;
    mixer().setMusicVolume(toGain(volume));
    if (volume <= 0) {
        if (mixer().isMusicPlaying()) stopMusic(true);
    } else if (!mixer().isMusicPlaying() && !requested_.empty()) {
        playMusic(requested_);
    }
}

void LWAudioEngine::preLoadSound(const std::string& name) {
    mixer().preloadEffect(name);
}

unsigned LWAudioEngine::playSound(const std::string& name, bool loop) {
    // While muted, the result is 0 and the mixer is not asked.
    return soundVolume_ > 0 ? mixer().playEffect(name, loop) : 0;
}

void LWAudioEngine::pauseSound(unsigned id) {
    mixer().pauseEffect(id);
}

void LWAudioEngine::stopSound(unsigned id) {
    mixer().stopEffect(id);
}

void LWAudioEngine::stopAllSound() {
    mixer().stopAllEffects();
}

void LWAudioEngine::setSoundVolume(int volume) {
    soundVolume_ = volume;
    mixer().setEffectsVolume(toGain(volume));
    // Unlike the music, stopped sounds are not started again here when the volume rises.
    if (volume <= 0) stopAllSound();
}

void LWAudioEngine::end() {
    mixer().end();
    playing_.clear();
    // Otherwise the next tick would go on fading after the mixer has ended.
    fade_ = Fade::kIdle;
}

void LWAudioEngine::tick(int /*milliseconds*/) {
    if (fade_ == Fade::kOut) {
        fadeOut();
    } else if (fade_ == Fade::kIn) {
        fadeIn();
    }
}

void LWAudioEngine::fadeOut() {
    if (fadeVolume_ > 0) {
        mixer().setMusicVolume(fadeVolume_ = std::max(fadeVolume_ - kFadeOutStep, 0.0f));
    } else {
        fade_ = Fade::kIn;
    }
}

void LWAudioEngine::fadeIn() {
    // Runs in the first tick after the fade-out. If the wanted track is already the current one,
    // it plays on and just gets louder.
    if (playing_ != requested_) {
        mixer().stopMusic(true);
        playing_ = requested_;
        mixer().playMusic(playing_, true);
    }
    // Read anew in each tick, so the fade follows a volume that is changed meanwhile.
    const float target = toGain(musicVolume_);
    if (fadeVolume_ < target) {
        mixer().setMusicVolume(fadeVolume_ = std::min(fadeVolume_ + kFadeInStep, target));
    } else {
        fade_ = Fade::kIdle;
    }
}
