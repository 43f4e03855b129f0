/*
 * Synthesises a click and a looping tune by adding decaying sine notes into a buffer of floats.
 * Notes may overlap, since each pluck adds to what is there, and wav turns the sums into 16-bit
 * samples at the end.
 */
#include <algorithm>
#include <vector>

#include "Art.h"
#include "engine/audio/Wav.h"

namespace art {
namespace {

constexpr uint32_t kSampleRate = 22050;

class Track {
public:
    // Starts silent. The track needs at least one sample, because pluck wraps by its length.
    explicit Track(float seconds) : samples_(static_cast<size_t>(seconds * kSampleRate)) {}

    /// A plucked note that dies away over `length`. What passes the end sounds at the start, so that a loop has no
    /// seam.
    Track& pluck(float start, float length, float semitonesFromA, float loudness) {
        // The angle per sample; twelve semitones up doubles it, from 440 to 880 Hz.
        const float step = 2 * engine::kPi * 440 * std::exp2(semitonesFromA / 12) / kSampleRate;
        const auto first = static_cast<size_t>(start * kSampleRate);
        for (size_t i = 0; static_cast<float>(i) < length * kSampleRate; ++i) {
            const auto age = static_cast<float>(i);
            // Rises over 60 samples, under 3 milliseconds, to avoid a click, then falls to zero at
            // the end of the note.
            const float envelope = std::min(age / 60, 1.0f) * std::pow(1 - age / (length * kSampleRate), 3.0f);
            samples_[(first + i) % samples_.size()] +=
                loudness * envelope * (std::sin(step * age) + 0.3f * std::sin(2 * step * age));
        }
        return *this;
    }

    std::string wav() const {
        std::vector<int16_t> levels;
        // Only sums between -1 and 1 fit the 16-bit range, so loudness has to allow for
        // overlapping notes.
        for (const float sample : samples_) levels.push_back(engine::truncate<int16_t>(sample * INT16_MAX));
        return std::string(engine::asText(engine::encodeWav(levels, kSampleRate)));
    }

private:
    std::vector<float> samples_;
};

Track tune() {
    constexpr float kBeat = 0.5f;
    constexpr float kMelody[] = {0, 3, 7, 10, 7, 5, 3, 5, 0, 3, 5, 7, 3, 0, -2, -5};
    // Sixteen beats make 8 seconds; the last note starts at 7.5 and lasts 1.4, so its final 0.9
    // seconds sound at the start.
    Track track(kBeat * std::size(kMelody));
    for (size_t i = 0; i < std::size(kMelody); ++i) {
        const float start = kBeat * static_cast<float>(i);
        track.pluck(start, 1.4f, kMelody[i], 0.16f);
        // Every fourth beat adds a longer bass note two octaves below.
        if (i % 4 == 0) track.pluck(start, 2.4f, kMelody[i] - 24, 0.2f);
    }
    return track;
}

}  // namespace

void writeSounds(const Output& output) {
    // The toolkit fixes this name; the mixer goes by what is inside.
    output.write("release/sound/ui/Button2.mp3",
                 Track(0.12f).pluck(0, 0.07f, 10, 0.3f).pluck(0.03f, 0.08f, 17, 0.25f).wav());
    output.write("release/sound/meadow.wav", tune().wav());
}

}  // namespace art
