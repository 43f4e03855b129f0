/*
 * Synthesises small WAV and MP3 files in memory, and listens to what the mixer puts out. The files
 * are built from raw header fields and repeated frames, with no encoder. The listener hooks into
 * the mixer's audio thread for a moment and hands one sample back through an atomic.
 */
#include "support/Sounds.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstring>

#include "support/WaitFor.h"

namespace test {
namespace {

// Joins the fields' bytes as they lie in memory, so each argument's type decides its width and the
// order is the host's.
template <class... Fields>
std::string packFields(Fields... fields) {
    return (std::string(reinterpret_cast<const char*>(&fields), sizeof fields) + ...);
}

// The size counts the content alone, without the eight bytes of name and size before it.
std::string riffChunk(const char* name, const std::string& content) {
    return name + packFields(static_cast<uint32_t>(content.size())) + content;
}

}  // namespace

std::string steadyWav(int16_t level, int milliseconds) {
    constexpr uint32_t kRate = 44100;
    constexpr uint16_t kPcm = 1, kChannels = 2, kFrameSize = 4, kBits = 16;
    std::string samples;
    // One second gives 44100 frames of 4 bytes. The product is 32-bit unsigned, so lengths must
    // stay below about 97 s.
    for (uint32_t frame = 0; frame < kRate * milliseconds / 1000; ++frame) samples += packFields(level, level);
    const std::string layout = packFields(kPcm, kChannels, kRate, kRate * kFrameSize, kFrameSize, kBits);
    return riffChunk("RIFF", "WAVE" + riffChunk("fmt ", layout) + riffChunk("data", samples));
}

std::string silentMp3() {
    constexpr size_t kFrameSize = 417;  // MPEG-1 layer III at 128 kbit/s and 44.1 kHz
    std::string frame = "\xFF\xFB\x90";
    frame.resize(kFrameSize);
    std::string file;
    // A frame holds 1152 samples, so 40 of them last 40 * 1152 / 44100 = 1.04 s.
    for (int count = 0; count < 40; ++count) file += frame;
    return file;
}

int mixerLevel() {
    // Lies outside the range of int16_t, so no real sample can be mistaken for it.
    constexpr int kNotHeard = INT_MIN;
    // Outlives the call: the thread sanitizer does not see that the mixer has let go of it.
    static std::atomic<int> level;
    level = kNotHeard;
    Mix_SetPostMix(
        [](void*, Uint8* stream, int) {
            // Takes the first sample of the buffer, which belongs to the first channel.
            int16_t sample = 0;
            std::memcpy(&sample, stream, sizeof sample);
            level = sample;
        },
        nullptr);
    EXPECT_TRUE(waitFor([] { return level != kNotHeard; }));
    Mix_SetPostMix(nullptr, nullptr);
    return level;
}

}  // namespace test
