#pragma once

#include <string>

#include "framework/lw/base/util/ITicker.h"
#include "framework/lw/base/util/Singleton.h"

/// The game's sound: the player's volumes, from 0 to 100 and silent at first, and a fade whenever the music changes.
/// GL thread only.
class LWAudioEngine : public ITicker, public Singleton<LWAudioEngine> {
public:
    static LWAudioEngine* shareAudioEngine() { return getInstancePtr(); }
    LWAudioEngine();

    void preLoadBgMusic(const std::string& name);
    /// Fades the playing music out and this piece in; at volume 0 it waits for the volume. Music always loops.
    void playMusic(const std::string& name, bool loop = true);
    void pauseMusic();
    void resumeMusic();
    /// Stops the piece that plays; a fade under way goes on, and starts the piece asked for last.
    void stopMusic(bool release = true);
    /// At 0 or below, stops the music that plays; a paused piece stays, and plays on when resumed.
    void setBgMusicVolume(int volume);

    void preLoadSound(const std::string& name);
    /// The id of this playing; 0 when nothing plays.
    unsigned playSound(const std::string& name, bool loop = false);
    void pauseSound(unsigned id);
    void stopSound(unsigned id);
    void stopAllSound();
    void setSoundVolume(int volume);

    /// Closes the sound device.
    void end();

    /// One step of the fade, however long the frame was.
    void tick(int milliseconds) override;

private:
    enum class Fade { kIdle, kOut, kIn };

    void fadeOut();
    void fadeIn();

    int musicVolume_ = 0;
    int soundVolume_ = 0;
    std::string playing_;
    std::string requested_;
    Fade fade_ = Fade::kIdle;
    float fadeVolume_ = 0;
};
