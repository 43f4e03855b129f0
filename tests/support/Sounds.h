#pragma once

#include <cstdint>
#include <string>

namespace test {

/// A WAV file whose every sample has this level, so that the mixer's output shows volumes exactly.
std::string steadyWav(int16_t level, int milliseconds);
/// An MP3 file of about a second of silence.
std::string silentMp3();

/// The level of the next buffer that the open sound device plays.
int mixerLevel();

}  // namespace test
