/*
 * Checks the arithmetic of the view, the camera that moves the map layer, and the map pictures
 * that are loaded in slices of 256 pixels. The geometry and frame rate tests work on plain
 * objects; the others run script commands in a world, let frames pass and read positions, notes or
 * pixels. A map cell is 30 pixels wide, so cell 30 has its centre at 30 * 30 + 15 = 915.
 */
#include "engine/render/TextureCache.h"
#include "support/WaitFor.h"
#include "world/WorldTest.h"

namespace test {
namespace {

using engine::Point;
using engine::TextureCache;

class Camera : public WorldTest {};

TEST(MapGeometry, CoversTheViewAndStaysInsideTheMap) {
    MapConfig config{.mapSize = {3000, 2000}};
    config.update(1000, 600);
    // Columns come first, then rows: 600 / 256 gives column 2, and a view of 1000 takes 4 more, up
    // to 6.
    EXPECT_EQ(config.slicesAt({-600, -300}), (SliceRange{2, 6, 1, 4}));
    // Row 5 plus 3 would be 8, but a map 2000 high ends with row 7.
    EXPECT_EQ(config.slicesAt({-2000, -1400}), (SliceRange{7, 11, 5, 7}));
    EXPECT_EQ(config.deadZone, engine::Rect(450, 240, 100, 60));
    // The point is wanted at (500, 270), the middle of the dead zone. That would give (490,
    // -1720), which is held between 0 and 600 - 2000 = -1400.
    EXPECT_EQ(config.layerPositionFor({10, 1990}), Point(0, -1400));
    config.mapSize = {800, 2000};
    // A map narrower than the view is centred: (1000 - 800) / 2 = 100.
    EXPECT_EQ(config.layerPositionFor({790, 1000}), Point(100, -730));
}

// The watch carries on between the calls, so the counts add up: the 31st frame of 41 ms turns the
// verdict, and it takes 90 frames of 40 ms to turn it back.
TEST(FrameRate, IsJudgedByWindows) {
    FrameRateWatch watch;
    const auto isLowAfter = [&](int count, int milliseconds) {
        while (count-- > 0) watch.count(milliseconds);
        return watch.isLow();
    };
    EXPECT_FALSE(isLowAfter(30, 41));
    EXPECT_TRUE(isLowAfter(1, 41));
    EXPECT_TRUE(isLowAfter(89, 40));
    EXPECT_FALSE(isLowAfter(1, 40));
}

TEST_F(Camera, TrailsAWalkingHeroAndCentresAStandingOne) {
    run("h = hero(30, 30) h:moveTo(40, 30)");
    EXPECT_EQ(map().getPosition(), Point(480 - 915, 290 - 915));
    frames(40);
    // While walking, the hero keeps to the edge of the dead zone, half of a tenth of the 960 wide
    // view: 48 pixels ahead of the middle.
    EXPECT_NEAR(number("h:getPositionX()") + map().getPositionX(), 480 + 48, 7);
    frames(12);
    // The hero has covered his way but the camera is still more than 30 pixels behind; it closes
    // the gap over the next frames.
    EXPECT_GT(map().getPositionX(), 480 - 1215 + 30);
    frames(15);
    EXPECT_EQ(map().getPosition(), Point(480 - 1215, 290 - 915));
}

TEST_F(Camera, NeverShowsWhatLiesBeyondTheMap) {
    run("hero(2, 2) world:setViewPos(40, 40, nil, 4)");
    frames();
    EXPECT_EQ(text("xy(world:getCurViewPos())"), "1215,1215");
    run("world:setInStory(false)");
    // Back from (40, 40) to the hero near the corner, no frame on the way may pull the map's left
    // edge into view.
    for (int i = 0; i < 20; ++i) {
        frames();
        EXPECT_LE(map().getPositionX(), 0.01);
    }
    EXPECT_EQ(map().getPosition(), Point());

    enter(generator::openMap(30, 16), 2);
    run("world:sceneChange(2, 29, 15)");
    EXPECT_EQ(map().getPosition(), Point());
}

TEST_F(Camera, PansQuakesAndFollows) {
    run(R"(hero(30, 30) world:registerViewMoveOverHandler(noting("over")) world:setViewPos(33, 30, nil, 1, 30))");
    const auto watch = [this](int count) {
        while (count-- > 0) {
            frames();
            // Noted after the frame, so an "over" stands before the position of the frame that
            // caused it.
            run("note(world:getCurViewPos().x)");
        }
        return notes();
    };
    // From 915 the pan takes 30 a frame towards 1005 and is over at 975, with one step left.
    EXPECT_EQ(watch(4), "945 975 over 975 975");
    run("world:setViewQuake(5, 0, 2, 0) world:setViewQuake(99, 0, 9, 0)");
    // The second quake is ignored while the first runs. Two rounds swing by 5 around 975 and end
    // on the low side, so the view stays at 970 and the next quake starts there.
    EXPECT_EQ(watch(8), "980 975 970 975 980 975 over 970 970");
    run("world:setViewQuake(5, 0, 1, 1)");
    // With 1 as the last argument each position is held for two frames.
    EXPECT_EQ(watch(6), "970 975 975 970 970 over 965");

    run("other = actor(2, 34, 30) world:setViewPos(0, 0, other, 2, 40)");
    EXPECT_EQ(watch(2), "1005 1035");
    // The view jumps with the actor to 50 * 30 + 15 = 1515 and stays there although the actor is
    // removed.
    run("other:updatePos(50, 30, true, true) world:removeActor(2)");
    EXPECT_EQ(watch(1), "1515");
    // Without an actor, (0, 0) means back to the hero and not the cell of that number.
    run("world:setViewPos(0, 0)");
    EXPECT_EQ(text("xy(world:getCurViewPos())"), "915,915");
}

class SlicesThreaded : public WorldTest {
protected:
    // Names are map, row and column, for 8 rows of 12. The content is PNG under a .jpg name, so
    // the loader has to go by content.
    void paintMap(int id, engine::Color4B color) {
        solidImage(256, 256, color).savePng(writable().path("slice.png"));
        const std::string picture = writable().read("slice.png");
        for (int i = 0; i < 8 * 12; ++i) file(engine::format("%d_%d_%d.jpg", id, i / 12, i % 12), picture);
    }
    // Waits for three frames in a row without loading, since a single quiet frame may come just
    // before new slices are asked for. A timeout fails the test but returns only from here, so the
    // test goes on.
    static void settle() {
        int idleFrames = 0;
        ASSERT_TRUE(waitFor([&] {
            unseenFrames();
            idleFrames = TextureCache::shared().isLoading() ? 0 : idleFrames + 1;
            return idleFrames > 2;
        }));
        frames();
    }
    static int slicesWithPictures() {
        return static_cast<int>(std::ranges::count_if(map().getChildren(), [](engine::Node* child) {
            const auto* slice = dynamic_cast<LWSliceMap*>(child);
            return slice && slice->getTexture();
        }));
    }
};

TEST_F(SlicesThreaded, CoverTheMiniMapAndGoWhenOutOfRange) {
    paintMap(1, kGreen);
    // Has to follow paintMap, which writes a green picture under the same name.
    solidImage(256, 256, kRed).savePng(writable().path("1_1_2.jpg"));
    // A frame of 0.05 seconds counts as late, and no loading is started in it.
    map().tickToLoad(0.05f);
    EXPECT_FALSE(TextureCache::shared().isLoading()) << "the frame was late";
    frames();
    EXPECT_EQ(pixel(900, 600), kBlue);
    settle();
    // A view of 960 by 640 takes 4 + 1 columns and 3 + 1 rows.
    EXPECT_EQ(slicesWithPictures(), 5 * 4);
    EXPECT_EQ(pixel(511, 300), kGreen);
    // Column 2 starts at x = 2 * 256 = 512.
    EXPECT_EQ(pixel(512, 300), kRed);

    run("world:sceneChange(1, 99, 66)");
    EXPECT_EQ(slicesWithPictures(), 0);
    // Only the cache still holds the texture, so the slice has let go of it.
    EXPECT_EQ(TextureCache::shared().textureForKey(writable().path("1_1_2.jpg"))->retainCount(), 1);
    run("world:sceneChange(1, 0, 0)");
    EXPECT_EQ(slicesWithPictures(), 5 * 4) << "straight from the cache";
}

TEST_F(SlicesThreaded, OneThatFailedIsAskedForAgain) {
    // No picture exists yet, so these requests fail and the background stays visible.
    settle();
    EXPECT_EQ(pixel(10, 10), kBlue);
    paintMap(1, kGreen);
    run("world:sceneChange(1, 0, 0)");
    settle();
    EXPECT_EQ(pixel(10, 10), kGreen);
}

TEST_F(SlicesThreaded, APictureThatArrivesLateIsDropped) {
    paintMap(1, kGreen);
    paintMap(2, kRed);
    paintMap(3, kWhite);
    map().tickToLoad(0);
    ASSERT_TRUE(TextureCache::shared().isLoading());
    enter(generator::openMap(100, 67), 2);
    // Keeps map 2 from asking for its own slices, so any picture that appeared would be a late one
    // of map 1.
    map().unscheduleAll();
    settle();
    EXPECT_EQ(slicesWithPictures(), 0);
    map().reset();
    settle();
    EXPECT_EQ(pixel(10, 10), kRed);

    enter(generator::openMap(100, 67), 3);
    map().tickToLoad(0);
    // Pictures still on their way must not bring children back to a disposed map.
    map().dispose();
    settle();
    EXPECT_EQ(map().getChildrenCount(), 0u);
    map().reset();
    enter(generator::openMap(100, 67), 3);
    settle();
    EXPECT_EQ(pixel(10, 10), kWhite);
}

TEST_F(SlicesThreaded, LieUnderActorsOnAnyRow) {
    // Row 70 covers y from 17920 to 18175, and the hero in cell row 600 stands at 18015. Slices so
    // far down must still be drawn below him.
    solidImage(256, 256, kWhite).savePng(writable().path("2_70_0.jpg"));
    enter(generator::openMap(32, 700), 2);
    run("hero(1, 600)");
    settle();
    EXPECT_EQ(pixel(100, 290), kWhite);
    EXPECT_EQ(pixel(45, 290), kGreen);
}

}  // namespace
}  // namespace test
