/*
 * Switches scenes from scripts and checks which pages come and go, in which order. The fixture's
 * handlers note "+" or "-" with a page's name, and after() runs a statement, lets frames pass,
 * adds the scene's type and returns all the notes as one string. Later tests switch, restart or
 * purge from inside such handlers, while a switch is still under way.
 */
#include "support/Client.h"

namespace {

class SceneTest : public test::ClientTest {
protected:
    SceneTest() {
        // One box covers the whole page, so a tap anywhere on the page calls onOk.
        const std::string page =
            R"(<Dialog sceneWidth="200" sceneHeight="100"><Box name="ok" width="200" height="100" onClick="onOk"/></Dialog>)";
        launch({.base = {{"script/layout/pages/LoginWinView.xml", page},
                         {"base/layout/pages/GameLoading.xml", page},
                         {"script/layout/pages/MainScene.xml", page}}});
        run(R"(scenes, manager = SceneManager:sharedSceneMgr(), WidgetManager:sharedMgr()
               manager:setMornWidgetCreatedHandler(function(page) note("+" .. page:getScriptFileName()) end)
               manager:setMornWidgetDestroyedHandler(function(page) note("-" .. page:getScriptFileName()) end))");
        frames();
    }
    std::string after(const std::string& statement) {
        run(statement);
        frames();
        // Noted last, so each expected string ends with the type of the scene that is current once
        // the frames have passed.
        run("note(scenes:getCurSceneType())");
        return notes();
    }
};

TEST_F(SceneTest, ASwitchTakesOnePageDownAndPutsTheNextInTheMiddle) {
    // An unknown type and a reload without a scene change nothing: no page, and type -1.
    EXPECT_EQ(after("scenes:switchScene(42) scenes:reloadScene(0)"), "-1");
    // Switching to the current scene makes no second page; likewise the two reloads below rebuild
    // it once.
    EXPECT_EQ(after("scenes:switchScene(eLoginScene) scenes:switchScene(eLoginScene)"), "+LoginWinView 0");
    EXPECT_EQ(after("scenes:reloadScene(0) scenes:reloadScene(3)"), "-LoginWinView +LoginWinView 0");
    run("function onOk() scenes:switchScene(eLoadingScene) end");
    // Centred on 960 x 640, the page spans 380 to 580 and 270 to 370, so this point is just inside
    // its far corner. A page placed elsewhere would be missed.
    tap(570, 360);
    EXPECT_EQ(after(""), "-LoginWinView +GameLoading 5");

    // The fixture supplies no layout for this scene, so the old page goes, a warning is logged and
    // the root stays empty.
    EXPECT_EQ(after("scenes:switchScene(eCreateRoleScene)"), "-GameLoading 2");
    EXPECT_TRUE(logged.contains("Warnig: GUIManager::attach failed!"));
    EXPECT_EQ(number("widget_manager_root():getChildWidgetCount()"), 0);
}

TEST_F(SceneTest, AHandlerMaySwitchAgainRestartOrPurge) {
    // The login page's handler switches before that page is reported as created, so the inner page
    // is noted first. For the inner page the handler asks for the scene that is already current.
    EXPECT_EQ(after(R"(manager:setMornWidgetInitedHandler(function() scenes:switchScene(eLoadingScene) end)
                       scenes:switchScene(eLoginScene))"),
              "+GameLoading +LoginWinView -LoginWinView 5");
    EXPECT_TRUE(truth("scenes:getCurScene():isRunning() and widget_manager_root():getChildWidgetCount() == 1"));

    // The restart destroys the very widget whose touch is being handled.
    run("widget_manager_root():get('ok'):touchBegin(function() client:restart() end)");
    tap(480, 320);
    EXPECT_EQ(after(""), "-GameLoading 6");

    // run is used instead of after(), which would call the purged manager through scenes.
    run("manager:setMornWidgetInitedHandler(function() SceneManager:purgeSceneMgr() end) "
        "scenes:switchScene(eLoginScene)");
    frames();
    EXPECT_TRUE(truth("tolua.isnull(scenes) and SceneManager:sharedSceneMgr():getCurScene() == nil"));
}

TEST_F(SceneTest, TurningBackInMidSwitchLeavesTheNewPageRunning) {
    after("scenes:switchScene(eLoginScene)");
    // Loading's handler turns back to login, which makes a new login page with an action of 60
    // seconds. If the end of the outer switch cleaned up the wrong page, the count below would be
    // 0.
    after(R"(manager:setMornWidgetInitedHandler(function(page)
                 if page:getScriptFileName() == "GameLoading" then return scenes:switchScene(eLoginScene) end
                 login = page
                 page:runAction(DelayTime:create(60))
             end)
             scenes:switchScene(eLoadingScene))");
    EXPECT_EQ(number("login:numberOfRunningActions()"), 1);
}

TEST_F(SceneTest, AWorldSceneEnteredWhileAnotherLeavesKeepsTheMap) {
    after("scenes:switchScene(eGameScene)");
    // The marker lets the handler act once, since its own switch may destroy pages too. The tagged
    // child shows that the map is still the same one and was not emptied.
    after(R"(map = LWGameWorld:shareGameWorld():getMap()
             manager:setMornWidgetDestroyedHandler(function()
                 if marker then return end
                 marker = Node:create()
                 scenes:switchScene(eNewBieScene)
                 map:addChild(marker, 0, 77)
             end)
             scenes:switchScene(eLoginScene))");
    EXPECT_TRUE(truth("scenes:getCurSceneType() == eNewBieScene and map:getChildByTag(77) ~= nil"));
}

TEST_F(SceneTest, StatisticsShowAfterHalfASecondAndGoAtOnce) {
    const engine::Rect overlay(0, 165, 400, 70);
    run("Director:shared():setDisplayStats(true)");
    // 0.4 seconds is short of the delay; the 0.3 that follow make 0.7 and pass it.
    runFor(0.4);
    EXPECT_EQ(litPixels(overlay), 0);
    runFor(0.3);
    EXPECT_GT(litPixels(overlay), 500);
    run("Director:shared():setDisplayStats(false)");
    frames();
    EXPECT_EQ(litPixels(overlay), 0);
}

}  // namespace
