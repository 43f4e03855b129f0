/*
 * Turns the bytes of an animation file into an `AnimationFile`, or into nothing when a read or a
 * check fails. The format has no field names, so the order of the reads is the format, and moving
 * one shifts all that follow. A failed check only marks the cursor; `parse` looks at that mark in
 * the frame loop and once more at the end.
 */
#include "framework/lw/animation/data/AnimationFile.h"

#include <cstdlib>

#include "engine/core/ByteCursor.h"
#include "framework/lw/base/util/LWStringUtil.h"

using namespace engine;

namespace {

constexpr size_t kLongestAnimationText = 499;

std::string_view readText(ByteCursor& data) {
    const size_t length = data.read<uint16_t>();
    if (length > kLongestAnimationText) data.fail();
    const std::string_view text = data.takeText(length);
    // The cursor has passed the full length, but the text ends at its first zero byte, if it has
    // one.
    return text.substr(0, text.find('\0'));
}

std::vector<int> readNumberList(ByteCursor& data) {
    std::vector<std::string> items;
    LWStringUtil::appendTokens(readText(data), ",", items);
    std::vector<int> numbers;
    for (const std::string& item : items) {
        // An item that does not begin with a number counts as 0.
        numbers.push_back(truncate(static_cast<double>(std::strtoll(item.c_str(), nullptr, 10))));
    }
    return numbers;
}

/// The file counts frames from 1.
int readFrameNumber(ByteCursor& data) {
    // Subtracted as double, so the smallest int cannot overflow. A 1 becomes 0, and a 0 becomes
    // `kNoFrame`.
    return truncate(data.read<int32_t>() - 1.0);
}

Rect readTouchRect(ByteCursor& data) {
    const std::vector<int> numbers = readNumberList(data);
    if (numbers.size() >= 4) return Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    data.fail();
    return {};
}

TextureConfig readFrame(ByteCursor& data) {
    TextureConfig frame;
    frame.name = readText(data);
    frame.rect = rectFromString(readText(data));
    frame.offset = pointFromString(readText(data));
    frame.rotated = data.read<uint8_t>() != 0;
    // Read just to move past a text that is not kept.
    readText(data);
    frame.untrimmedSize = sizeFromString(readText(data));
    frame.index = data.read<int32_t>();
    return frame;
}

}  // namespace

std::optional<AnimationFile> AnimationFile::parse(ByteSpan file) {
    ByteCursor data(file);
    AnimationFile parsed;
    parsed.textureName = readText(data);
    parsed.baseDelay = data.read<int32_t>();
    parsed.ticks = readNumberList(data);
    parsed.keyFrame = readFrameNumber(data);
    const uint32_t frameCount = data.read<uint32_t>();
    // Taken as double, because the magnitude of the smallest int does not fit an int.
    parsed.nameTop = truncate(std::abs(static_cast<double>(data.read<int32_t>())));
    parsed.footPoint = pointFromString(readText(data));
    parsed.triggerPoint = pointFromString(readText(data));
    parsed.touchRect = readTouchRect(data);
    parsed.depth = data.read<int32_t>();
    parsed.loopStart = readFrameNumber(data);
    parsed.loopEnd = readFrameNumber(data);

    // Checking the cursor ends the loop early when a damaged file claims a huge number of frames.
    for (uint32_t placed = 0; placed < frameCount && data.ok(); ++placed) {
        const auto index = static_cast<uint32_t>(parsed.frames.emplace_back(readFrame(data)).index);
        // The third frame may go to 0, 1 or 2, and needs a tick entry there. A negative index
        // becomes huge as unsigned and fails too.
        if (index > placed || index >= parsed.ticks.size()) data.fail();
    }
    // The last field is optional: a file that ends before it is not additive.
    parsed.additive = data.remaining() > 0 && data.read<int32_t>() > 0;
    return data.ok() ? std::optional(std::move(parsed)) : std::nullopt;
}
