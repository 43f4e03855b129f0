#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Geometry.h"

/// One frame of an animation file: where its picture lies in the texture.
struct TextureConfig {
    std::string name = {};
    engine::Rect rect = {};
    engine::Point offset = {};
    bool rotated = false;
    engine::Size untrimmedSize = {};
    /// Where it is inserted among the frames before it in the file, and its place in the tick list.
    int index = 0;
};

/// What a `.lw` file says; docs/formats.md describes it. Frames count from 0 here, and times are in ticks.
struct AnimationFile {
    static constexpr float kTicksPerSecond = 60;
    static constexpr int kNoFrame = -1;

    /// Nothing for a file that is damaged or unsupported. Otherwise every frame's index is usable as described.
    static std::optional<AnimationFile> parse(engine::ByteSpan file);

    /// Relative to the file's folder.
    std::string textureName = {};
    int baseDelay = 0;
    /// How long each frame is shown.
    std::vector<int> ticks = {};
    int keyFrame = kNoFrame;
    int nameTop = 0;
    engine::Point footPoint = {};
    engine::Point triggerPoint = {};
    engine::Rect touchRect = {};
    int depth = 0;
    int loopStart = kNoFrame;
    int loopEnd = kNoFrame;
    std::vector<TextureConfig> frames = {};
    bool additive = false;
};
