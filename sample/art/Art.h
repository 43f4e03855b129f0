#pragma once

#include "Canvas.h"

namespace art {

/// ui/: the sprite sheet of skins and icons, and the login page's backdrop.
void writeInterface(const Output& output);
/// ui/: a bitmap font of digits and an animated GIF.
void writeOrnaments(const Output& output);
/// release/sound/: the click of a button and a tune.
void writeSounds(const Output& output);
/// actors/: the "clothes" and "hair" parts, standing and walking.
void writeActors(const Output& output);
/// maps/: the meadow's slices, mini-map and grid.
void writeMeadow(const Output& output);

}  // namespace art
