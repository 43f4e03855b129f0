#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Bytes.h"

namespace engine {

/// A WAV file of one channel.
Bytes encodeWav(std::span<const int16_t> samples, uint32_t sampleRate);

}  // namespace engine
