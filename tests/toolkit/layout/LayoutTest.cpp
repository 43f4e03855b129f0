/*
 * Writes small XML screens to a writable folder, opens them as widget trees through Lua and checks
 * what was built, drawn and reported. The first test calls the reader directly; the others share a
 * fixture whose script function open creates a layout, stores it in the global layout and adds it
 * to the root. Scripts record events with note, and notes() hands back what has gathered and
 * starts afresh, so the order of these calls matters. Parsed files stay cached by path, which is
 * why a test that rewrites a file must call morn_remove_unusefile() before it can see the new
 * content.
 */
#include <random>

#include "engine/action/InstantActions.h"
#include "engine/core/Log.h"
#include "support/ToolkitTest.h"
#include "toolkit/layout/MornLuaCode.h"
#include "toolkit/layout/MornReader.h"
#include "toolkit/layout/MornValues.h"
#include "toolkit/layout/MornWidget.h"

namespace CCGUI {
namespace {

using namespace engine;

// Odd values do not fail the parse, they fall back: "12.5px" keeps its leading number, "abc" reads
// as 0, and "True" with a capital counts as false.
TEST(MornReader, AttributesFollowTheirOwnRules) {
    std::string problem;
    const auto tree = readMornTree(R"(<?xml version="1.0"?><!-- a screen -->
        <View width="5" height="5" sceneHeight="300">
            stray text
            <Image name="" url="png.ui.bag.icon" skin="icon" x="12.5px" y="abc" visible="True"/>
            <BMLabel alpha="0.5" text="a &amp; &#x6C49;"/>
            <Label isHtml="true" lineHeight="30.9"/>
            <TextInput editable="yes"/>
        </View>)",
                                   problem);
    ASSERT_TRUE(tree) << problem;
    const auto& children = tree->root->children;
    // The stray text between the tags adds no child, so just the four elements are counted.
    ASSERT_EQ(children.size(), 4u);
    // The root takes its size from the scene attributes and ignores its own width and height of 5;
    // the absent sceneWidth gives 0.
    EXPECT_EQ(Size(tree->root->property.width, tree->root->property.height), Size(0, 300));
    const MornNodeProperty& image = children[0]->property;
    // An empty name is replaced by the element's type. In a resource name the first part is the
    // extension, so png.ui.bag.icon becomes ui/bag/icon.png; a name without dots serves as both
    // parts.
    EXPECT_EQ(image.name + " " + image.url + " " + image.skin, "Image ui/bag/icon.png icon.icon");
    EXPECT_EQ(Point(image.x, image.y), Point(12.5f, 0));
    EXPECT_FALSE(image.visible);
    // On a BMLabel 0.5 ends up as 0, whereas the Image with the same alpha in the next test is
    // drawn at half strength.
    EXPECT_EQ(children[1]->property.alpha, 0);
    EXPECT_EQ(children[1]->property.text, "a & 汉");
    EXPECT_EQ(children[2]->property.type, CCGUI_TYPE_RICHTEXTBOX);
    EXPECT_EQ(children[2]->property.lineHeight, 30);
    EXPECT_TRUE(children[3]->property.notEditable);
}

// Scene coordinates start at the lower left corner, while x and y in the XML count from the
// parent's top left. The tests convert by hand: an element with y="40" directly under the 640 high
// root has its top edge at 600.
class LayoutTest : public test::ToolkitTest {
protected:
    // The skin is red in its upper half and green in its lower one, so that a single pixel tells
    // which part of it is on the screen.
    LayoutTest() {
        Image skin = test::solidImage(100, 80, test::kRed);
        skin.paste(test::solidImage(100, 40, test::kGreen), 0, 40);
        addPicture("ui/skin.png", skin);
        set("folder", writable().path());
        // The global layout is assigned before anything else can go wrong, so a test can still
        // look at it after a script error in open. For a file that cannot be used it is nil and
        // nothing is added to the root.
        run(R"(function open(name, delayed)
                   layout = MornWidget:createWithLua("layout", folder .. name, true, delayed, noting("callback"))
                   if layout then layout:setPosition(480, 320) root:addWidget(layout) end
                   return layout
               end
               function watchLayouts()
                   for _, event in ipairs {"Inited", "Created", "Showed", "Hided", "Removed", "Destroyed"} do
                       local manager = WidgetManager:sharedMgr()
                       manager["setMornWidget" .. event .. "Handler"](manager, function(w) note(w:getName() .. event) end)
                   end
               end)");
    }
    // The root is as large as the whole scene, and open centres it at (480, 320), so positions in
    // the body are also distances from the scene's top left corner.
    void screen(const std::string& name, const std::string& body) {
        file(name, R"(<Dialog sceneWidth="960" sceneHeight="640">)" + body + "</Dialog>");
    }
};

// Positions are those of the widget's centre, measured from the parent's lower left corner. For ok
// that is x = 10 + 100 / 2 = 60 and y = 300 - 20 - 40 / 2 = 260.
TEST_F(LayoutTest, PlacesComponentsFromTheTopLeftAndConnectsTheirClicks) {
    file("parts/row.xml",
         R"(<View sceneWidth="200" sceneHeight="50"><Label name="inner" text="汉字" size="10"/></View>)");
    screen("main.xml", R"(
        <Box name="panel" x="100" y="40" width="400" height="300">
            <Button name="ok" x="10" y="20" width="100" height="40" skin="png.ui.skin" label="Go" onClick="onOk"
                    labelColors="0x0000ff,ffffff"/>
        </Box>
        <Image name="faint" url="png.ui.skin" x="600" alpha="0.5"/>
        <Label name="reserved" text="汉字汉" size="10" ignoreTextWhenCreate="true"/>
        <UIView name="row" source="parts/row.xml" y="500"/>)");
    run(R"(function onOk(widget) note(widget:getName()) end
           open("main.xml")
           note(layout:getScriptFileName(), layout:get("ok"):getPosition(), layout:get("ok"):getTitleTextBox():getTextColour().g)
           note(layout:get("reserved"):getContentSize().width, layout:get("reserved"):getText() == "")
           note(tolua.type(layout:get("row")), layout:get("inner"):boundingBox():maxY(), layout:isTouchable()))");
    // The 30 is the room kept for three characters of size 10, although the label itself starts
    // out empty. The 50 shows that inner touches the top of its 50 high row.
    EXPECT_EQ(notes(), "main Point(60, 260) 255 30 true MornWidget 50 true");
    frames();
    // The button's top left corner is at (110, 580), so this point lies 5 inside it on both axes.
    EXPECT_EQ(pixel(115, 575), test::kRed);
    // The picture covers 600 to 700 across and hangs from the top edge; red at half alpha over
    // black gives 127.
    EXPECT_TRUE(test::isNear(pixel(650, 630), {127, 0, 0, 255}));
    // The panel's lower left corner is at (100, 300), which puts the centre of ok at (160, 560).
    tap(160, 560);
    EXPECT_EQ(notes(), "ok");
}

// Each RadioGroup element starts a new group number, counted from 0, and the buttons inside it
// take that number. The CheckBox shows that its text box is measured by the text, two characters
// of size 10, and not by the 200 given as width.
TEST_F(LayoutTest, RadioButtonsJoinTheGroupOpenedLast) {
    screen("radios.xml", R"(<RadioGroup><RadioButton name="a" skin="png.ui.skin"/></RadioGroup>
                            <RadioGroup><RadioButton name="b"/></RadioGroup>
                            <CheckBox name="c" label="记住" labelSize="10" skin="png.ui.skin" width="200" height="40"/>)");
    run(R"(open("radios.xml")
           note(layout:get("a"):getGroupID(), layout:get("b"):getGroupID(), layout:get("c"):getTextBox():getContentSize().width))");
    EXPECT_EQ(notes(), "0 1 20");
}

TEST_F(LayoutTest, ContainersAndInputsAreBuiltWithTheirAttributes) {
    screen("kinds.xml", R"(
        <ProgressBar name="bar" skin="png.ui.skin"/><List name="view"/><Dialog name="window"/><ComboBox name="combo"/>
        <ListBox name="list"/><TextArea name="area"/><PanelGrid name="grid" rowCount="2" columnCount="3"/>
        <ItemBox name="strip" direction="left" segment="true" width="100" height="20"/>
        <Tab name="tabs" x="200" y="100" width="400" height="200" labels="a,b" skin="png.ui.skin" sizeGrid="4,4,4,4"
             buttonSize="80,30" interval="10" onClick="onClick"/>
        <TextInput name="input" y="600" width="200" height="40" content="secret" asPassword="true" onClick="onClick"/>)");
    // The kinds are noted in the order of the elements in the file, so the expected string has to
    // follow the XML above.
    run(R"(function onClick(widget) note(tolua.type(widget)) end
           for _, child in ipairs(open("kinds.xml"):getWidgets()) do note(tolua.type(child)) end)");
    EXPECT_EQ(notes(),
              "ProgressBar ScrollView Window ComboBox ListBox TextAreaBox GridBox ItemBox TabControl EditBoxWrap");
    run(R"(note(layout:get("bar"):getProgress(), layout:get("grid"):getNumPerPage(), layout:get("strip"):isSegment())
           note(layout:get("tabs"):getSelectedIndex(), layout:get("input"):getText()))");
    // The page size is 2 rows times 3 columns, and a password field still hands its real text to
    // the script.
    EXPECT_EQ(notes(), "1 6 true 0 secret");
    frames();
    // The second tab starts at 200 + 80 + 10 = 290, so its centre is at 330; the tabs' top edge is
    // at 540 and the buttons are 30 high, hence 525.
    tap(330, 525);
    tap(20, 20);
    run(R"(note(layout:get("tabs"):getSelectedIndex()))");
    // The click handlers receive the part that was touched, the TabButton and the EditBox, and not
    // the TabControl or EditBoxWrap around it.
    EXPECT_EQ(notes(), "TabButton EditBox 1");
}

// Some entries carry attributes because the element is not built without them, such as the url of
// an Image. They are pasted in right after the opening bracket, so an entry may hold whatever can
// stand inside a tag.
TEST_F(LayoutTest, EveryKindOfElementBuildsItsWidget) {
    file("parts/row.xml", "<View/>");
    const std::pair<const char*, const char*> cases[] = {{"View", "Widget"},
                                                         {"Box", "Widget"},
                                                         {"EmptyBox", "Widget"},
                                                         {"Panel", "Widget"},
                                                         {"Sprite", "Widget"},
                                                         {"Image url='png.ui.skin'", "ImageBox"},
                                                         {"ProgressBar", "ProgressBar"},
                                                         {"ScrollView", "ScrollView"},
                                                         {"List", "ScrollView"},
                                                         {"Button", "Button"},
                                                         {"Dialog", "Window"},
                                                         {"ComboBox", "ComboBox"},
                                                         {"Label", "TextBox"},
                                                         {"Label isHtml='true'", "RichTextBox"},
                                                         {"BMLabel", "TextBMBox"},
                                                         {"CheckBox", "CheckBox"},
                                                         {"RadioGroup", "Widget"},
                                                         {"RadioButton", "RadioButton"},
                                                         {"Tab labels='a'", "TabControl"},
                                                         {"TextInput", "EditBoxWrap"},
                                                         {"UIView source='parts/row.xml'", "MornWidget"},
                                                         {"GridBox rowCount='1' columnCount='1'", "GridBox"},
                                                         {"PanelGrid", "GridBox"},
                                                         {"ItemBox", "ItemBox"},
                                                         {"ListBox", "ListBox"},
                                                         {"TextArea", "TextAreaBox"}};
    for (const auto& [element, usertype] : cases) {
        screen("kind.xml", std::string("<") + element + " name='it' skin='png.ui.skin'/>");
        EXPECT_EQ(text("tolua.type(open('kind.xml'):get('it'))"), usertype) << element;
        // Every round writes to the same path. Unless the parsed file is dropped here, the next
        // open would get the tree of an earlier element from the cache.
        run("root:removeWidget(layout) morn_remove_unusefile()");
    }
}

// A node that fails takes its children with it, so lost never appears, yet the elements after it
// are still built. A missing picture is fatal for the Button but not for the Image.
TEST_F(LayoutTest, ANodeThatFailsIsReportedAndItsSiblingsAreBuilt) {
    screen("gaps.xml", R"(<Image name="noUrl"><Box name="lost"/></Image><Image name="empty" url="png.absent"/>
        <Button name="noSkin" skin="png.absent"/><UIView name="noFile" source="absent.xml"/><CheckBox name="bare"/>)");
    // The script error arises although the layout itself was created, which is why its children
    // can be listed afterwards.
    EXPECT_TRUE(fails("open('gaps.xml')", "addWidget NULL"));
    frames();
    run("for _, child in ipairs(layout:getWidgets()) do note(child:getName()) end");
    EXPECT_EQ(notes(), "empty bare");
    EXPECT_TRUE(log.contains("Warnig:create MornNode type:Image name:noUrl failed!"));
    EXPECT_TRUE(log.contains("CCGUI_TYPE_BUTTON image NULL named absent.png"));
    EXPECT_EQ(log.count("failed!"), 2u);
}

// Covers empty and truncated input, nesting that is far too deep, and files that include
// themselves directly or by way of another file. None may reach the script as a layout.
TEST_F(LayoutTest, BadFilesGiveNilAndALineThatNamesThem) {
    std::string bottomless;
    for (int i = 0; i < 500000; ++i) bottomless += "<a>";
    std::string deep;
    // Unlike the endless run of opening tags above, this text is well formed; it is refused all
    // the same.
    for (int i = 0; i < 100; ++i) deep = "<a>" + deep + "</a>";
    // Written with a leading ./ so that the loop through circle.xml is found even when the same
    // file is spelled in two ways.
    screen("other.xml", R"(<UIView source="./circle.xml"/>)");
    const std::pair<const char*, std::string> cases[] = {
        {"empty.xml", ""},
        {"cut.xml", "<View><Box x='1"},
        {"deep.xml", deep},
        {"bottomless.xml", bottomless},
        {"self.xml", R"(<View><UIView source="self.xml"/><UIView source="self.xml"/></View>)"},
        {"circle.xml", R"(<View><Box><UIView source="other.xml"/></Box></View>)"}};
    run("watchLayouts()");
    for (const auto& [name, content] : cases) {
        const std::string path = file(name, content);
        EXPECT_EQ(text(format("open('%s')", name)), "nil") << name;
        // The count is exact: self.xml includes itself twice and is still reported in one line.
        EXPECT_EQ(log.count(path), 1u) << name;
    }
    // A layout that could not be opened must not announce itself to the handlers, not even as
    // Inited.
    EXPECT_EQ(notes(), "");
}

TEST_F(LayoutTest, NestingGoesSixteenLayoutsDeepAndNoFurther) {
    for (int depth = 0; depth < 16; ++depth) {
        // File n includes file n + 1, so chain0 to chain16 make 17 files with 16 layouts nested
        // below the outermost one, exactly the limit.
        screen(format("chain%d.xml", depth), format(R"(<UIView source="chain%d.xml"/>)", depth + 1));
    }
    screen("chain16.xml", "");
    run("open('chain0.xml')");
    std::string deepest = "layout";
    // Each step goes down into the first child, so after 16 steps the expression stands for the
    // layout of chain16.xml.
    for (int depth = 0; depth < 16; ++depth) deepest += ":getWidgets()[1]";
    EXPECT_EQ(text("tolua.type(" + deepest + ")"), "MornWidget");

    // Three ways down a fan of four files a level, each including the four of the next, stay within the limit; the
    // fourth is a chain that goes one layout further. Only a walk that remembers what it has seen gets there soon.
    const auto includes = [](const char* kind, int depth, int count) {
        std::string elements;
        for (int i = 0; i < count; ++i) elements += format(R"(<UIView source="%s%d_%d.xml"/>)", kind, depth, i);
        return elements;
    };
    // Going down every path of the fan would mean 3 * 4^15, more than three billion visits, for
    // only 64 files.
    screen("wide.xml", includes("fan", 1, 3) + includes("way", 1, 1));
    for (int depth = 1; depth <= 16; ++depth) {
        for (int i = 0; i < 4; ++i)
            screen(format("fan%d_%d.xml", depth, i), depth < 16 ? includes("fan", depth + 1, 4) : "");
        // The way runs on to way17_0, one layout deeper than the fan, and it is included last so
        // that the fan is walked first.
        screen(format("way%d_0.xml", depth), includes("way", depth + 1, 1));
    }
    screen("way17_0.xml", "");
    EXPECT_EQ(text("open('wide.xml')"), "nil");
    EXPECT_EQ(log.count(writable().path("wide.xml") + " nests layouts more than 16 deep"), 1u);
    // The fan's files are reached from several includers. Meeting a file again on another path is
    // not a loop and must not be reported as one.
    EXPECT_EQ(log.count("includes itself"), 0u);
}

// Hiding twice gives a single Hided, since only a change is reported. Destroyed comes in the same
// run as the removal: the script's global layout does not keep the widget alive.
TEST_F(LayoutTest, ReportsItsWholeLife) {
    screen("plain.xml", "<Box/>");
    run("watchLayouts() open('plain.xml') layout:setVisible(false) layout:setVisible(false) layout:setVisible(true)");
    frames();
    run("layout:removeFromParentWidget()");
    EXPECT_EQ(notes(), "layoutInited layoutCreated layoutHided layoutShowed layoutRemoved layoutDestroyed");
}

// While its Destroyed handler runs, the layout is still readable, but no call made there may
// revive it or tie it to something that lives on. Each attempt is wrapped in pcall, so one that
// raises an error does not stop those after it.
TEST_F(LayoutTest, ADyingLayoutCannotBeKeptByItsLastHandler) {
    screen("plain.xml", "<Box/>");
    run(R"(WidgetManager:sharedMgr():setMornWidgetDestroyedHandler(function(dying)
               kept = dying
               pcall(dying.retain, dying) pcall(dying.autorelease, dying) pcall(root.addChild, root, dying)
               pcall(root.addWidget, root, dying) note(dying:getName())
               pcall(function() ClippingNode:create(dying) end) pcall(function() Button:create("b"):setParentWidget(dying) end)
           end)
           open("plain.xml"))");
    frames();
    run("layout:removeFromParentWidget()");
    frames();
    EXPECT_EQ(notes(), "layout");
    // The script's own reference must read as null by now, and root must not have gained a child
    // from the attempts.
    EXPECT_TRUE(truth("tolua.isnull(kept) and root:getChildrenCount() == 0"));
}

TEST_F(LayoutTest, ADelayedBuildTakesHalfOfEachFrameAndHoldsItsFileMeanwhile) {
    screen("slow.xml", "");
    std::string body;
    for (int i = 0; i < 5; ++i) body += R"(<UIView source="slow.xml"/>)";
    // The nameless nested layouts take their type as name, which is why UIView appears among the
    // notes below.
    screen("big.xml", body);
    // Each nested layout takes 10 ms of the 16.
    set("spend", CallFunc::create([] { Clock::advanceSeconds(0.010); }));
    // Inited gets its own handler after watchLayouts, so it leaves no note. It spends the time and
    // also drops unused files during the build, which must not take away the tree that is still
    // being read. The retain keeps the action alive over the frames to come.
    run(R"(spend:retain() open("big.xml", true):setVisible(false) watchLayouts()
           WidgetManager:sharedMgr():setMornWidgetInitedHandler(function() morn_remove_unusefile() spend:execute() end))");
    std::vector<double> built;
    for (int frame = 0; frame < 3; ++frame) {
        // Discards the notes of the round before, so that only those of the last round are left to
        // compare.
        notes();
        frames();
        built.push_back(number("layout:getChildWidgetCount()"));
    }
    EXPECT_EQ(built, (std::vector<double>{2, 4, 5}));
    // The layout was hidden right after it was opened, yet this is reported only after Created,
    // and the callback comes last of all.
    EXPECT_EQ(notes(), "UIViewCreated layoutCreated layoutHided callback");
}

/// The fuzzer has no GL and stops at the parsed tree; this goes on from there.
TEST_F(LayoutTest, AbsurdAttributesAreBuiltDrawnAndTouchedWithoutHarm) {
    const auto kinds = morn::list(
        "Box,Image,Label,Label isHtml='true',BMLabel,Button,CheckBox,RadioGroup,RadioButton,Tab,TextInput,"
        "TextArea,ProgressBar,ComboBox,ScrollView,ListBox,ItemBox,GridBox,PanelGrid");
    // The names skin, url, text and label must stay out of this list: the element already has
    // them, and XML does not allow an attribute twice.
    const auto attributes = morn::list(
        "x,y,width,height,alpha,touchScale,renderable,debug,sizeGrid,size,labelSize,lineHeight,color,stroke,fnt,"
        "labels,labelColors,buttonSize,dockType,offset,interval,rowCount,columnCount,segment");
    // Chosen around the limits of int and float, with an empty value, a lone comma and a list
    // mixed in. 3e38 lies just below the largest float.
    const char* values[] = {"",
                            "0",
                            "-1",
                            "7",
                            "1e-30",
                            "3e38",
                            "-3e38",
                            "65536",
                            "2147483647",
                            "-2147483648",
                            ",",
                            "true",
                            "2147483647,-9,2147483647,1"};
    // The fixed seed and the plain remainder below give the same 95 pages on every platform. A
    // standard distribution would not, as its algorithm is left to the library.
    std::mt19937 random(1);
    for (int round = 0; round < 5; ++round) {
        for (const std::string& kind : kinds) {
            std::string element = "<" + kind + " skin='png.ui.skin' url='png.ui.skin' text='a b' label='c'";
            for (const std::string& name : attributes) {
                if (random() % 2) element += " " + name + "='" + values[random() % std::size(values)] + "'";
            }
            SCOPED_TRACE(element);
            // The closing tag must not repeat attributes, so the kind is cut at its first blank;
            // without a blank, find returns npos and substr keeps it whole.
            screen("page.xml", element + "><Box width='9' height='9'/></" + kind.substr(0, kind.find(' ')) + ">");
            run("assert(open('page.xml'))");
            // Starts 5 inside the top left corner of the scene, where an element without a usable
            // x and y is placed.
            drag({5, 635}, {60, 600}, 1);
            run("root:removeWidget(layout) morn_remove_unusefile()");
        }
    }
}

TEST_F(LayoutTest, AFileIsParsedOnceUntilItIsDroppedUnused) {
    screen("page.xml", "<Box/>");
    run("open('page.xml')");
    // The second version goes unnoticed until the cache is emptied, hence 1 and then 2. The
    // layouts already on the root do not stop the file from being dropped.
    screen("page.xml", "<Box/><Box/>");
    run("note(open('page.xml'):getChildWidgetCount()) morn_remove_unusefile() "
        "note(open('page.xml'):getChildWidgetCount())");
    EXPECT_EQ(notes(), "1 2");
}

TEST_F(LayoutTest, TheCodeGeneratorWritesAModuleThatRuns) {
    // The quotation mark in the name has to be escaped in the generated Lua, or dofile could not
    // load the module.
    const std::string old =
        file("old.xml", R"(<Doc><Layer><Sprite name='a"b'><LabelTTF name="title"/></Sprite></Layer></Doc>)");
    ASSERT_TRUE(morn_luacode(*morn_cache(old.c_str()), writable().path("old.lua"), "oldPage"));
    // This util answers every function name with a function that returns that name, so each entry
    // in nodes tells which lookup the generated code chose for it.
    run(R"(util = setmetatable({}, {__index = function(_, name) return function() return name end end})
           dofile(folder .. "old.lua") oldPage.init() note(oldPage.nodes['a"b'], oldPage.nodes.title))");
    EXPECT_EQ(notes(), "getSpriteByTags getLabelByTags");
}

}  // namespace
}  // namespace CCGUI
