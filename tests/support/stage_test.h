#pragma once

#include "tests/support/stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The fixture of any test that needs frames. An exception that the frame swallowed fails the test, unless the test
/// expected it and cleared the log.
class StageTest : public testing::Test, public Stage {
protected:
    using Stage::Stage;

    void TearDown() override {
        Host.Shutdown();
        EXPECT_THAT(Logged.Errors(), testing::Not(testing::Contains(testing::StartsWith("Exception in"))));
    }
};
