/*
 * Draws small scenes and checks the pixels that reach the screen. The pictures are plain colours
 * or four coloured quarters, so a few samples reveal a wrong place, turn, order or clip, and
 * counts of lit pixels give exact areas. A scene is built with show(), drawn by frames() and read
 * back with pixel(), litPixels() or screenshot(). Screen positions count from the lower left
 * corner, while positions inside an Image count from the upper left. Where the scale is not one,
 * areas are given in design units but counted in real pixels.
 */
#include "engine/action/TransformActions.h"
#include "engine/render/Program.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "support/LogCapture.h"
#include "support/Stage.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using test::isNear;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::solidImage;
// The colour of the empty stage, so a dark sample means that nothing was drawn there.
constexpr Color4B kDark = test::kBlack;
constexpr Color4B kPale = test::kWhite;

class DrawingTest : public test::StageTest {
protected:
    /// 40 x 20: red and green above, blue and white below.
    static Image quarters() {
        // The second row of the image is its lower half, because image rows run downwards.
        Image image = solidImage(40, 20, kRed);
        image.paste(solidImage(20, 10, kGreen), 20, 0);
        image.paste(solidImage(20, 10, kBlue), 0, 10);
        image.paste(solidImage(20, 10, kPale), 20, 10);
        return image;
    }
    // Makes a new texture on each call, so two such sprites never share one, even in the same
    // colour.
    static Sprite* solidSprite(Color4B color, int side = 100) {
        return Sprite::createWithTexture(Texture::create(solidImage(side, side, color)));
    }
    // Also serves as a stencil, where its shape counts and its colour does not.
    static DrawNode* box(const Rect& rect) {
        DrawNode* node = DrawNode::create();
        node->drawRect(rect, Color4F(kGreen));
        return node;
    }
    /// Upper left, upper right, lower left, lower right.
    static std::vector<Color4B> around(int x, int y, int reach = 4) {
        // The default reach of 4 stays inside the quarters of a 40 x 20 sprite, which extend 10
        // pixels up and down from the centre.
        return {pixel(x - reach, y + reach), pixel(x + reach, y + reach), pixel(x - reach, y - reach),
                pixel(x + reach, y - reach)};
    }
    // Returns null if the body does not compile. The name given here is the one to look for in the
    // log.
    static Program* effect(const std::string& body) {
        return Program::create(std::string(Program::defaultVertexSource()), body, "effect.fsh");
    }

    test::TempDir folder;
};

TEST_F(DrawingTest, SpritesShowRotatedTrimmedAndFlippedFramesUpright) {
    Texture* texture = Texture::create(quarters());
    show(Sprite::createWithTexture(texture), 100, 100);
    show(Sprite::createWithTexture(texture), 200, 100)->setFlipX(true);
    // The rectangle has the size of the upright frame, 20 x 40, although it takes up 40 x 20 in
    // the sheet. Shown upright, the sheet is turned a quarter to the left, so its right column,
    // green over white, becomes the upper row.
    show(Sprite::createWithSpriteFrame(SpriteFrame::create(texture, {0, 0, 20, 40}, true, {}, {20, 40})), 300, 100);
    // The offset runs from the centre of the untrimmed 100 x 100 frame, so the picture is centred
    // at 430, 110. Flipping mirrors the offset too: 600 - 30 = 570.
    SpriteFrame* trimmed = SpriteFrame::create(texture, {0, 0, 40, 20}, false, {30, 10}, {100, 100});
    EXPECT_EQ(show(Sprite::createWithSpriteFrame(trimmed), 400, 100)->getContentSize(), Size(100, 100));
    show(Sprite::createWithSpriteFrame(trimmed), 600, 100)->setFlipX(true);
    frames();

    EXPECT_EQ(around(100, 100), (std::vector{kRed, kGreen, kBlue, kPale}));
    EXPECT_EQ(around(200, 100), (std::vector{kGreen, kRed, kPale, kBlue}));
    EXPECT_EQ(around(300, 100), (std::vector{kGreen, kPale, kRed, kBlue}));
    EXPECT_EQ(around(430, 110), around(100, 100));
    EXPECT_EQ(around(570, 110), around(200, 100));
}

TEST_F(DrawingTest, ColourOpacityGrayAndLightShareOneDrawCall) {
    Texture* texture = Texture::create(solidImage(10, 10, {100, 0, 0, 255}));
    std::vector<Sprite*> sprites;
    // Stacks 25 layers of 40 sprites. Those from 960 on are the top layer, so sprite 960 + n is
    // the one seen at x = 10 + 20 * n.
    for (int i = 0; i < 1000; ++i)
        sprites.push_back(show(Sprite::createWithTexture(texture), 10.0f + 20 * (i % 40), 10));
    sprites[960]->setGray(1);
    sprites[961]->setGray(-1);
    sprites[962]->setLight(1);
    sprites[963]->setColor({128, 255, 255});
    sprites[999]->setPosition(10, 100);
    sprites[999]->setOpacity(128);
    frames();
    EXPECT_EQ(Renderer::shared().drawCalls(), 1u);
    // Gray weighs red with about 0.3, so 100 becomes 30. Full light doubles 100 to 200, and a tint
    // or an opacity of 128 halves it to 50 over black.
    EXPECT_TRUE(isNear(pixel(10, 10), {30, 30, 30, 255}));
    EXPECT_TRUE(isNear(pixel(50, 10), {200, 0, 0, 255}));
    EXPECT_TRUE(isNear(pixel(70, 10), {50, 0, 0, 255}));
    EXPECT_TRUE(isNear(pixel(10, 100), {50, 0, 0, 255}));

    Node::setGlobalGray(1);
    frames();
    // Sprite 961 has a gray of -1 and keeps its colour under the global gray, while its neighbour
    // 964, which has no gray of its own, follows it.
    EXPECT_TRUE(isNear(pixel(30, 10), {100, 0, 0, 255}));
    EXPECT_TRUE(isNear(pixel(90, 10), {30, 30, 30, 255}));
}

TEST_F(DrawingTest, BatchingKeepsTheOrderAcrossTexturesAndBlends) {
    Sprite* red = show(solidSprite(kRed), 100, 100);
    show(solidSprite(kGreen), 140, 100);
    // Uses the first sprite's texture again but has to be drawn after the green one. Merging the
    // two red sprites into one call would put green on top at 150 or red on top at 100.
    show(Sprite::createWithTexture(red->getTexture()), 180, 100);
    show(solidSprite(kBlue, 10), 180, 100)->setBlendFunc({BlendFunc::kOne, BlendFunc::kOne});
    frames();
    EXPECT_EQ(pixel(100, 100), kGreen);
    EXPECT_EQ(pixel(150, 100), kRed);
    // Blue is added to the red below it, which gives magenta.
    EXPECT_EQ(pixel(180, 100), Color4B(255, 0, 255, 255));
}

TEST_F(DrawingTest, QuadsOfSeveralTexturesShareACallAndLookAsWithOneTextureACall) {
    std::vector<Texture*> sheets;
    for (int i = 0; i < 10; ++i) {
        Image sheet = quarters();
        // A translucent patch that differs from sheet to sheet, so a quad drawn with the wrong
        // texture changes the picture. With i up to 9 the values stay within a byte.
        sheet.paste(solidImage(10, 10, {static_cast<uint8_t>(25 * i), 90, static_cast<uint8_t>(200 - 9 * i), 160}), 5,
                    5);
        sheets.push_back(Texture::create(sheet));
    }
    // Sheets in turn, overlapping, grayed and lit; then a faded and a tinted one, which keep a call of one texture.
    for (int i = 0; i < 40; ++i) {
        // The sprites are 40 wide but only 22 apart, so they overlap and a changed order would
        // show.
        Sprite* sprite = show(Sprite::createWithTexture(sheets[i % 3]), 30.0f + 22 * i, 300);
        sprite->setRotation(7.0f * i);
        if (i % 4 == 1) sprite->setGray(0.5f);
        if (i % 5 == 2) sprite->setLight(0.4f);
    }
    show(Sprite::createWithTexture(sheets[0]), 100, 330)->setOpacity(128);
    show(Sprite::createWithTexture(sheets[1]), 120, 330)->setColor({200, 120, 255});
    // A plain box, one seen in perspective, another blend, and ten sheets in a row.
    show(box({0, 0, 30, 30}), 900, 300);
    show(Sprite::createWithTexture(sheets[1]), 480, 200)->setOrbit({.angleZ = 60, .angleX = 20});
    show(Sprite::createWithTexture(sheets[0]), 500, 400)->setBlendFunc({BlendFunc::kOne, BlendFunc::kOne});
    for (int i = 0; i < 10; ++i) show(Sprite::createWithTexture(sheets[i]), 40.0f + 45 * i, 500)->setScale(1.5f);

    const auto drawn = [&](int textures) {
        Renderer::shared().setMostTexturesPerCall(textures);
        frames(2);
        return std::pair{screenshot(), Renderer::shared().drawCalls()};
    };
    // One texture a call is the reference that the other settings are compared with.
    const auto [single, singleCalls] = drawn(1);
    // Five calls are fixed: the faded sprite, the tinted one, the box, the one in perspective and
    // the other blend. With 16 textures the 40 sprites and the final row take one call each, 7 in
    // all. With 8 the row of ten splits into 8 and 2, with 3 into four calls. With 2 the three
    // sheets in turn fit only two sprites a call, so 20 + 5 + 5 = 30.
    const std::pair<int, size_t> cases[] = {{16, 7}, {8, 8}, {3, 10}, {2, 30}, {1, singleCalls}};
    for (const auto& [textures, calls] : cases) {
        const auto [picture, drawCalls] = drawn(textures);
        // The pictures must match pixel for pixel; sharing calls may not change any rounding.
        EXPECT_EQ(test::shareDiffering(single, picture, 0), 0) << textures;
        // A driver of fewer units draws as with that many.
        if (Renderer::shared().texturesPerCall() == textures) {
            EXPECT_EQ(drawCalls, calls) << textures;
        }
    }
    EXPECT_EQ(Renderer::shared().texturesPerCall(), 1);

    loseContext();
    const auto [afterLoss, callsAfterLoss] = drawn(8);
    EXPECT_EQ(callsAfterLoss, 8u);
    EXPECT_EQ(test::shareDiffering(single, afterLoss, 0), 0);
}

TEST_F(DrawingTest, Scale9KeepsItsBordersAndShrinksThemOnlyWhenItMust) {
    Image framed = solidImage(30, 30, kRed);
    // Leaves red borders of 4 on the left, 6 above, 6 on the right and 8 below, which are the
    // insets set further down.
    framed.paste(solidImage(20, 16, kBlue), 4, 6);
    Scale9Sprite* panel = show(Scale9Sprite::createWithTexture(Texture::create(framed)));
    // Smoothing would mix red and blue along the borders, and the samples lie right beside them.
    panel->getTexture()->setSmooth(false);
    panel->setAnchorPoint({});
    panel->setInsets(Insets{4, 6, 6, 8});
    panel->setPreferredSize({300, 200});
    frames();
    // At 300 x 200 the blue part spans x from 4 to 293 and y from 8 to 193. These points are the
    // first red ones outside it, and the next line takes two of its inner corners.
    for (const auto& [x, y] : {std::pair{3, 100}, {294, 100}, {100, 7}, {100, 194}}) EXPECT_EQ(pixel(x, y), kRed);
    for (const auto& [x, y] : {std::pair{4, 8}, {293, 193}}) EXPECT_EQ(pixel(x, y), kBlue);

    // Smaller than the borders, which need 10 x 14. They must shrink without gaps or overhang, so
    // 5 * 7 = 35 pixels are lit.
    panel->setPreferredSize({5, 7});
    frames();
    EXPECT_EQ(litPixels({0, 0, 50, 50}), 35);
}

TEST_F(DrawingTest, StencilsNestAndInvertAndLeaveTheirSiblingsAlone) {
    ClippingNode* outer = show(ClippingNode::create(box({100, 100, 200, 200})));
    ClippingNode* hole = ClippingNode::create(box({150, 150, 300, 50}));
    // Red now shows inside the outer box except in the band from y 150 to 200 that starts at x
    // 150.
    hole->setInverted(true);
    hole->addChild(ColorLayer::create(kRed));
    outer->addChild(hole);
    outer->addChild(ColorLayer::create(kBlue, 170, 640));
    show(ColorLayer::create(kPale, 20, 20), 400, 400);
    frames();
    EXPECT_EQ(pixel(250, 250), kRed);
    EXPECT_EQ(pixel(250, 175), kDark);
    // Lies in the band that is cut out of red. The blue layer is a sibling of the hole, so only
    // the outer box may clip it.
    EXPECT_EQ(pixel(160, 175), kBlue);
    EXPECT_EQ(pixel(160, 250), kBlue);
    // The outer box is lit apart from the band, of which blue covers the first 20 columns: 40,000
    // - 130 * 50. The pale square beyond the box adds 400, which shows that clipping has ended.
    EXPECT_EQ(litPixels({0, 0, 960, 640}), 200 * 200 - 130 * 50 + 20 * 20);
}

TEST_F(DrawingTest, ScissorsNestAndFollowTheDesignScale) {
    // Half the size of the stage each way, so one design unit covers 2 x 2 pixels.
    GLView::shared().setDesignResolutionSize(480, 320, kResolutionFixedHeight);
    ScissorNode* outer = show(ScissorNode::create({100, 100}), 10, 10);
    ScissorNode* inner = ScissorNode::create({100, 100});
    inner->setPosition(80, 50);
    inner->addChild(ColorLayer::create(kRed));
    outer->addChild(inner);
    frames();
    // The outer area spans 10 to 110 both ways and the inner one begins at 90, 60. They share 20 x
    // 50 units, which is 40 x 100 pixels. The smaller rectangle holds the same number, so nothing
    // is lit outside it.
    EXPECT_EQ(litPixels({0, 0, 480, 320}), 40 * 100);
    EXPECT_EQ(litPixels({90, 60, 20, 50}), 40 * 100);
}

TEST_F(DrawingTest, ARenderTextureKeepsOrientationAlphaAndClippingAndSavesAsPng) {
    ScissorNode* upperHalf = ScissorNode::create({100, 50});
    upperHalf->setPosition(0, 50);
    // Its position is relative to the parent, which sits 50 up, so -50 reaches the bottom of the
    // canvas. The scissor keeps the upper half and the stencil the left half, leaving the upper
    // left quarter.
    ClippingNode* leftHalf = ClippingNode::create(box({0, -50, 50, 100}));
    leftHalf->addChild(ColorLayer::create({255, 0, 0, 128}));
    upperHalf->addChild(leftHalf);

    RenderTexture* canvas = show(RenderTexture::create(100, 100), 200, 200);
    // The nodes are not on the stage; they are drawn by hand between begin() and end().
    canvas->begin();
    upperHalf->visit();
    canvas->end();
    frames();
    EXPECT_EQ(around(200, 200), (std::vector{Color4B(128, 0, 0, 255), kDark, kDark, kDark}));

    ASSERT_TRUE(canvas->saveToFile(folder.path("canvas.png")));
    const Image saved = Image::load(folder.path("canvas.png")).value();
    // The file keeps the full red beside its alpha of 128, whereas the screen shows red already
    // halved over black. Image rows count from the top, so 10, 10 is the upper left quarter.
    EXPECT_TRUE(isNear(saved.pixelAt(10, 10), {255, 0, 0, 128}));
    EXPECT_EQ(saved.pixelAt(10, 90).a + saved.pixelAt(90, 10).a, 0);
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

TEST_F(DrawingTest, ProgressTimersSweepFromTwelveOrFillAsABar) {
    const auto timer = [&](float x, float percentage) {
        ProgressTimer* node = show(ProgressTimer::create(solidSprite(kRed)), x, 100);
        node->setPercentage(percentage);
        return node;
    };
    timer(100, 25);
    // Three quarters of a turn against the clock leave just the upper right quarter dark.
    timer(300, 75)->setReverseDirection(true);
    timer(700, 100);
    ProgressTimer* bar = timer(500, 30);
    bar->setType(kProgressTimerBar);
    // With the midpoint at the left and change in x alone, 30 percent of the 100 pixels fill x
    // from 450 to 480 at full height.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    frames();
    EXPECT_EQ(around(100, 100, 40), (std::vector{kDark, kRed, kDark, kDark}));
    EXPECT_EQ(around(300, 100, 40), (std::vector{kRed, kDark, kRed, kRed}));
    EXPECT_EQ(litPixels({650, 50, 100, 100}), 10000);
    EXPECT_EQ(litPixels({450, 50, 30, 100}), 3000);
    EXPECT_EQ(litPixels({480, 50, 70, 100}), 0);
}

TEST_F(DrawingTest, ShapesAndGradientsCoverWhatTheyShould) {
    DrawNode* shapes = show(DrawNode::create());
    // Starts at 90 degrees and sweeps by -90, which is the upper right quarter. Were the last
    // angle an end, the lower right would be red as well.
    shapes->drawSector({100, 100}, 50, 90, -90, Color4F(kRed));
    shapes->drawSegment({200, 100}, {300, 100}, 4, Color4F(kRed));
    show(GradientLayer::create(kRed, kBlue), 400, 0);
    frames();
    EXPECT_EQ(around(100, 100, 20), (std::vector{kDark, kRed, kDark, kDark}));
    // 100 long and 4 wide in total: the width is not a radius, and the ends are not extended.
    EXPECT_EQ(litPixels({190, 90, 120, 20}), 400);
    EXPECT_TRUE(isNear(pixel(500, 639), kRed));
    EXPECT_TRUE(isNear(pixel(500, 0), kBlue));
}

TEST_F(DrawingTest, AnOrbitMakesTheNearEdgeTallerThanTheFarOne) {
    Sprite* card = show(solidSprite(kRed, 300), 480, 320);
    card->runAction(OrbitCamera::create(1, 1, 0, 0, 90, 0, 0));
    // Two thirds of a 90 degree turn is 60 degrees, at which the 300 wide card would measure about
    // 150 across if seen without perspective.
    runFor(2.0 / 3);
    // A strip one pixel high measures the width; the strips one pixel wide below measure the
    // height on the near right side and on the far left side.
    EXPECT_LT(litPixels({0, 320, 960, 1}), 165);
    EXPECT_GT(litPixels({560, 0, 1, 640}), 340);
    EXPECT_NEAR(litPixels({425, 0, 1, 640}), 255, 15);
}

TEST_F(DrawingTest, LabelsDrawChineseWrapAndAlignInTheirBox) {
    Label* line = show(Label::create("汉字 text", LW_SAMPLE_FONT, 30), 200, 500);
    const Size extent = line->getContentSize();
    // A height of 0 lets the box grow. Two characters fit into 70, so five make three lines.
    Label* wrapped = show(Label::create("汉字汉字汉", LW_SAMPLE_FONT, 30, {70, 0}, kTextAlignmentRight), 500, 300);
    EXPECT_EQ(wrapped->getContentSize(), Size(70, 3 * extent.height));
    frames();
    EXPECT_GT(litPixels(line->boundingBox()), 600);
    const Rect box = wrapped->boundingBox();
    // The last line holds a single character. It is aligned to the right, so the left half of the
    // lowest strip stays empty.
    EXPECT_EQ(litPixels({box.x, box.y, 35, extent.height}), 0);
    EXPECT_GT(litPixels({box.x + 35, box.y, 35, extent.height}), 150);

    const test::LogCapture log;
    // A font that cannot be found is replaced, here with the same extent as the sample font, and
    // is reported once.
    EXPECT_EQ(Label::create("汉字 text", "missing.ttf", 30)->getContentSize(), extent);
    EXPECT_EQ(log.count("missing.ttf"), 1u);
}

TEST_F(DrawingTest, BitmapLabelsPlaceGlyphsWithKerningAndLines) {
    quarters().savePng(folder.path("glyphs.png"));
    const std::string font = folder.write("font.fnt", R"(common lineHeight=12 base=10 pages=1
page id=0 file="glyphs.png"
char id=65 x=0 y=0 width=20 height=10 xoffset=0 yoffset=2 xadvance=22 page=0
char id=27721 x=0 y=10 width=20 height=10 xoffset=1 yoffset=0 xadvance=24 page=0
kerning first=65 second=27721 amount=4)");
    BitmapLabel* label = show(BitmapLabel::create("A汉?\nA", font.c_str()));
    label->setAnchorPoint({});
    label->setAlignment(kTextAlignmentRight);
    frames();
    // A advances 22 and the kerning adds 4, so the second glyph's cell starts at 26 and ends at
    // 50. The "?" is not in the font and takes no room. Two lines of 12 make 24.
    EXPECT_EQ(label->getContentSize(), Size(50, 24));
    // The second glyph is drawn at 26 + 1 = 27. The A below is aligned to the right, at 50 - 22 =
    // 28, and its yoffset of 2 lowers its top from 12 to 10. Three glyphs of 200 pixels give 600.
    EXPECT_EQ(litPixels({0, 12, 20, 10}) + litPixels({27, 14, 20, 10}) + litPixels({28, 0, 20, 10}), 600);
    EXPECT_EQ(pixel(35, 20), kBlue);
}

TEST_F(DrawingTest, ProgramsGetTheirUniformsAndBadOnesAreReported) {
    Sprite* sprite = show(solidSprite(kRed, 128), 164, 164);
    sprite->setSecondTexture(Texture::create(solidImage(1, 1, kBlue)));
    sprite->setShaderProgram(effect(R"(
        uniform sampler2D u_texture1; uniform vec2 u_textureSize, u_vertexOffset; uniform float u_time;
        void main() {
            gl_FragColor = vec4(u_textureSize.x / 255.0, u_vertexOffset.y / 255.0,
                                texture2D(u_texture1, vec2(0.5)).b * u_time, 1.0);
        })"));
    sprite->getShaderProgram()->setUniformFloat("u_time", 0.2f);
    frames();
    // Red is the texture width, 128. Green is the sprite's lower edge, 164 - 64 = 100. Blue is the
    // second texture's full blue times 0.2, which is 51.
    EXPECT_TRUE(isNear(pixel(164, 164), {128, 100, 51, 255}));

    const test::LogCapture log;
    EXPECT_EQ(effect("void main() { nonsense; }"), nullptr);
    // The message must give both the name of the program and the compiler's own complaint.
    EXPECT_TRUE(log.contains("effect.fsh") && log.contains("nonsense"));
}

TEST_F(DrawingTest, EverythingComesBackAfterALostContext) {
    quarters().savePng(folder.path("file.png"));
    show(Sprite::create(folder.path("file.png")), 100, 100)->setScale(4);
    // Filtering is set on the texture after loading, as the uniform below is on its program, so
    // both must be restored along with the data.
    TextureCache::shared().textureForKey(folder.path("file.png"))->setSmooth(false);
    show(Label::create("汉字", LW_SAMPLE_FONT, 40), 300, 100);
    Sprite* shaded = show(solidSprite(kRed), 500, 100);
    shaded->setShaderProgram(effect("uniform vec4 u_tint; void main() { gl_FragColor = u_tint; }"));
    shaded->getShaderProgram()->setUniformVec4("u_tint", 0, 1, 1, 1);
    show(ClippingNode::create(box({0, 300, 50, 50})))->addChild(ColorLayer::create(kBlue));
    // One canvas gets a handler that can paint it again and the other does not, yet both must look
    // the same after the loss.
    for (const bool redraws : {false, true}) {
        // 51 pixels of two bytes make a row of 102, which is no multiple of four. The clear colour
        // fits four bits a channel exactly, 0.4 being 6 / 15, so nothing is lost to rounding.
        RenderTexture* canvas = show(RenderTexture::create(51, 50, PixelFormat::kRgba4444), redraws ? 700 : 800, 100);
        // Copies the pointer, because the handler is called long after this round of the loop has
        // ended.
        const auto paint = [canvas] {
            canvas->beginWithClear(0, 0.4f, 1, 1);
            box({0, 0, 20, 20})->visit();
            canvas->end();
        };
        if (redraws) canvas->setRedrawHandler(paint);
        paint();
    }
    frames();
    const Image before = screenshot();
    // Stops here if the canvas was not drawn in the first place; two equally empty pictures would
    // otherwise pass.
    ASSERT_EQ(pixel(800, 100), Color4B(0, 102, 255, 255));

    loseContext();
    frames();
    EXPECT_EQ(test::shareDiffering(before, screenshot(), 0), 0);
}

}  // namespace
}  // namespace engine
