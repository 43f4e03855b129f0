/*
 * Records 16-bit mono sound through SDL's own queue, which fills in the background and is emptied
 * on demand. A live recorder holds one open device and one use of SDL's audio subsystem, and its
 * destructor gives back both.
 */
#include "engine/audio/Recorder.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<Recorder> Recorder::open() {
    SDL_AudioSpec wanted = {};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const SDL_AudioDeviceID device = hasDriver ? SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0) : 0;
    if (!device) {
        log("no sound input: %s", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused, so nothing would be queued without this.
    SDL_PauseAudioDevice(device, SDL_FALSE);
    return std::unique_ptr<Recorder>(new Recorder(device));
}

Recorder::~Recorder() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<int16_t> Recorder::takeSamples() {
    std::vector<int16_t> samples(SDL_GetQueuedAudioSize(device_) / sizeof(int16_t));
    const auto wantedBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    // Cuts the vector to what was really delivered; sound arriving after the size was read waits
    // for the next call.
    samples.resize(SDL_DequeueAudio(device_, samples.data(), wantedBytes) / sizeof(int16_t));
    return samples;
}

}  // namespace engine
