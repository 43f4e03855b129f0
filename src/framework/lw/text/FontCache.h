#pragma once

#include <string>
#include <string_view>

#include "engine/render/Font.h"

// The game's fonts, read from the folder "Resources/" of the writable root and kept open for the life of the process.
// Sizes count by their whole part. GL thread only.

/// Null when the font cannot be opened; the next call tries again. The style applies only when it is first opened.
engine::Font* font_create(const std::string& fontName, float size, int style = 0);

/// The text's extent in pixels. False, with zeros, when the font cannot be had.
bool font_query_size(const std::string& fontName, float size, std::string_view text, int& width, int& height);
/// 0 when the font cannot be had.
float font_query_width(const std::string& fontName, float size, std::string_view text);

/// As `font_query_size`, but in the engine's stand-in font when the game's cannot be had.
engine::Size measureText(const std::string& fontName, float size, std::string_view text);
