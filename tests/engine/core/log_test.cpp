/*
 * Checks two promises of the log: lines held back on a worker thread appear only when another
 * thread writes them, and text from outside can neither forge a line nor grow without bound. Each
 * case clears the captured lines first, because the matchers expect the exact list.
 */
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
        // The lines are copied out while the holding still lives; the join below makes them safe
        // to read from the test's thread.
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

TEST_F(LogTest, TextQuotedFromOutsideStaysOnItsOwnLineAndBounded) {
    // Line breaks, escapes and the two-byte control character U+009B are written as hex, while
    // tabs and ordinary UTF-8 letters pass unchanged.
    const struct {
        std::string Quoted;
        std::string Written;
    } cases[] = {
        {"plain, with a\ttab and ü", "plain, with a\ttab and ü"},
        {"id\n2026-12-30 07:00:00.000 E forged", "id\\x0a2026-12-30 07:00:00.000 E forged"},
        {"red\x1b[31m\r", "red\\x1b[31m\\x0d"},
        {"\xc2\x9b"
         "2J",
         "\\xc2\\x9b2J"},
    };
    for (const auto& [quoted, written] : cases) {
        Logged.Clear();
        Log::Info("[CloudSave]: LevelPack: {0}", quoted);
        EXPECT_THAT(Logged.Lines(LogLevel::Info), testing::ElementsAre("[CloudSave]: LevelPack: " + written));
    }

    Logged.Clear();
    // One byte is left below the limit and é needs two, so the cut falls before it. The reported
    // total still counts those two and the 100,000 that follow.
    const std::string start(Log::MAX_LINE_BYTES - 1, 'a');
    Log::Warning("{0}é{1}", start, std::string(100'000, 'x'));
    const std::vector<std::string> lines = Logged.Lines(LogLevel::Warning);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_LT(lines[0].size(), Log::MAX_LINE_BYTES + 100);
    EXPECT_TRUE(lines[0] == start + fmt::format(" … ({0} bytes in all)", start.size() + 2 + 100'000))
        << "cut before a character that would not fit whole";
}
} // namespace
