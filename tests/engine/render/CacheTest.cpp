/*
 * Checks that textures and sprite frames are loaded once, reported, shared and released as
 * expected. Each test writes its pictures and sheets into a temporary folder and uses their full
 * paths, which are also the keys of the texture cache. Failures are judged by a null or false
 * result together with the log, so the captured log belongs to the fixture. Loads in the
 * background finish only while frames are run.
 */
#include <SDL_image.h>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "support/Stage.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

namespace engine {
namespace {

// Keeps the last size recorded for each key, so a test can compare the whole state of the cache at
// once. The totals stay at 0 whatever is recorded.
struct Ledger : ITextureManager {
    void record(const std::string& key, int size) override { sizes[key] = size; }
    void unrecord(const std::string& key) override { sizes.erase(key); }
    int getTotalSize() const override { return 0; }
    int getTotalNums() const override { return 0; }
    void destory() override {}

    std::map<std::string, int> sizes;
};

class CacheTest : public test::StageTest {
protected:
    // Returns the full path, which is what the log and the ledger are searched for.
    std::string png(const std::string& name) {
        test::solidImage(32, 16, test::kRed).savePng(folder.path(name));
        return folder.path(name);
    }
    std::string jpeg(const std::string& name) {
        // One pixel more than 32 by 16, so the last JPEG blocks are only partly filled, and a row
        // takes 99 bytes, which is no multiple of four.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 33, 17, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 255));
        IMG_SaveJPG(surface, folder.path(name).c_str(), 95);
        SDL_FreeSurface(surface);
        return folder.path(name);
    }
    // Wraps the given entries in the "frames" dictionary. The sheet names no picture, so a test
    // that needs one puts a picture of the same base name beside it.
    std::string sheet(const std::string& name, const std::string& frames) {
        return folder.write(
            name, "<?xml version=\"1.0\"?><plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    }

    test::TempDir folder;
    test::LogCapture log;
    TextureCache& textures = TextureCache::shared();
};

TEST_F(CacheTest, TheBudgetHearsOfEveryTextureThatComesAndGoes) {
    Ledger ledger;
    textures.setTextureManager(&ledger);
    show(Sprite::create(jpeg("shown.jpg")), 100, 100);
    // A bare pointer that does not keep the texture: only the cache holds it, whereas the sprite
    // on the stage holds the other one.
    const Texture* spare = textures.addImage(png("spare.png"));
    EXPECT_EQ(textures.addImage(folder.path("spare.png")), spare);
    EXPECT_EQ(ledger.sizes[folder.path("spare.png")], 32 * 16 * 4);
    frames();
    // JPEG is lossy, so the colour is compared with some tolerance.
    EXPECT_TRUE(test::isNear(pixel(100, 100), test::kBlue));

    textures.removeUnusedTextures();
    // The spare texture, 2,048 bytes, is gone from the ledger. The JPEG counts four bytes a pixel
    // although its file has no alpha: 33 * 17 * 4 = 2,244.
    EXPECT_EQ(ledger.sizes, (std::map<std::string, int>{{folder.path("shown.jpg"), 33 * 17 * 4}}));
}

TEST_F(CacheTest, MissingAndDamagedFilesGiveNullAndOneLineThatNamesThem) {
    const std::string goodPng = test::readFile(png("good.png"));
    const std::string goodJpeg = test::readFile(jpeg("good.jpg"));
    std::string hugePng = goodPng;
    // The width fills bytes 16 to 19 of a PNG, highest first. This turns 32 into 0x7F0020, over
    // eight million, while the file stays small.
    hugePng[17] = '\x7F';
    // Opens 300,000 levels without closing them, more than a parser that calls itself for each
    // level could hold on its stack. In two of the variants a closing tag stands in a comment or
    // in a quoted value, where it closes nothing and must not be counted.
    const auto deepSheet = [this](const std::string& name, const std::string& level) {
        std::string levels = "<key>a</key>";
        for (int i = 0; i < 300000; ++i) levels += level;
        return sheet(name, levels);
    };
    // {"frames": {"\0": true}}, with the inner key in UTF-16.
    const std::string binarySheet = std::string("bplist00\xD1\1\2Vframes\xD1\3\4a\0\0\t\x08\x0B\x12\x15\x18", 30) +
                                    std::string("\0\0\0\0\0\0\1\1\0\0\0\0\0\0\0\5", 16) + std::string(15, '\0') +
                                    '\x19';

    // A frame header that passes for a JPEG's, then a drawing in another format that the codecs would recognise.
    const std::string drawingInAJpeg = std::string("\xFF\xD8\xFF\xC0\1\x11\x08\1\4\1\4") + std::string(10, '\1') +
                                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
                                       "<rect width=\"4\" height=\"4\" fill=\"red\"/></svg>\xFF\xD9";

    using Loader = bool (*)(const std::string&);
    // These lambdas capture nothing, so they convert to plain function pointers and fit into one
    // table.
    const Loader picture = [](const std::string& path) { return Sprite::create(path) != nullptr; };
    const Loader list = [](const std::string& path) {
        return SpriteFrameCache::shared().addSpriteFramesWithFile(path);
    };
    const Loader font = [](const std::string& path) { return BitmapLabel::create("a", path.c_str()) != nullptr; };
    // "cut.jpg" lacks only its last ten bytes, which a lenient decoder might accept, and
    // "pageless.fnt" declares page 0 but puts char 97, the "a" of the label, on page 1.
    const std::pair<Loader, std::string> cases[] = {
        {picture, folder.path("missing.png")},
        {picture, folder.write("empty.png", "")},
        {picture, folder.write("cut.png", goodPng.substr(0, 50))},
        {picture, folder.write("cut.jpg", goodJpeg.substr(0, goodJpeg.size() - 10))},
        {picture, folder.write("huge.png", hugePng)},
        {picture, folder.write("drawing.jpg", drawingInAJpeg)},
        {list, folder.path("missing.plist")},
        {list, folder.write("cut.plist", "<?xml version=\"1.0\"?><plist><dict><key>frames")},
        {list, deepSheet("deep.plist", "<array>")},
        {list, deepSheet("commented.plist", "<array><!-- </array> -->")},
        {list, deepSheet("quoted.plist", "<array a=\"></array>\">")},
        {list, folder.write("binary.plist", binarySheet)},
        {font, folder.path("missing.fnt")},
        {font, folder.write("pageless.fnt", "common lineHeight=9\npage id=0 file=\"good.png\"\nchar id=97 page=1")}};
    for (const auto& [load, path] : cases) {
        // Cleared for each case, since the count must cover this load alone. One line is wanted:
        // none hides the failure, two repeat it.
        log.clear();
        EXPECT_FALSE(load(path)) << path;
        EXPECT_EQ(log.count(path), 1u) << path;
    }
}

TEST_F(CacheTest, SheetsOfEveryFormatGiveTheSameFrame) {
    png("sheet.png");
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile(sheet("sheet.plist", R"(
        <key>oldest</key><dict><key>x</key><integer>1</integer><key>y</key><integer>2</integer>
            <key>width</key><integer>3</integer><key>height</key><integer>4</integer>
            <key>offsetX</key><integer>-1</integer><key>offsetY</key><real>0.5</real>
            <key>originalWidth</key><integer>8</integer><key>originalHeight</key><integer>9</integer></dict>
        <key>usual</key><dict><key>frame</key><string>{{1,2},{3,4}}</string><key>rotated</key><true/>
            <key>offset</key><string>{-1,0.5}</string><key>sourceSize</key><string>{8,9}</string></dict>
        <key>newest</key><dict><key>textureRect</key><string>{{1,2},{3,4}}</string><key>textureRotated</key><true/>
            <key>spriteOffset</key><string>{-1,0.5}</string><key>spriteSourceSize</key><string>{8,9}</string></dict>)")));
    // The three entries spell the same frame in different keys. The first has no key for rotation
    // and must come out unrotated.
    for (const std::string name : {"oldest", "usual", "newest"}) {
        const SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
        ASSERT_TRUE(frame) << name;
        EXPECT_EQ(frame->getRect(), Rect(1, 2, 3, 4));
        EXPECT_EQ(frame->getOffset(), Point(-1, 0.5f));
        EXPECT_EQ(frame->getOriginalSize(), Size(8, 9));
        EXPECT_EQ(frame->isRotated(), name != "oldest");
    }
}

using CacheThreadedTest = CacheTest;

TEST_F(CacheThreadedTest, BackgroundLoadsAnswerEveryLivingCaller) {
    std::vector<Texture*> answers;
    const auto note = [&](Texture* texture) { answers.push_back(texture); };
    const std::string path = png("slice.png");
    textures.addImageAsync(path, scene(), note);
    // The target is a temporary that dies at the end of this statement, so its callback must not
    // be called.
    textures.addImageAsync(path, makeRef<Object>(), note);
    textures.addImageAsync(path, scene(), note);
    textures.addImageAsync(folder.path("missing.png"), scene(), note);
    // Even a picture that needs no waiting may not be answered from within addImageAsync.
    EXPECT_TRUE(answers.empty());

    // The comma runs frames() first and then tests the cache, so each attempt gives finished loads
    // a chance to be delivered.
    ASSERT_TRUE(test::waitFor([&] { return frames(), !textures.isLoading(); }));
    Texture* loaded = textures.textureForKey(path);
    ASSERT_TRUE(loaded);
    // Answers come for the two living callers of the picture, with the same texture, and null for
    // the file that does not exist.
    EXPECT_EQ(answers, (std::vector<Texture*>{loaded, loaded, nullptr}));
}

}  // namespace
}  // namespace engine
