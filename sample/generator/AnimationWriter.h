#pragma once

#include <string>

#include "framework/lw/animation/data/AnimationFile.h"

namespace generator {

/// An animation of untrimmed frames that lie side by side in the texture, from `corner` (pixels from its top left).
/// Its touch rectangle covers a frame.
AnimationFile filmStrip(const std::string& textureName, int frameCount, engine::Size frameSize, int ticksPerFrame,
                        engine::Point corner = {});

/// The bytes of a `.lw` file. The blend word is written only when it is additive.
std::string writeAnimation(const AnimationFile& animation);

}  // namespace generator
