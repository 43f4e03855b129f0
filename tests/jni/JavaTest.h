#pragma once

#include <gtest/gtest.h>

namespace test {

/// Gives the engine a real Java VM with the classes of this folder. A test fails when the VM's JNI checks complain.
class JavaTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace test
