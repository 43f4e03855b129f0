#pragma once

#include <cstdint>

#include "framework/lw/base/util/Export.h"

// XXTEA with hexadecimal cipher text. A key is four 32-bit words; an output holds `tea_len` bytes.

/// The size of the output, its NUL included, for an input of that length; 0 when there can be none.
LW_EXPORT int tea_len(int length, bool encode);
/// Pads the input with zeros to whole words. Fails for fewer than 5 bytes.
LW_EXPORT bool tea_encode(char* output, const char* input, int length, const uint32_t* key);
/// The padding stays in the output. Fails for fewer than 16 digits, or for anything but digits within the length.
LW_EXPORT bool tea_decode(char* output, const char* text, int length, const uint32_t* key);
