/*
 * Builds a complete WAV file in memory: a fixed header, whose size fields are worked out from the
 * samples, followed by the samples themselves.
 */
#include "engine/audio/Wav.h"

#include <cstring>

namespace engine {
namespace {

struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t bytesAfterThis = 0;
    char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t plainSamples = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerSample = 2;
    uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;
};
// The struct is copied out byte for byte, so padding between fields would corrupt the file.
static_assert(sizeof(WavHeader) == 44);

}  // namespace

Bytes encodeWav(std::span<const int16_t> samples, uint32_t sampleRate) {
    WavHeader header;
    header.sampleRate = sampleRate;
    header.bytesPerSecond = sampleRate * header.bytesPerSample;
    header.dataBytes = static_cast<uint32_t>(samples.size_bytes());
    // The first 8 bytes are not counted: 100 samples give 200 data bytes and 236 here.
    header.bytesAfterThis = header.dataBytes + sizeof header - 8;

    Bytes file(sizeof header + header.dataBytes);
    std::memcpy(file.data(), &header, sizeof header);
    if (!samples.empty()) std::memcpy(&file[sizeof header], samples.data(), header.dataBytes);
    return file;
}

}  // namespace engine
