/*
 * Runs fragment shaders on a white sprite and reads the result back from the screen. The fixture
 * supplies the shader files as texts, and fade.fsh writes its uniforms into the colour channels:
 * time to red, u_extra to green, the blue of u_tint to blue. One pixel thus tells which program is
 * in use and with what values.
 */
#include "framework/lw/effect/EffectPrograms.h"
#include "framework/lw/effect/JEffectAction.h"
#include "support/ToolkitTest.h"

namespace {

using namespace engine;
using test::isNear;

class EffectTest : public test::ToolkitTest {
protected:
    EffectTest()
        : ToolkitTest({{"fade.fsh", R"(uniform float u_time, u_extra; uniform vec4 u_tint;
                           void main() { gl_FragColor = vec4(u_time, u_extra, u_tint.b, 1.0); })"},
                       {"broken.fsh", "void main() { nonsense; }"},
                       {"clash.fsh", "uniform float u_texture1; void main() { gl_FragColor = vec4(u_texture1); }"}}) {
        addPicture("white", test::solidImage(20, 20, test::kWhite));
        set("sprite", sprite = show(Sprite::createWithSpriteFrameName("white"), 10, 10));
    }

    Sprite* sprite = nullptr;
};

TEST_F(EffectTest, TimeRunsFromZeroToOneAndStaysThere) {
    run("sprite:runAction(JEffectAction:create(1, 'fade.fsh'))");
    // 0.2 of one second gives a red of 0.2 * 255 = 51.
    runFor(0.2);
    EXPECT_TRUE(isNear(pixel(10, 10), {51, 0, 0, 255}));
    runFor(1);
    EXPECT_EQ(pixel(10, 10), test::kRed);

    JEffectAction* action = JEffectAction::create(0.1f, "fade.fsh");
    action->setGLUniform("u_extra", 0.4f);
    // The int does not replace the float set before: green stays at 0.4 * 255 = 102. Reversing
    // twice still runs time backwards, so red ends at 0.
    action->setGLUniform("u_extra", 1);
    sprite->runAction(action->reverse()->reverse());
    runFor(0.1);
    EXPECT_TRUE(isNear(pixel(10, 10), {0, 102, 0, 255}));
}

TEST_F(EffectTest, AMissingOrBrokenFileIsLoggedAndTheNodeKeepsItsProgram) {
    // Uniforms that are not set are zero in GL, so blue alone shows that fade.fsh and its tint
    // outlast both failures.
    run(R"(jeffect_setShaderProgram(sprite, "fade.fsh") jeffect_uniform4f(sprite:getShaderProgram(), "u_tint", 0, 0, 1, 0)
           jeffect_setShaderProgram(sprite, "missing.fsh") sprite:runAction(JEffectAction:create(0, "broken.fsh")))");
    frames();
    EXPECT_EQ(pixel(10, 10), test::kBlue);
    EXPECT_EQ(log.count("missing.fsh"), 1u);
    EXPECT_TRUE(log.contains("broken.fsh") && log.contains("nonsense"));
    EXPECT_TRUE(truth("JEffectAction:create(1, '') == nil"));
}

TEST_F(EffectTest, AnErrorThatBuildingLeavesInGlIsLogged) {
    // The second sampler's unit goes to this float by glUniform1i, which GL refuses.
    run("sprite:runAction(JEffectAction:create(1, 'clash.fsh'))");
    EXPECT_EQ(log.count("OpenGL error 0x0502 in "), 1u);
    EXPECT_TRUE(log.contains("Program.cpp"));
    // A good build adds no second line: the first error was taken out of GL when it was logged.
    run("sprite:runAction(JEffectAction:create(1, 'fade.fsh'))");
    EXPECT_EQ(log.count("OpenGL error"), 1u);
}

}  // namespace
