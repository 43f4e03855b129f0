/*
 * Checks text labels by their size, their pixels and the draw calls they cost. A label measures
 * itself when asked but gets its texture only when a frame is drawn, so the tests call frames()
 * before they look at pixels. The two batching tests draw the same scene with
 * setPremultipliesPlainText off and then on, and demand equal pictures from fewer calls. That
 * switch is static, so it holds for all labels made or changed after it until it is set again.
 */
#include "framework/lw/text/CCLabelSDL.h"
#include "framework/lw/text/FontCache.h"
#include "support/ToolkitTest.h"

namespace {

using namespace engine;
using LabelTest = test::ToolkitTest;

/// A picture of straight colour, premultiplied as loaded files are.
Texture* sheet(Color4B color) {
    Image image = test::solidImage(24, 30, color);
    image.premultiply();
    return Texture::create(std::move(image));
}

/// Actors of two sheets with a name each, at places, sizes and turns that fall between pixels; then labels in every
/// look, which keep textures of their own.
Node* crowdWithNames(int count) {
    Node* crowd = Node::create();
    Texture* sheets[] = {sheet({200, 60, 40, 190}), sheet({40, 90, 220, 140})};
    for (int i = 0; i < count; ++i) {
        Node* actor = Node::create();
        // Neighbours stand 14.37 apart while a sheet is 24 wide, so actors overlap and a wrong
        // drawing order would show in the picture.
        actor->setPosition(20.0f + 14.37f * static_cast<float>(i), 120.0f + 9.71f * static_cast<float>(i % 11));
        // The two bodies use different sheets and the name a third texture, so the texture changes
        // with each part drawn.
        for (int part = 0; part < 2; ++part) {
            Sprite* body = Sprite::createWithTexture(sheets[part]);
            body->setPosition(0, 20.0f * static_cast<float>(part));
            actor->addChild(body);
        }
        CCLabelSDL* name =
            CCLabelSDL::create(format("name %d", i).c_str(), "WRYH.ttf", 12.0f + static_cast<float>(i % 5));
        name->setPosition(0.5f * static_cast<float>(i % 3), 44.25f);
        // Case 0 is left out on purpose of the list: such a name keeps its plain form beside the
        // scaled, turned, flipped and shifted ones.
        switch (i % 6) {
            case 1: name->setScale(1.7f); break;
            case 2: name->setScaleX(0.6f), name->setScaleY(0.8f); break;
            case 3: name->setRotation(33); break;
            case 4: name->setFlipX(true); break;
            case 5: name->setAnchorPoint({0, 0.3f}); break;
        }
        actor->addChild(name);
        crowd->addChild(actor);
    }
    // Tinted, faded, gray, lit, blended otherwise and outlined.
    for (int look = 0; look < 6; ++look) {
        CCLabelSDL* label = CCLabelSDL::create("汉字 look", "WRYH.ttf", 22);
        label->setPosition(170.3f + 130.3f * static_cast<float>(look), 500.6f);
        switch (look) {
            case 0: label->setColor({250, 200, 30}); break;
            case 1: label->setOpacity(140); break;
            case 2: label->setGray(1); break;
            case 3: label->setLight(0.5f); break;
            case 4: label->setBlendFunc({BlendFunc::kOne, BlendFunc::kOne}); break;
            case 5: label->enableStroke({200, 30, 30}, 0, 2); break;
        }
        crowd->addChild(label);
    }
    return crowd;
}

TEST_F(LabelTest, MeasuresAtOnceAndRendersOncePerBurstOfChanges) {
    CCLabelSDL* label = show(CCLabelSDL::create("", "WRYH.ttf", 20), 100, 100);
    EXPECT_FALSE(label->isLazyDirty());
    label->setString("汉字 text");
    label->setFontSize(30.7f);
    // The size is cut to a whole number, 30.7 to 30, and the width is known while there is still
    // no texture.
    EXPECT_EQ(label->getContentSize().width, font_query_width("WRYH.ttf", 30, "汉字 text"));
    EXPECT_EQ(label->getTexture(), nullptr);

    frames();
    // Holding a reference keeps the old texture alive, so a new one cannot come to lie at its
    // address and pass for the same. Setting an equal text, or another alignment for this single
    // line, must not render again.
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
    // Counts the columns one pixel wide that have any light in them. Rows copied with a wrong
    // pitch would each be shifted against the last and spread the bar over many columns. The check
    // for more than 80 lit pixels rules out passing with an empty picture.
    for (float x = 0; x < size.width; ++x) litColumns += litPixels({x, 0, 1, size.height}) > 0;
    EXPECT_LE(litColumns, 5);
    EXPECT_GT(litPixels(bar->boundingBox()), 80);
}

TEST_F(LabelTest, AnOutlineLiesBehindTheTextWhereverItsAnchorIsAndSurvivesALostContext) {
    // Both labels have the same text and outline and differ just in anchor and place.
    const auto outlined = [](Point anchor, float x) {
        CCLabelSDL* label = show(CCLabelSDL::create("口", "WRYH.ttf", 20), x, 100);
        label->setAnchorPoint(anchor);
        label->enableStroke(test::kRed.rgb(), 0, 2);
        return label;
    };
    const CCLabelSDL* labels[] = {outlined({0.5f, 0}, 100), outlined({0, 0}, 300)};
    frames();
    const auto around = [](const Node* label) {
        // The area is taken from each label's own box, starting 20 to its left, so the two
        // pictures can be equal only if the outline moves with the text.
        return Renderer::shared().readPixels({label->boundingBox().x - 20, 80, 70, 70});
    };
    EXPECT_EQ(test::shareDiffering(around(labels[0]), around(labels[1])), 0);

    const Image before = screenshot();
    int red = 0;
    // Looks along one row through the first label for the outline's red; the wide tolerance of 60
    // allows for softened edges.
    for (int x = 80; x < 120; ++x) red += test::isNear(pixel(x, 110), test::kRed, 60) ? 1 : 0;
    EXPECT_GE(red, 2);
    // Losing the context takes the textures with it, so an equal picture afterwards means that
    // text and outline were both rendered anew.
    loseContext();
    frames();
    EXPECT_EQ(test::shareDiffering(before, screenshot()), 0);
}

TEST_F(LabelTest, NamesJoinTheirActorsCallAndLookAsWithStraightAlpha) {
    constexpr int kActors = 60;
    const auto drawn = [&](bool premultiplies) {
        CCLabelSDL::setPremultipliesPlainText(premultiplies);
        Node* crowd = show(crowdWithNames(kActors));
        frames(2);
        const Image picture = screenshot();
        const size_t calls = Renderer::shared().drawCalls();
        // The crowd has to go before the next one is shown, or the second picture and its calls
        // would include both.
        crowd->removeFromParent();
        return std::pair{picture, calls};
    };
    // The order matters: the switch stays on after the second run, so the crowd shown after these
    // checks is premultiplied and is compared, after a lost context, with the straight picture.
    const auto [straight, straightCalls] = drawn(false);
    const auto [premultiplied, calls] = drawn(true);
    EXPECT_EQ(test::shareDiffering(straight, premultiplied, 0), 0);
    // Each name started a call, and its actor's next part another. Now two sheets and as many names as the call has
    // textures left share one; the labels of other looks still take calls of their own.
    EXPECT_EQ(straightCalls, 2 * kActors + 5);
    // Two places of a call go to the sheets. The division below rounds up: with 16 textures to a
    // call, 14 names fit, and 60 names need (60 + 13) / 14 = 5 calls, 10 with the other labels.
    const int namesPerCall = Renderer::shared().texturesPerCall() - 2;
    EXPECT_EQ(calls, (kActors + namesPerCall - 1) / namesPerCall + 5);

    show(crowdWithNames(kActors));
    frames();
    loseContext();
    frames(2);
    EXPECT_EQ(test::shareDiffering(straight, screenshot(), 0), 0);
}

TEST_F(LabelTest, ALabelJoinsThePicturesAroundItWhilePlainAndScriptsGetItsStraightTexture) {
    // Held here because both runs use this texture, and the first run removes its sprites at the
    // end.
    const RefPtr<Texture> pictures = sheet({200, 60, 40, 190});
    const auto steps = [&](bool premultiplies) {
        CCLabelSDL::setPremultipliesPlainText(premultiplies);
        Node* holder = show(Node::create());
        CCLabelSDL* label = CCLabelSDL::create("汉字 text", "WRYH.ttf", 20);
        label->setPosition(300.3f, 200.6f);
        for (Node* node : {static_cast<Node*>(Sprite::createWithTexture(pictures)), static_cast<Node*>(label),
                           static_cast<Node*>(Sprite::createWithTexture(pictures))}) {
            // Only the sprites are placed here. The second finds two children already there and
            // goes 40.6 to the right of the first, with the label between them in drawing order.
            if (node != label)
                node->setPosition(290.4f + 20.3f * static_cast<float>(holder->getChildrenCount()), 200.2f);
            holder->addChild(node);
        }
        set("label", label);
        std::vector<std::pair<Image, size_t>> drawn;
        // The steps build on each other: each change of colour or opacity is undone by the next
        // step, and setString gives the label a new texture in place of the one a script holds.
        for (const char* step : {"", "label:setColor(ccc3(250, 200, 30))", "label:setColor(ccc3(255, 255, 255))",
                                 "label:setOpacity(100)", "label:setOpacity(255)", "texture = label:getTexture()",
                                 "label:setString('again')", "texture = label:displayFrame():getTexture()"}) {
            run(step);
            frames();
            drawn.emplace_back(screenshot(), Renderer::shared().drawCalls());
            if (std::string_view(step).starts_with("texture")) {
                EXPECT_TRUE(truth("texture:getContentSize().width == label:getContentSize().width"));
                EXPECT_TRUE(truth("texture:getPixelsHigh() == label:getContentSize().height"));
                // What a script receives has straight alpha and exactly the label's size,
                // whichever way the label is being drawn.
                EXPECT_FALSE(truth("texture:hasPremultipliedAlpha()"));
                EXPECT_EQ(number("label:getTextureRect().x"), 0);
            }
        }
        holder->removeFromParent();
        return drawn;
    };
    const auto straight = steps(false);
    const auto premultiplied = steps(true);
    // Tinted, faded, and once a script holds its texture, it has a call between the pictures' two.
    const size_t calls[] = {1, 3, 1, 3, 1, 3, 1, 3};
    // Pictures must agree exactly at each step. With straight alpha the label always parts the two
    // sprites, which makes three calls.
    for (size_t step = 0; step < straight.size(); ++step) {
        EXPECT_EQ(test::shareDiffering(straight[step].first, premultiplied[step].first, 0), 0) << step;
        EXPECT_EQ(straight[step].second, 3u) << step;
        EXPECT_EQ(premultiplied[step].second, calls[step]) << step;
    }
}

TEST_F(LabelTest, AMissingFontFallsBackAndANullTextIsAnError) {
    run("label = CCLabelSDL:create('汉字', 'absent.ttf', 30) label:setPosition(100, 100) root:addChild(label)");
    frames();
    // The label is drawn with another font, yet the width query for the absent file answers 0, so
    // a caller cannot measure the fallback by that name.
    EXPECT_GT(litPixels({60, 80, 80, 40}), 300);
    EXPECT_EQ(font_query_width("absent.ttf", 30, "汉字"), 0);
    EXPECT_TRUE(fails("label:setString(nil)", "Invalid string"));
    // The failed call leaves the former text in place.
    EXPECT_EQ(text("label:getString()"), "汉字");
}

}  // namespace
