#pragma once

#include <memory>
#include <string>

#include "engine/core/Trackable.h"

namespace engine {

/// One piece of background music and several sound effects at a time (WAV, MP3, Ogg), read through `FileUtils`.
/// The sound device is opened by the first sound; without one, everything is silent. A file that is missing or damaged
/// is logged and plays nothing. Volumes run from 0 to 1. GL thread only.
class AudioEngine : public virtual Trackable {
public:
    static AudioEngine& shared();

    AudioEngine();
    ~AudioEngine() override;

    bool preloadMusic(const std::string& path);
    /// Replaces the music that is playing.
    bool playMusic(const std::string& path, bool loop = false);
    /// With `release`, the piece's memory is freed too.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    /// False while it is paused.
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    bool preloadEffect(const std::string& path);
    /// Also stops it wherever it plays.
    void unloadEffect(const std::string& path);
    /// The id of this playing, or 0 when nothing plays. With every channel busy, the oldest effect that does not loop
    /// gives way. An id whose effect has ended is ignored by all that take one.
    unsigned playEffect(const std::string& path, bool loop = false);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    /// False while it is paused.
    bool isEffectPlaying(unsigned id) const;
    void pauseAllEffects();
    /// Undoes `pauseAllEffects`; what `pauseEffect` has paused stays paused.
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    /// Stops and frees everything, closes the device and restores the volumes. The next sound opens it again.
    void end();

private:
    struct Device;

    bool openDevice();
    void applyVolumes() const;
    int channelOf(unsigned id) const;

    std::unique_ptr<Device> device_;
    bool hasNoDevice_ = false;
    unsigned lastEffectId_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
