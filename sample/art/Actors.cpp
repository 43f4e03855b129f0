/*
 * Paints the sample's actors as layers, clothes and hair, and writes them as animation files over
 * one shared sheet. For each look, motion and facing, `poseOf` turns a frame number into a pose,
 * the look's painter draws it, and the sheet returns the rectangle that `animationFile` records.
 * Both painters place their shapes from the same pose, so hair and clothes painted for the same
 * frame line up when laid over each other. The sheet's image is written last, once every frame is
 * on it.
 */
#include "Art.h"
#include "Sheet.h"
#include "engine/core/Log.h"
#include "generator/AnimationWriter.h"

namespace art {
namespace {

constexpr int kFrameWidth = 48;
constexpr int kFrameHeight = 84;
constexpr float kMiddle = kFrameWidth / 2.0f;
// Measured from the top of the frame, which leaves 7 pixels below the feet.
constexpr float kGround = 77;
constexpr uint32_t kSkin = 0xF6CFA6;
constexpr uint32_t kLine = 0x2A2030;

struct Pose {
    /// 'N' from behind, 'E' from the side, 'S' from the front. West is east, mirrored.
    char facing = 'S';
    /// From -1 to 1: how far the limbs have swung.
    float stride = 0;
    /// How far the body has sunk.
    float dip = 0;

    Point head() const { return {kMiddle, 24 + dip}; }
};

// Paints the leg and arm of one side, -1 or 1. The sign reverses the swing, so the two sides
// alternate, and hand and foot of a side move oppositely: seen sideways at stride 1, side 1 has
// its foot 8 pixels ahead of the middle and its hand 8 behind. From the front or back, the swing
// shows as a foot lifted or lowered instead.
void paintLimbs(Canvas& canvas, const Pose& pose, float side, Paint sleeve) {
    const float swing = pose.stride * side;
    const bool sideways = pose.facing == 'E';
    const Point hip(kMiddle + (sideways ? 0 : 4.5f * side), 58 + pose.dip);
    const Point foot = sideways ? Point(kMiddle + 8 * swing, kGround - 3) : Point(hip.x, kGround - 4 - 2.5f * swing);
    canvas.outlined(stick(hip, foot, 6), 0x5A4030, kLine, 1);
    const Point shoulder(kMiddle + (sideways ? 0 : 10 * side), 42 + pose.dip);
    const Point hand = shoulder + (sideways ? Point(-8 * swing, 13) : Point(2.5f * side, 12 + 2.5f * swing));
    canvas.outlined(circle(hand, 2.8f), kSkin, kLine, 1)
        .outlined(stick(shoulder, hand - Point(0, 3), 5.5f), sleeve, kLine, 1);
}

engine::Image paintClothes(const Pose& pose, Paint cloth) {
    Canvas canvas(kFrameWidth, kFrameHeight);
    // The shadow comes first, under everything else, and ignores the dip, so it stays put while
    // the body sinks.
    canvas.fill(ellipse({kMiddle, kGround - 1}, 15, 5), 0x000000, 0.28f, 2);
    const float half = pose.facing == 'E' ? 7 : 9.5f;
    const auto paintBody = [&] {
        canvas.outlined(box({kMiddle - half, 37 + pose.dip, 2 * half, 25}, 5), cloth, kLine, 1);
        canvas.fill(box({kMiddle - half, 52 + pose.dip, 2 * half, 3}), 0xE3B964);
    };
    // From the side, the near arm swings in front of the body.
    paintLimbs(canvas, pose, -1, cloth);
    if (pose.facing == 'E') paintBody();
    paintLimbs(canvas, pose, 1, cloth);
    // From the front and behind, the body covers the inner ends of both arms and legs.
    if (pose.facing != 'E') paintBody();

    canvas.outlined(circle(pose.head(), 13.5f), kSkin, kLine, 1);
    const auto paintEye = [&](float x) { canvas.fill(ellipse(pose.head() + Point(x, 3.5f), 1.6f, 2.4f), kLine); };
    if (pose.facing != 'N') paintEye(pose.facing == 'E' ? 8 : 5);
    if (pose.facing == 'S') paintEye(-5);
    return canvas.image();
}

engine::Image paintHair(const Pose& pose, Paint color) {
    const Point head = pose.head();
    Shape hair = circle(head - Point(0, 1), 15).joined(circle(head - Point(pose.facing == 'E' ? 7 : 0, 16), 4.5f), 3);
    // Cuts the face out of the hair, shifted forward in the side view. From behind nothing is cut,
    // and the hair covers the head.
    if (pose.facing != 'N') hair = hair.without(ellipse(head + Point(pose.facing == 'E' ? 8 : 0, 9), 12, 13));
    return Canvas(kFrameWidth, kFrameHeight).outlined(hair, color, kLine, 1).image();
}

struct Look {
    const char* name = "";
    engine::Image (*paint)(const Pose&, Paint) = nullptr;
    Paint color = 0;
    int depth = 0;
};

struct Motion {
    char action = 'S';
    int frames = 0;
    int ticksPerFrame = 0;
};

Pose poseOf(const Motion& motion, char facing, int frame) {
    // Standing, the body sinks by the frame number: 0, then 1 pixel.
    if (motion.action == 'S') return {facing, 0, static_cast<float>(frame)};
    // One full sine over the motion: six frames give about 0, 0.87, 0.87, 0, -0.87, -0.87. The
    // frame after the last would equal the first, so the loop closes without a repeated pose. The
    // dip follows the absolute value, sinking twice a cycle, once for each step.
    const float stride = std::sin(2 * engine::kPi * static_cast<float>(frame) / static_cast<float>(motion.frames));
    return {facing, stride, 1.5f * std::abs(stride)};
}

std::string animationFile(const std::vector<Rect>& frames, int ticksPerFrame, int depth) {
    AnimationFile file =
        generator::filmStrip("sheet.png", static_cast<int>(frames.size()), {kFrameWidth, kFrameHeight}, ticksPerFrame);
    // The strip supplies the timing and frame list; its rectangles give way to the places the
    // sheet chose.
    for (size_t i = 0; i < frames.size(); ++i) file.frames[i].rect = frames[i];
    // Relative to the middle of the frame: 77 - 42 puts the feet 35 pixels below it.
    file.footPoint = {0, kGround - kFrameHeight / 2.0f};
    file.nameTop = kFrameHeight;
    file.depth = depth;
    return generator::writeAnimation(file);
}

}  // namespace

void writeActors(const Output& output) {
    const Look looks[] = {{"tunic", paintClothes, {0x4F86E8, 0x2C54A8}, 1},
                          {"robe", paintClothes, {0xC9604F, 0x8C3438}, 1},
                          {"auburn", paintHair, {0xB9642E, 0x7A3A1C}, 2},
                          {"silver", paintHair, {0xEDEFF5, 0xA9AFC2}, 2}};
    // One sheet for all, so that a crowd is one draw call.
    Sheet sheet(1024, 512);
    // Four looks, each with 2 + 6 frames in three facings, make 96 frames. At 48 by 84 they cover
    // 387,072 of the sheet's 524,288 pixels, so a further look or longer motion needs its room
    // checked.
    for (const Look& look : looks) {
        for (const Motion& motion : {Motion{'S', 2, 36}, Motion{'M', 6, 5}}) {
            for (const char facing : {'N', 'E', 'S'}) {
                std::vector<Rect> frames;
                for (int frame = 0; frame < motion.frames; ++frame) {
                    frames.push_back(sheet.add(look.paint(poseOf(motion, facing, frame), look.color)));
                }
                output.write(engine::format("actors/%s_%c_%c.lw", look.name, motion.action, facing),
                             animationFile(frames, motion.ticksPerFrame, look.depth));
            }
        }
    }
    output.write("actors/sheet.png", sheet.image());
}

}  // namespace art
