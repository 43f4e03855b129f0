/*
 * Builds a film strip animation in memory and turns any animation into a flat string of bytes. The
 * fields go into one buffer in a fixed order, and nothing in the bytes names a field, so moving a
 * line in a write function changes the format. Counts, indices and flags are raw integers, while
 * points, rectangles and tick lists are text.
 */
#include "generator/AnimationWriter.h"

#include <sstream>

namespace generator {
namespace {

class Fields {
public:
    template <class Integer>
    void number(Integer value) {
        // Copies the value as it lies in memory, so its type sets the width and the machine sets
        // the byte order. Callers therefore name the type or cast to it.
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void text(const std::string& value) {
        // The length goes first in 16 bits, so a text may have at most 65,535 bytes.
        number(static_cast<uint16_t>(value.size()));
        bytes_ += value;
    }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

template <class Number>
std::string listText(const std::vector<Number>& numbers) {
    std::ostringstream text;
    // The numbers 4, 4 and 6 give "4,4,6", and an empty list gives an empty text.
    for (size_t i = 0; i < numbers.size(); ++i) text << (i == 0 ? "" : ",") << numbers[i];
    return text.str();
}

std::string pairText(float first, float second) {
    return '{' + listText<float>({first, second}) + '}';
}

void writeFrame(Fields& file, const TextureConfig& frame) {
    const engine::Rect& rect = frame.rect;
    file.text(frame.name);
    // A 32 by 48 rectangle at 64,0 becomes {{64,0},{32,48}}.
    file.text('{' + pairText(rect.x, rect.y) + ',' + pairText(rect.width, rect.height) + '}');
    file.text(pairText(frame.offset.x, frame.offset.y));
    file.number<uint8_t>(frame.rotated);
    file.text("");
    file.text(pairText(frame.untrimmedSize.width, frame.untrimmedSize.height));
    file.number<int32_t>(frame.index);
}

}  // namespace

AnimationFile filmStrip(const std::string& textureName, int frameCount, engine::Size frameSize, int ticksPerFrame,
                        engine::Point corner) {
    AnimationFile strip{.textureName = textureName, .baseDelay = ticksPerFrame, .touchRect = {{}, frameSize}};
    // The corner is this function's own copy and moves right by one width a turn: with 32-pixel
    // frames from 0, frame 2 starts at 64.
    for (int index = 0; index < frameCount; ++index, corner.x += frameSize.width) {
        strip.ticks.push_back(ticksPerFrame);
        strip.frames.push_back(
            {.name = std::to_string(index), .rect = {corner, frameSize}, .untrimmedSize = frameSize, .index = index});
    }
    return strip;
}

std::string writeAnimation(const AnimationFile& animation) {
    const engine::Rect& touch = animation.touchRect;
    Fields file;
    file.text(animation.textureName);
    file.number<int32_t>(animation.baseDelay);
    file.text(listText(animation.ticks));
    // Stored one higher than in memory, as are the loop bounds below: 0 is written as 1, and -1 as
    // 0.
    file.number<int32_t>(animation.keyFrame + 1);
    file.number(static_cast<int32_t>(animation.frames.size()));
    file.number<int32_t>(animation.nameTop);
    file.text(pairText(animation.footPoint.x, animation.footPoint.y));
    file.text(pairText(animation.triggerPoint.x, animation.triggerPoint.y));
    file.text(listText<float>({touch.x, touch.y, touch.width, touch.height}));
    file.number<int32_t>(animation.depth);
    file.number<int32_t>(animation.loopStart + 1);
    file.number<int32_t>(animation.loopEnd + 1);
    for (const TextureConfig& frame : animation.frames) writeFrame(file, frame);
    if (animation.additive) file.number<int32_t>(1);
    return file.bytes();
}

}  // namespace generator
