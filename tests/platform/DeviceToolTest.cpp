/*
 * Checks that a reader sees the empty, the short or the long network type, and no mixture, while
 * another thread replaces it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/AndroidUtil.h"
#include "platform/DeviceTool.h"

namespace {

TEST(DeviceToolThreaded, TheNetworkTypeReadsWholeWhileTheShellPostsIt) {
    EXPECT_EQ(DeviceTool::getNetType(), "");
    // The long one lives outside the string itself, so that a torn read would show.
    const std::string types[] = {"wifi", std::string(300, 'g')};
    std::atomic<bool> isPosting = true;
    std::thread shell([&] {
        for (int i = 0; i < 20'000; ++i) AndroidUtil::setNetStr(types[i % 2]);
        isPosting = false;
    });
    int torn = 0;
    while (isPosting) {
        const std::string seen = DeviceTool::getNetType();
        if (!seen.empty() && seen != types[0] && seen != types[1]) ++torn;
    }
    shell.join();
    EXPECT_EQ(torn, 0);
    // The last `i` is 19,999, which is odd, so the long text is the final one.
    EXPECT_EQ(DeviceTool::getNetType(), types[1]);
    // Restores the empty value that the first check relies on.
    AndroidUtil::setNetStr("");
}

}  // namespace
