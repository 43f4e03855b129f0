/*
 * Plays one music track and up to 32 effects at a time through SDL_mixer. The device is opened by
 * the first preload or play, and what depends on it lives in Device, so the other methods do
 * nothing while it is closed. Sounds are loaded once and kept under their full path. An effect is
 * known to callers by an id, which is looked up among the channels on each use, since a channel
 * may since have passed to another effect.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 23 milliseconds of sound at this sample rate.
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kEveryChannel = -1;
// Must differ from -1, which the mixer would take as every channel.
constexpr int kNoChannel = -2;
constexpr int kLoopForever = -1;

struct MixerDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

/// Decodes a file that is in `bytes` afterwards. Null, with a log line, when that fails.
template <class Sound>
std::unique_ptr<Sound, MixerDeleter> loadSound(const std::string& path, Bytes& bytes,
                                               Sound* (*decode)(SDL_RWops*, int closeSource)) {
    // A failed read leaves no bytes, for which SDL gives no source, hence the separate wording in
    // the log.
    bytes = FileUtils::shared().read(path).value_or(Bytes());
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), truncate(static_cast<double>(bytes.size())));
    // The 1 hands the source to the decoder, which closes it.
    std::unique_ptr<Sound, MixerDeleter> sound(source ? decode(source, 1) : nullptr);
    if (!sound) log("cannot load the sound %s: %s", path.c_str(), source ? Mix_GetError() : "missing or empty");
    return sound;
}

// Written so that NaN also ends up as 0.
float clampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

// Maps 0 to 1 onto the mixer's range of 0 to 128, so 0.5 becomes 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

/// What exists only while the device is open.
struct AudioEngine::Device {
    // Members are destroyed in reverse order, so the stream goes before the bytes it reads from.
    // Keep the file declared first.
    struct Music {
        Bytes file;  // decoded while it plays
        std::unique_ptr<Mix_Music, MixerDeleter> stream;
    };
    struct Channel {
        // Stays after the effect has ended, so a match alone does not mean that it still plays.
        unsigned id = 0;
        bool loops = false;
        // Set when this effect was paused by its id, so that resuming all effects leaves it
        // paused.
        bool pausedAlone = false;
    };

    // The sounds must be freed while the mixer is still open, so the maps are emptied by hand;
    // left to themselves, they would be destroyed only after this body.
    ~Device() {
        music.clear();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Takes an idle channel if there is one, otherwise the one whose effect started first, which
    // has the lowest id. Looping effects are never displaced, so with all channels looping there
    // is none. A paused effect still counts as playing.
    int chooseChannel() const {
        int oldest = kNoChannel;
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (!Mix_Playing(channel)) return channel;
            if (channels[channel].loops) continue;
            if (oldest == kNoChannel || channels[channel].id < channels[oldest].id) oldest = channel;
        }
        return oldest;
    }

    // Both by full path.
    std::map<std::string, Music> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, MixerDeleter>> effects;
    std::string currentMusic;
    std::array<Channel, kChannelCount> channels;
};

AudioEngine& AudioEngine::shared() {
    return immortal<AudioEngine>();
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

// A failure is remembered, so later sounds neither try again nor fill the log, until end() clears
// it.
bool AudioEngine::openDevice() {
    if (device_ || hasNoDevice_) return device_ != nullptr;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) != 0) {
        log("no sound device: %s", SDL_GetError());
        // Balances only the initialization that succeeded.
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        hasNoDevice_ = true;
        return false;
    }
    device_ = std::make_unique<Device>();
    Mix_AllocateChannels(kChannelCount);
    // Volumes may have been set while the device was closed.
    applyVolumes();
    return true;
}

// The next preload or play opens the device again, at full volume.
void AudioEngine::end() {
    device_.reset();
    hasNoDevice_ = false;
    musicVolume_ = effectsVolume_ = 1;
}

void AudioEngine::applyVolumes() const {
    if (!device_) return;
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    Mix_Volume(kEveryChannel, mixerVolume(effectsVolume_));
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    applyVolumes();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    applyVolumes();
}

// The bytes go into the entry along with the stream, which needs them for as long as it exists.
bool AudioEngine::preloadMusic(const std::string& path) {
    if (!openDevice()) return false;
    const std::string key = FileUtils::shared().fullPath(path);
    if (device_->music.contains(key)) return true;
    Device::Music music;
    music.stream = loadSound(path, music.file, Mix_LoadMUS_RW);
    return music.stream && device_->music.emplace(key, std::move(music)).second;
}

bool AudioEngine::playMusic(const std::string& path, bool loop) {
    const std::string key = FileUtils::shared().fullPath(path);
    // Another track is released to free its memory, while the same one is kept and starts over
    // without loading.
    stopMusic(device_ && device_->currentMusic != key);
    if (!preloadMusic(path)) return false;
    device_->currentMusic = key;
    if (Mix_PlayMusic(device_->music[key].stream.get(), loop ? kLoopForever : 1) == 0) return true;
    log("cannot play %s: %s", path.c_str(), Mix_GetError());
    return false;
}

// Releasing also forgets the current track, so its next play loads it again.
void AudioEngine::stopMusic(bool release) {
    if (!device_) return;
    Mix_HaltMusic();
    if (release) device_->music.erase(std::exchange(device_->currentMusic, {}));
}

void AudioEngine::pauseMusic() {
    if (device_) Mix_PauseMusic();
}

void AudioEngine::resumeMusic() {
    if (device_) Mix_ResumeMusic();
}

bool AudioEngine::isMusicPlaying() const {
    // The mixer reports paused music as playing too.
    return device_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool AudioEngine::preloadEffect(const std::string& path) {
    if (!openDevice()) return false;
    const std::string key = FileUtils::shared().fullPath(path);
    if (device_->effects.contains(key)) return true;
    Bytes file;
    auto chunk = loadSound(path, file, Mix_LoadWAV_RW);
    return chunk && device_->effects.emplace(key, std::move(chunk)).second;
}

// Freeing a chunk makes the mixer halt the channels that play it.
void AudioEngine::unloadEffect(const std::string& path) {
    if (device_) device_->effects.erase(FileUtils::shared().fullPath(path));
}

// Returns 0 when nothing was started.
unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    if (!preloadEffect(path)) return 0;
    const int channel = device_->chooseChannel();
    Mix_Chunk* chunk = device_->effects[FileUtils::shared().fullPath(path)].get();
    // Effects count repeats, so 0 plays once, whereas music counts plays and gets 1.
    if (channel == kNoChannel || Mix_PlayChannel(channel, chunk, loop ? kLoopForever : 0) < 0) return 0;
    // Replacing the whole entry clears pausedAlone and makes the id of a displaced effect unknown.
    device_->channels[channel] = {.id = ++lastEffectId_, .loops = loop};
    return lastEffectId_;
}

// Also asks the mixer, because an ended effect leaves its id behind. While the device is closed
// the loop does not run.
int AudioEngine::channelOf(unsigned id) const {
    for (int channel = 0; device_ && channel < kChannelCount; ++channel) {
        if (device_->channels[channel].id == id && Mix_Playing(channel)) return channel;
    }
    return kNoChannel;
}

void AudioEngine::pauseEffect(unsigned id) {
    const int channel = channelOf(id);
    if (channel == kNoChannel) return;
    device_->channels[channel].pausedAlone = true;
    Mix_Pause(channel);
}

void AudioEngine::resumeEffect(unsigned id) {
    const int channel = channelOf(id);
    if (channel == kNoChannel) return;
    device_->channels[channel].pausedAlone = false;
    Mix_Resume(channel);
}

void AudioEngine::stopEffect(unsigned id) {
    if (const int channel = channelOf(id); channel != kNoChannel) Mix_HaltChannel(channel);
}

bool AudioEngine::isEffectPlaying(unsigned id) const {
    const int channel = channelOf(id);
    return channel != kNoChannel && !Mix_Paused(channel);
}

// Leaves pausedAlone as it is, which is how resumeAllEffects tells the two kinds of pause apart.
void AudioEngine::pauseAllEffects() {
    if (device_) Mix_Pause(kEveryChannel);
}

// If effect 5 was paused by id and then all were paused, this resumes the others, and 5 waits for
// resumeEffect.
void AudioEngine::resumeAllEffects() {
    for (int channel = 0; device_ && channel < kChannelCount; ++channel) {
        if (!device_->channels[channel].pausedAlone) Mix_Resume(channel);
    }
}

void AudioEngine::stopAllEffects() {
    if (device_) Mix_HaltChannel(kEveryChannel);
}

}  // namespace engine
