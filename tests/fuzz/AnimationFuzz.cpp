/*
 * Feeds bytes to the animation parser and checks that the frames of whatever it accepts can be
 * used to look up ticks.
 */
#include "fuzz/Target.h"
#include "generator/AnimationWriter.h"

namespace fuzz {
namespace {

void runAnimation(engine::ByteSpan input) {
    const std::optional<AnimationFile> animation = AnimationFile::parse(input);
    if (!animation) return;
    for (size_t placed = 0; placed < animation->frames.size(); ++placed) {
        // An index may not exceed its frame's own position, and a negative one would turn huge in
        // this cast and fail too.
        const auto index = static_cast<size_t>(animation->frames[placed].index);
        require(index <= placed && index < animation->ticks.size(), "every frame's index is usable");
    }
}

Seeds animationSeeds() {
    AnimationFile glowing = generator::filmStrip("glow.png", 1, {8, 8}, 12);
    glowing.additive = true;
    return {generator::writeAnimation(generator::filmStrip("hero.png", 3, {32, 48}, 6)),
            generator::writeAnimation(glowing)};
}

const Target kAnimationTarget("Animation", runAnimation, animationSeeds);

}  // namespace
}  // namespace fuzz
