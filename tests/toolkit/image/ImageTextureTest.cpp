/*
 * Covers how an image is found by name, how nine-part sprites are reused and how equal strings are
 * shared. Lookup tries the registered sprite frames, then a file path, and otherwise logs the name
 * and returns nothing. The string table test uses no fixture, since it needs just the table and
 * the byte counter.
 */
#include "toolkit/image/ImageTexture.h"

#include <set>

#include "support/ToolkitTest.h"
#include "toolkit/core/StringTable.h"
#include "toolkit/image/ImageCacheManager.h"

namespace CCGUI {
namespace {

using ImageTextureTest = test::ToolkitTest;

TEST_F(ImageTextureTest, FindsAFrameThroughTheLocatorThenAFileThenSaysWhatIsMissing) {
    test::solidImage(64, 32, test::kRed).savePng(writable().path("ui.png"));
    set("picture", writable().path("ui.png"));
    set("sheet", file("ui.plist", R"(<?xml version="1.0"?><plist><dict><key>frames</key><dict>
        <key>ok</key><dict><key>frame</key><string>{{2,4},{20,10}}</string></dict></dict></dict></plist>)"));
    // "ok" comes from the parsed sheet and keeps its rectangle there, while `picture` is a path
    // and yields the whole 64 by 32 file. The grid text is what makes an image nine-part.
    run(R"(ImageLocator:sharedImageLocator():parseSpriteFramesFile(sheet)
           local framed, whole = ImageTexture:createWithFrameName("ok", "1,2,3,4"), ImageTexture:createWithFrameName(picture)
           note(framed:getRect(), framed:isScale9Image(), whole:getContentSize(), whole:isScale9Image())
           note(ImageTexture:createWithFrameName("nothing", "")))");
    EXPECT_EQ(notes(), "Rect(2, 4, 20, 10) true Size(64, 32) false nil");
    EXPECT_TRUE(log.contains("return NULL. Can not find the frameName. frameName: nothing"));

    // Spaces around the numbers are allowed, and the third number is the right inset. A grid that
    // is not numeric, too short or negative still gives an image, only without insets.
    EXPECT_EQ(ImageTexture::createWithFrameName("ok", "1, 2,3 ,4")->getInsets()->right, 3);
    for (const char* grid : {"x", "1,2,3", "1,2,3,-4"})
        EXPECT_FALSE(ImageTexture::createWithFrameName("ok", grid)->getInsets());
}

TEST_F(ImageTextureTest, ThePoolGrowsWhenEmptyAndHandsBackSpritesClean) {
    addPicture("panel", test::solidImage(9, 9, test::kRed));
    const ImageTexture* image = ImageTexture::createWithFrameName("panel");
    ImageCacheManager* pool = ImageCacheManager::sharedMgr();
    std::set<engine::Scale9Sprite*> sprites;
    // None is handed back during the loop, so twenty different pointers are required.
    for (int i = 0; i < 20; ++i) sprites.insert(pool->createScale9Sprite(image));
    EXPECT_EQ(sprites.size(), 20u);

    // The sprite is put on screen and coloured first, so that the pool has a parent and a colour
    // to reset when it hands the sprite out again.
    engine::Scale9Sprite* used = show(*sprites.begin());
    used->setColor(engine::kBlack);
    pool->destroyScale9Sprite(used);
    EXPECT_EQ(pool->createScale9Sprite(image), used);
    EXPECT_TRUE(!used->getParent() && used->isVisible() && used->getColor() == engine::kWhite);
}

TEST(StringTable, EqualTextsShareAnEntryEvenWhenEverythingCollides) {
    const size_t before = countedBytes();
    // One bucket forces both texts into the same chain, so only comparing the text can tell them
    // apart.
    StrtTable* table = strt_init(1);
    const StrtEntry* first = strt_cache(table, "ok");
    EXPECT_NE(strt_cache(table, ""), first);
    // The copy has another address but must find the first entry and add no bytes. The total is 3
    // for "ok" with its terminator, 1 for the empty text, and 16 more for each entry.
    EXPECT_EQ(strt_cache(table, std::string("ok").c_str()), first);
    EXPECT_EQ(table->bytesUsed, 3u + 16 + 1 + 16);
    strt_destroy(table);
    EXPECT_EQ(countedBytes(), before);
}

}  // namespace
}  // namespace CCGUI
