/*
 * Checks what pictures look like on screen: how an image is fitted to its box, how a subtree is
 * drawn from a cache, and how GIF files are decoded and played. The cached tests compare
 * screenshots with one taken before caching began. GIF input is assembled in memory by a small
 * builder, so a test can state the exact pixels, delays and damage it needs, either for the
 * decoder alone or for a widget playing the file.
 */
#include "engine/render/Renderer.h"
#include "support/ToolkitTest.h"
#include "toolkit/core/ImageRenderManager.h"
#include "toolkit/image/GifDecoder.h"

namespace CCGUI {
namespace {

using namespace engine;
using test::kBlue;
using test::kGreen;
using test::kRed;

class PictureTest : public test::ToolkitTest {
protected:
    PictureTest() {
        addPicture("red", test::solidImage(100, 50, kRed));
        addPicture("blue", test::solidImage(10, 10, kBlue));
        run(R"(function picture(name, parent, x, y)
                   local box = ImageBox:createWithFrameName(name, name) box:setPosition(x, y) parent:addWidget(box)
                   return box
               end)");
    }
};

TEST_F(PictureTest, APictureIsFittedToItsBoxAndOnlyAnotherKindResizesIt) {
    // The 100 by 50 image is first stretched over the whole box. Geometric scaling keeps its
    // proportions, so the factor is 2 for both sides and the result is 200 by 100.
    run("box = picture('red', root, 200, 200) box:setContentSize(Size(200, 200))");
    frames();
    EXPECT_EQ(litPixels({0, 0, 400, 400}), 200 * 200);
    run("box:setGeometricScaling(true)");
    frames();
    EXPECT_EQ(litPixels({0, 0, 400, 400}), 200 * 100);

    // Replacing a plain image with another plain one keeps the box size. Changing to a nine-part
    // image takes the image's own size, 10 by 10, and the flip is expected to read back as false
    // there.
    run(R"(box:setImageTexture(ImageTexture:createWithFrameName("blue")) note(box:getContentSize())
           box:setImageTexture(ImageTexture:createWithFrameName("blue", "3,3,3,3")) box:setFlipX(true)
           note(box:getContentSize(), box:isFlipX(), ImageBox:create("empty"):getOpacity()))");
    EXPECT_EQ(notes(), "Size(200, 200) Size(10, 10) false 0");
}

TEST_F(PictureTest, AHostileNameReachesTheErrorHandlerAsText) {
    // If the name were pasted into script source, it would end the string and run the assignment.
    // It must arrive unchanged in the message, and `injected` must stay unset.
    EXPECT_TRUE(fails(R"lua(ImageBox:create("'); injected = true --", nil))lua",
                      "name: '); injected = true -- texture is NULL."));
    EXPECT_FALSE(truth("injected"));
}

// Starts with a panel that is already drawn from its cache. On screen, red is centred at (200,
// 150) and blue at (200, 250).
class CachedRenderingTest : public PictureTest {
protected:
    CachedRenderingTest() {
        run(R"(panel = Widget:create("panel", Point(200, 200), Size(200, 200)) root:addWidget(panel)
               red, blue = picture("red", panel, 100, 50), picture("blue", panel, 100, 150)
               text = TextBox:create("text", "汉字") text:setPosition(40, 150) panel:addWidget(text)
               button = Button:create("button", Point(160, 150), Size(40, 30)) button:setTitle("Go")
               button:setTitleColor(ccc3(0, 255, 0), ccc3(0, 255, 0)) panel:addWidget(button))");
        frames();
        // Must be taken before caching is switched on, since it is the reference for `difference`.
        // Switching on twice must still give a single cache entry.
        live = screenshot();
        run("panel:setRenderActive(true) panel:setRenderActive(true)");
        runFor(0.2);
    }
    double difference() const { return test::shareDiffering(live, screenshot()); }

    Image live;
};

TEST_F(CachedRenderingTest, OneQuadShowsTheSubtreeAlsoAfterALostContext) {
    // The whole panel costs one quad. Losing the context destroys the cached picture, which must
    // be drawn again without the script asking for it.
    EXPECT_EQ(Renderer::shared().quadsDrawn(), 1u);
    EXPECT_EQ(difference(), 0);
    EXPECT_EQ(ImageRenderManager::sharedMgr()->size(), 1u);
    loseContext();
    frames();
    EXPECT_EQ(difference(), 0);
}

TEST_F(CachedRenderingTest, AChangeShowsWithinTheCadenceOrAtOnceWhenForced) {
    // Forcing a redraw first fixes the point from which the cadence counts. Hiding blue therefore
    // does not show in the next frame but does within the three after it.
    run("panel:renderDirty(true)");
    frames();
    run("blue:setVisible(false)");
    frames();
    EXPECT_EQ(pixel(200, 250), kBlue);
    frames(3);
    EXPECT_EQ(pixel(200, 250), test::kBlack);
    // Forcing from a child must reach the cache of the panel above it, so one frame is enough
    // here.
    run("blue:setVisible(true) blue:renderDirty(true) blue:setGray(0)");
    frames();
    EXPECT_EQ(pixel(200, 250), kBlue);
}

TEST_F(CachedRenderingTest, EveryWayOutOfTheCacheLeavesTheWidgetsVisible) {
    // Without the cache the panel needs four quads again, matching its two pictures, text and
    // button title.
    for (const char* leave : {"panel:renderHot()", "panel:setRenderActive(false)"}) {
        run(std::string("panel:renderCool() ") + leave);
        frames();
        EXPECT_EQ(Renderer::shared().quadsDrawn(), 4u) << leave;
        EXPECT_EQ(difference(), 0) << leave;
    }
    // Blue leaves while its panel is cached and must be drawn by itself. Its position (100, 150)
    // now counts from root, so it appears there on screen.
    run("panel:setRenderActive(true) panel:renderCool() root:addWidget(blue)");
    frames();
    EXPECT_EQ(pixel(100, 150), kBlue);
}

TEST_F(CachedRenderingTest, TheWholeScreenTurnsGrayExceptOneWidget) {
    run("Widget:whiteBlack(blue, true)");
    runFor(0.2);
    // Pure red turns into 255 times 0.299, about 76, the usual weight of red in brightness. Blue
    // keeps its colour although it is part of the same cached panel.
    EXPECT_TRUE(test::isNear(pixel(200, 150), {76, 76, 76, 255}));
    EXPECT_EQ(pixel(200, 250), kBlue);
    run("Widget:whiteBlack(blue, false)");
    runFor(0.2);
    EXPECT_EQ(difference(), 0);
}

/// Assembles GIF files by hand, with the palette black, red, green, blue.
struct Gif {
    explicit Gif(int width = 2, int height = 1, bool hasPalette = true) {
        // The flag byte announces a palette of four colours. The two zero bytes after it are the
        // background index and the aspect ratio.
        bytes = "GIF89a" + word(width) + word(height) + (hasPalette ? '\x81' : '\0') + word(0);
        // The length is given because the literal contains zero bytes and would otherwise end at
        // the first.
        if (hasPalette) bytes += std::string("\0\0\0\xFF\0\0\0\xFF\0\0\0\xFF", 12);
    }
    Gif& control(int disposal, int hundredths) {
        // Disposal sits two bits up in the flag byte. The last two zero bytes are the transparent
        // index, unused as its flag is not set, and the end of the block.
        bytes += "!\xF9\x04" + std::string(1, static_cast<char>(disposal << 2)) + word(hundredths) + word(0);
        return *this;
    }
    /// Codes of eight bits (seven and one more) that are never compressed: clear, the indices, end.
    Gif& picture(int left, int top, const std::string& row, int rows = 1) {
        // Rows must stay short: the decoder's code table grows with the indices read, and codes
        // would widen to nine bits once it is full at 256 entries.
        const std::string codes = '\x80' + row + '\x81';
        // Width comes from the row and height from `rows`, so an empty row or 0 rows gives a
        // picture without area. The data must fit one block, because its length is a single byte.
        bytes += ',' + word(left) + word(top) + word(static_cast<int>(row.size())) + word(rows) + '\0' + '\7' +
                 static_cast<char>(codes.size()) + codes + '\0';
        return *this;
    }
    // The closing byte goes on a copy, so more pictures can still be added afterwards.
    std::string file() const { return bytes + ';'; }
    std::vector<GifPicture> decode() const { return decodeGif(asBytes(file()), 4096); }
    // GIF stores numbers with the low byte first.
    static std::string word(int value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }

    std::string bytes;
};

TEST(GifDecoder, ComposesByDisposalAndCutsWhatLiesOutsideScreenOrPalette) {
    // The second picture starts at x 1, so only its first index, green, fits the two-pixel screen.
    // Index 127 has no colour in the palette and comes out as an empty pixel. The last picture
    // lies below the screen but still counts as one. It is expected empty because disposal 2 stays
    // in force without a new control block, clearing the blue before it.
    const auto pictures = Gif()
                              .control(1, 10)
                              .picture(0, 0, "\1\1")
                              .control(2, 20)
                              .picture(1, 0, "\2\3\3")
                              .picture(0, 0, "\x7F\3")
                              .picture(0, 9, "\1\1")
                              .decode();
    std::vector<Color4B> pixels;
    for (const GifPicture& picture : pictures)
        pixels.insert(pixels.end(), {picture.image.pixelAt(0, 0), picture.image.pixelAt(1, 0)});
    EXPECT_EQ(pixels, (std::vector<Color4B>{kRed, kRed, kRed, kGreen, {}, kBlue, {}, {}}));
}

TEST(GifDecoder, RefusesWhatIsDamagedOrTooLarge) {
    // Both sides are within the limit of 4096, but three composed pictures at four bytes a pixel
    // would take about 192 MB from a tiny file.
    Gif bomb(4096, 4096);
    for (int i = 0; i < 3; ++i) bomb.picture(0, 0, "\1");
    const std::string good = Gif().picture(0, 0, "\1\2").file();
    // In order: no GIF at all, no picture, data cut off inside the codes, too much in total, no
    // palette, no screen area, and a screen wider than the limit.
    for (const std::string& file : {std::string("PNG"), Gif().file(), good.substr(0, good.size() - 4), bomb.file(),
                                    Gif(2, 1, false).picture(0, 0, "\1").file(), Gif(0, 0).picture(0, 0, "\1").file(),
                                    Gif(5000, 1).picture(0, 0, "\1").file()}) {
        EXPECT_TRUE(decodeGif(asBytes(file), 4096).empty());
    }
}

TEST_F(PictureTest, AGifLoopsByItsDelaysAndMayRemoveItselfAtTheEnd) {
    set("path", file("a.gif", Gif().control(1, 9).picture(0, 0, "\1\1").control(1, 19).picture(0, 0, "\2\2").file()));
    // Scaling by 20 turns the 2 by 1 picture into 40 by 20 pixels, so the probe at its centre is
    // well covered. The handler removes the widget while its own playback is calling it.
    run(R"(gif = ImageGIF:create("gif", path) gif:setPosition(100, 100) gif:setScale(20) root:addWidget(gif)
           gif:setPlayOverCall(CallFunc:create(function() note("over") gif:removeFromParentWidget() end))
           note(ImageGIF:create("gif", "absent.gif")))");
    // 9 and 19 hundredths add up to 0.28 seconds. Red shows at the second frame, green still at
    // the eighth, and the ninth completes the loop.
    EXPECT_NEAR(number("gif:getPlaySecs()"), 0.28, 1e-6);
    frames(2);
    EXPECT_EQ(pixel(100, 100), kRed);
    frames(6);
    EXPECT_EQ(pixel(100, 100), kGreen);
    frames();
    EXPECT_EQ(notes(), "nil over");
    EXPECT_TRUE(log.contains("absent.gif"));
}

TEST_F(PictureTest, AGifPictureWithoutAreaDrawsNothingAndTheOthersStillPlay) {
    set("path", file("a.gif", Gif()
                                  .control(1, 9)
                                  .picture(0, 0, "\1\1")
                                  .picture(0, 0, "")
                                  .picture(0, 0, "\2\2", 0)
                                  .picture(0, 0, "\3\3")
                                  .file()));
    run("gif = ImageGIF:create('gif', path) gif:setPosition(100, 100) gif:setScale(20) root:addWidget(gif)");
    // The one control block applies to the four pictures after it, and the two without area keep
    // their delay: 4 times 0.09 is 0.36.
    EXPECT_NEAR(number("gif:getPlaySecs()"), 0.36, 1e-6);
    std::vector<Color4B> shown;
    // Recording frame by frame shows that the earlier red stays visible while the empty pictures
    // take their turn.
    for (int frame = 0; frame < 9; ++frame) {
        frames();
        shown.push_back(pixel(100, 100));
    }
    // Each picture lasts three frames, the two without area too, so the blue comes with the ninth.
    std::vector<Color4B> expected(8, kRed);
    expected.push_back(kBlue);
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace CCGUI
