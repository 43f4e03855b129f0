#include "framework/lw/text/CCLabelSDL.h"
#include "framework/lw/text/FontCache.h"
#include "support/ToolkitTest.h"

namespace {

using namespace engine;
using LabelTest = test::ToolkitTest;

TEST_F(LabelTest, MeasuresAtOnceAndRendersOncePerBurstOfChanges) {
    CCLabelSDL* label = show(CCLabelSDL::create("", "WRYH.ttf", 20), 100, 100);
    EXPECT_FALSE(label->isLazyDirty());
    label->setString("汉字 text");
    label->setFontSize(30.7f);
    EXPECT_EQ(label->getContentSize().width, font_query_width("WRYH.ttf", 30, "汉字 text"));
    EXPECT_EQ(label->getTexture(), nullptr);

    frames();
    const RefPtr<Texture> texture = label->getTexture();
    label->setString("汉字 text");
    label->setHorizontalAlignment(kTextAlignmentRight);
    frames();
    EXPECT_EQ(label->getTexture(), texture);

    label->setString("");
    frames();
    EXPECT_EQ(litPixels({0, 0, 300, 300}), 0);
}

TEST_F(LabelTest, RowsAreNotShearedWhateverTheSurfacesPitch) {
    CCLabelSDL* bar = show(CCLabelSDL::create("|", "WRYH.ttf", 40));
    bar->setAnchorPoint({});
    frames();
    const Size size = bar->getContentSize();
    int litColumns = 0;
    for (float x = 0; x < size.width; ++x) litColumns += litPixels({x, 0, 1, size.height}) > 0;
    EXPECT_LE(litColumns, 5);
    EXPECT_GT(litPixels(bar->boundingBox()), 80);
}

TEST_F(LabelTest, AnOutlineLiesBehindTheTextWhereverItsAnchorIsAndSurvivesALostContext) {
    const auto outlined = [](Point anchor, float x) {
        // Off the pixel grid: on it, which texel an emulated renderer picks depends on the place.
        CCLabelSDL* label = show(CCLabelSDL::create("口", "WRYH.ttf", 20), x + 0.25f, 100);
        label->setAnchorPoint(anchor);
        label->enableStroke(test::kRed.rgb(), 0, 2);
        return label;
    };
    const CCLabelSDL* labels[] = {outlined({0.5f, 0}, 100), outlined({0, 0}, 300)};
    frames();
    const auto around = [](const Node* label) {
        return Renderer::shared().readPixels({label->boundingBox().x - 20, 80, 70, 70});
    };
    EXPECT_EQ(test::shareDiffering(around(labels[0]), around(labels[1])), 0);

    const Image before = screenshot();
    int red = 0;
    for (int x = 80; x < 120; ++x) red += test::isNear(pixel(x, 110), test::kRed, 60) ? 1 : 0;
    EXPECT_GE(red, 2);
    loseContext();
    frames();
    EXPECT_EQ(test::shareDiffering(before, screenshot()), 0);
}

TEST_F(LabelTest, AMissingFontFallsBackAndANullTextIsAnError) {
    run("label = CCLabelSDL:create('汉字', 'absent.ttf', 30) label:setPosition(100, 100) root:addChild(label)");
    frames();
    EXPECT_GT(litPixels({60, 80, 80, 40}), 300);
    EXPECT_EQ(font_query_width("absent.ttf", 30, "汉字"), 0);
    EXPECT_TRUE(fails("label:setString(nil)", "Invalid string"));
    EXPECT_EQ(text("label:getString()"), "汉字");
}

}  // namespace
