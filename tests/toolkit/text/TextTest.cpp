/*
 * Checks how text is measured, cut and laid out, from single UTF-8 strings up to rich text with
 * pictures and links. The rich text tests call the Lua helper `rich`, which stores a new box in
 * the global `box`, then append content and read back the lines. Expected positions and sizes
 * follow from a character width of 10.
 */
#include "engine/script/ScriptHandler.h"
#include "support/ToolkitTest.h"
#include "toolkit/text/CCGUIStringHelper.h"

namespace CCGUI {
namespace {

TEST(StringHelper, WideCharactersCountTwiceAndAWalkEndsAtABadByte) {
    EXPECT_EQ(CCGUIStringHelper::getUTF8CharacterCount("a汉😀"), 5);
    // The literal is split because a hex escape takes in all hex digits that follow, so c and d
    // would become part of it. The count stops at the bad byte and keeps the two characters before
    // it.
    EXPECT_EQ(CCGUIStringHelper::getUTF8CharacterCount("ab\xFF"
                                                       "cd"),
              2);
    EXPECT_EQ(CCGUIStringHelper::getUTF8CharacterCount("a\xE6\xB1"), 1);

    // The flag decides what happens when a wide character straddles the limit: at 3, true stops
    // before 字 and false takes it in. A text shorter than the count gives an empty string, as does
    // null.
    const std::tuple<const char*, int, bool, const char*> cuts[] = {{"abcdef", 3, true, "abc"},
                                                                    {"汉字汉", 3, true, "汉"},
                                                                    {"汉字汉", 3, false, "汉字"},
                                                                    {"ab", 5, true, ""},
                                                                    {nullptr, 1, true, ""}};
    for (const auto& [text, count, before, cut] : cuts)
        EXPECT_EQ(CCGUIStringHelper::getUTF8Sub(text, count, before), cut);
    EXPECT_EQ(CCGUIStringHelper::iconvGBKToUTF8("\xBA\xBA"), "汉");
}

/// At size 10 every Chinese character of the font is 10 wide.
class TextTest : public test::ToolkitTest {
protected:
    TextTest() {
        // `runs` lists the pieces as line:characters. It divides the byte length by 3, the UTF-8
        // size of 汉, so it suits only texts made of such characters.
        run(R"(white = ccc3(255, 255, 255)
            function rich(width)
                box = RichTextBox:create("rich", Size(width, 40), 20) box:setAnchorPoint(Point(0, 0)) root:addWidget(box)
                return box
            end
            function runs()
                local found = {}
                for _, run in ipairs(box:getWidgets()) do
                    found[#found + 1] = run:getUIData():getInt("line") .. ":" .. #run:getText() / 3
                end
                return table.concat(found, " ")
            end)");
    }
};

TEST_F(TextTest, ATextBoxAlignsItsLabelOrTakesItsSize) {
    // Five characters are 50 wide, so right alignment in 200 puts the label's centre at 175. With
    // auto size the box shrinks to 20 for two characters, and setting nil leaves the text alone.
    run(R"(t = TextBox:create("t", "汉汉汉汉汉") t:setFontSize(10) t:setContentSize(Size(200, 100))
           t:setTextAlign(kTextAlignmentRight) t:setTextVAlign(kVerticalTextAlignmentBottom)
           note(t:getLabel():getPositionX(), t:getLabel():boundingBox().y)
           t:setAutoSize(true) t:setText("汉汉") t:setText(nil) note(t:getContentSize().width, t:getText()))");
    EXPECT_EQ(notes(), "175 0 20 汉汉");

    run("b = TextBMBox:create('b', 'text', 'absent.fnt') note(b:getText() == '', b:getOpacity(), b:setText('x'))");
    EXPECT_EQ(notes(), "true 0 false");
}

TEST_F(TextTest, RichTextBreaksLinesByWidthAndAtLineFeedsAndAlwaysEnds) {
    // Ten characters fill a width of 100 exactly and stay on one line. Two line feeds in a row
    // make one break, and a final one leaves an empty piece on a new line. When not even one
    // character fits, the first line stays empty and each later line takes one character, so the
    // layout still ends.
    const std::tuple<int, const char*, const char*> cases[] = {{100, "('汉'):rep(25)", "1:9 2:10 3:6"},
                                                               {100, "('汉'):rep(10)", "1:10"},
                                                               {95, "('汉'):rep(20)", "1:9 2:9 3:2"},
                                                               {100, "'汉\\n\\n汉\\n'", "1:1 2:1 3:0"},
                                                               {100, "'\\n'", "1:0"},
                                                               {0, "('汉'):rep(3)", "1:0 2:1 3:1 4:1"},
                                                               {-5, "('汉'):rep(2)", "1:0 2:1 3:1"}};
    for (const auto& [width, content, expected] : cases) {
        run(engine::format("rich(%d):appendText(%s, 'WRYH.ttf', 10, white)", width, content));
        EXPECT_EQ(text("runs()"), expected) << width << " " << content;
    }
    EXPECT_TRUE(log.contains("Error!!:RichTextBox entity.charWidths[0](10.00) > m_dimension.width(0.00)"));
}

TEST_F(TextTest, PicturesFitTheLineAndResizingKeepsTheFirstLineAtTheTop) {
    addPicture("face", test::solidImage(60, 40, test::kRed));
    // Eight characters leave 20 of the 100, too little for the picture, which is halved to 30 x 20
    // and opens the second line. Three lines of 20 make the height 60, and the longest line makes
    // the width 80. The first piece then moves up to 40.
    run(R"(rich(100):appendText(("汉"):rep(8), "WRYH.ttf", 10, white)
           face = ImageBox:createWithFrameName("face", "face") box:appendImage(face)
           box:appendText("汉\n汉", "WRYH.ttf", 10, white) box:adjustSize()
           note(box:getContentSize(), face:boundingBox(), box:getWidget(0):getPositionY()))");
    EXPECT_EQ(notes(), "Size(80, 60) Rect(0, 20, 30, 20) 40");
}

TEST_F(TextTest, AWrappedLinkKeepsItsHandlerUntilItsLastRunGoes) {
    const size_t before = engine::ScriptHandler::liveCount();
    // The link wraps, so its pieces share one handler. Removing the first piece must not release
    // it: the tap on the remaining piece still notes the link id 7. `adjustHeight` brings that
    // piece down to where the tap lands.
    run(R"(rich(100):appendLink(("汉"):rep(15), "WRYH.ttf", 10, white, function(run) note(run:getUIData():getInt("linkId")) end, 7)
           box:getWidget(0):removeFromParentWidget() box:adjustHeight())");
    frames();
    tap(30, 5);
    EXPECT_EQ(notes(), "7");
    run("box:clearContents()");
    EXPECT_EQ(engine::ScriptHandler::liveCount(), before);
}

}  // namespace
}  // namespace CCGUI
