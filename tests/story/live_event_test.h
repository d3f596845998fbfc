/*
 * Sets up an announced live event for tests that derive from the fixture. The configuration and
 * the saved record belong to the running game, so the helpers work once it is up.
 */
#pragma once
// The fixture of the live event's tests: the shipped main scene, an event announced by the configuration, and a clock
// at its start.

#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "framework/core/local_time.h"
#include "tests/player/game_test.h"

class LiveEventTest : public GameTest {
protected:
    using GameTest::GameTest;

    static constexpr std::string_view START = "2026-12-01 09:00:00";
    static constexpr std::string_view FINISH = "2026-12-31 21:00:00";

    static void Announce(const std::string& title, int excerpts, std::string_view start = START,
                         std::string_view finish = FINISH) {
        LiveEventConfigs& config = *PersistentData::LiveEventConfigs();
        config.LocalizedEventTitles = {{"en", title}};
        config.LocalizedExcerpts.clear();
        for (int i = 0; i < excerpts; ++i) {
            config.LocalizedExcerpts.push_back({{{"en", fmt::format("{0} line {1}", title, i)}}});
        }
        config.EventStartDate = start;
        config.EventFinishDate = finish;
    }

    static void ClockAt(std::string_view local) {
        const LocalTime when = *ParseLocalTime(local);
        // The zone's offset is measured from the clock itself: two hours ahead of UTC, 09:00 local
        // is stored as 07:00.
        const auto offset = ToLocalTime(Clock::Wall()).time_since_epoch() - Clock::Wall().time_since_epoch();
        Clock::SimulateWall(WallTime(std::chrono::duration_cast<WallTime::duration>(when.time_since_epoch() - offset)));
    }

    static Orvane::Save::LiveEventSaveData& Record() { return PlayerSave::Instance()->LiveEventSaveData(); }
};
