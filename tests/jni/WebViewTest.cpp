#include <gmock/gmock.h>

#include "engine/jni/JavaVm.h"
#include "engine/jni/Jni.h"
#include "engine/scene/GLView.h"
#include "jni/JavaTest.h"
#include "support/LogCapture.h"
#include "support/LuaFixture.h"
#include "toolkit/core/Toolkit.h"

namespace {

using namespace engine;

class WebViewTest : public test::JavaTest, protected test::LuaFixture {
protected:
    ~WebViewTest() override {
        CCGUI::releaseToolkit();
        GLView::shared().reset();
    }

    test::LogCapture log;
};

TEST_F(WebViewTest, OpensAtItsSizeInPixelsAndClosesWithItsWidget) {
    GLView::shared().setFrameSize(1920, 1080);
    GLView::shared().setDesignResolutionSize(960, 640, kResolutionFixedHeight);
    ASSERT_TRUE(jni::callStatic("fixtures/ShellClasses", "add", LW_BINARY_DIR "/shell_classes.jar"));
    jni::setJavaVM(jni::javaVM());
    run(R"(local view = WebView:new()
           view:updateURL("https://example.org/before-init")
           view:init("news") view:setContentSize(Size(480, 320)) view:setVisible(true)
           view:showWebView("https://example.org/news", 0, 0) view:updateURL("https://example.org/more") view:delete())");
    const std::string shellLog = jni::callStaticOr(std::string(), "fixtures/ShellClasses", "remove");

    EXPECT_THAT(shellLog, testing::ContainsRegex("displayWebView 810 540.*updateURL https://example.org/news.*"
                                                 "updateURL https://example.org/more.*removeWebView"));
    EXPECT_THAT(shellLog, testing::Not(testing::HasSubstr("before-init")));
    EXPECT_FALSE(log.contains("is undefined"));
}

}  // namespace
