#include "flow/progress/level_packs_model.h"
#include "tests/playtest/steps.h"

namespace {

/// Long enough for a save that is waiting to reach the cloud.
constexpr double SYNC_TIME = 3;

void UseDevice(Playtest& test, std::string_view name) {
    test.Options.Game.Desktop.DataFolder = test.Scratch.Path / name;
    test.Options.Game.Desktop.CloudFolder = test.Scratch.Path / "cloud";
    test.Start();
    PassConsent(test);
}

void ExpectOffer(Playtest& test) {
    test.WaitFor("the offer of the newer save", [] { return Playtest::FindPressable("Confirm"); });
    test->Wait(1);
    test.Shot("newer-save");
    test.Tally("offers");
}

void PlayOnTwoDevices(Playtest& test) {
    UseDevice(test, "first");
    Win(test, {"t", 1});
    Win(test, {"t", 2});
    test->Wait(SYNC_TIME);

    UseDevice(test, "second");
    ExpectOffer(test);
    test.TapOn("Confirm");
    Win(test, {"t", 3});
    test->Wait(SYNC_TIME);

    // Whoever declines stays in the level they were in, which can be played, and has the progress all the same.
    UseDevice(test, "third");
    ExpectOffer(test);
    test.TapOn("Cancel");
    test.Expect(LevelPacksModel::Instance()->CurrentLevel() == LevelID{"t", 4}, "the other devices' progress");
    Win(test, {"t", 1});
}

const Scenario TWO_DEVICES("two-devices", "Offers a newer save on another device, and gives both answers",
                           PlayOnTwoDevices);

} // namespace
