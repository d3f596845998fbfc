#include "tests/support/stage_test.h"

#include <thread>

namespace {

using LogTest = StageTest;

TEST_F(LogTest, WhatAThreadLogsWhileHoldingIsWrittenWhereItIsTakenIn) {
    Logged.Clear();
    std::vector<Log::Line> held;
    std::thread work([&] {
        const Log::Holding outer;
        Log::Info("merged the first");
        {
            const Log::Holding inner;
            Log::Info("inside");
        }
        Log::Warning("merged the second");
        held = outer.Lines();
    });
    work.join();
    Log::Info("taken in");
    EXPECT_FALSE(Logged.Has("merged"));
    Log::Write(held);
    EXPECT_THAT(Logged.Lines(LogLevel::Info), testing::ElementsAre("taken in", "merged the first"));
    EXPECT_THAT(Logged.Lines(LogLevel::Warning), testing::ElementsAre("merged the second"));
    EXPECT_FALSE(Logged.Has("inside")) << "an inner holding keeps its own";
}

} // namespace
