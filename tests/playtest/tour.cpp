/*
 * Walks through the screens and popups of the game in one long run and takes a picture of each.
 * PlayTour's steps build on one another: the consent leads to the tutorial, the menu is seen while
 * infinite mode is still locked, and winning the first chapter opens the way to the infinite
 * levels that the later steps use. The last three steps start the game again, offline, as a second
 * device and with a live event, each changing folders or services first. Settings altered for one
 * step stay altered unless that step puts them back.
 */
#include "flow/config/configs.h"
#include "flow/data/persistent_data.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/parlio.h"
#include "framework/prefs/ph_player_prefs.h"
#include "levelgen/generator/batch.h"
#include "menus/infinite/infinite_screen.h"
#include "platform/platform.h"
#include "tests/playtest/live_event_steps.h"
#include "tests/playtest/steps.h"
#include "tests/support/loopback_server.h"

namespace {

void Visit(Playtest& test, std::string_view button, std::string_view picture) {
    test.TapOn(button);
    Look(test, picture);
    test.Tally("screens seen");
}

/// As a remote configuration would: a rating request after the first story level, and an ad after the next.
void AskForRatingAndAds() {
    // The first story level is the fifth level won in this run, after the tutorial's four.
    PersistentData::RatingConfigs()->RatingData = {.Mode = RatingMode::Enabled, .FirstReviewRequest = 5};
    PersistentData::AdsConfig()->InterstitialData = {.Mode = InterstitialMode::LevelBased, .StartLevel = 1};
}

/// Reads the privacy policy, and sees the consent screen in the language beside the player's, and back in theirs.
void TourTheConsent(Playtest& test) {
    using PorthavenFramework::Parlio::Parlio;
    ReachConsent(test);
    Visit(test, "Privacy Link", "privacy-policy");
    test.TapOn("Close Privacy Policy");
    // Play can be pressed again only once the policy no longer covers the consent screen.
    test.WaitFor("the policy to close", [] { return Playtest::FindPressable("Play"); });

    const std::string mine = PhPlayerPrefs::GetString(Parlio::SelectedUserLanguage);
    const auto* settings = Resources::Load<PorthavenFramework::Parlio::Settings::ParlioSettings>(
        PorthavenFramework::Parlio::Settings::ParlioSettings::PATH);
    // Kept in a variable because the iterator found below points into it.
    const auto languages = settings->ParlioLanguageData();
    const auto at = std::ranges::find(languages, mine, [](const auto& language) { return language.LanguageId(); });
    test.Expect(at != languages.end(), "the player's language among the buttons");
    // Takes the next language, or the one before when the player's is last: of three, the second
    // gives the third and the third gives the second. The list needs at least two.
    const std::string other = (at + 1 == languages.end() ? at - 1 : at + 1)->LanguageId();
    Visit(test, "Language " + other, "consent-" + other);
    test.Expect(PhPlayerPrefs::GetString(Parlio::SelectedUserLanguage) == other, "the language kept");
    test.Expect(Playtest::Shows(Parlio::GetLocal(PorthavenFramework::Parlio::ParlioKeys::CONSENT_TITLE)),
                "the consent screen in the chosen language");
    // Goes back to the player's own language before leaving, so that the later pictures are in it.
    test.TapOn("Language " + mine);
    test.TapOn("Play");
    test.WaitFor("the main scene", [] { return Scenes::IsLoaded("MainScene"); });
}

void TourTheLevel(Playtest& test) {
    for (int level = 1; level <= 4; ++level) {
        Win(test, {"t", level});
    }
    // This level is only opened here, for its log and settings. TourTheChapter wins it.
    ReachBoard(test, {"0", 1});
    Visit(test, "Story Log", "story-log");
    GoBack(test);
    Visit(test, "Settings", "settings");
    Visit(test, "Music Switch", "music-off");
    GoBack(test);
}

void TourTheMenu(Playtest& test) {
    Visit(test, "Home", "road-map");
    Visit(test, "Scrapbook Tab", "scrapbook");
    // The lock can be pictured only now, since the chapter that follows ends with an infinite
    // level being played.
    Visit(test, "Infinite Tab", "infinite-locked");
    Visit(test, "Achievements Page", "achievements");
    GoBack(test);
    Visit(test, "Leaderboard Page", "leaderboard");
    GoBack(test);
    test.TapOn("Story Tab");
    Visit(test, "Close Road Map", "story-card");
    // Going back from the story card raises the quit question. Cancel returns to the card, and the
    // tap in the middle then leaves it for the level that TourTheChapter begins with.
    GoBack(test);
    test.Shot("quit");
    Visit(test, "Cancel", "staying");
    test->Tap(Screen::Size() / 2.0f);
}

void TourTheChapter(Playtest& test) {
    AskForRatingAndAds();
    for (int number = 1; number <= LevelPacksModel::Instance()->NumLevels("0"); ++number) {
        Win(test, {"0", number});
        PassResults(test, {"0", number});
        if (number == 1) {
            Look(test, "rating");
            test.TapOn("Maybe Later");
        } else if (number == 2) {
            Look(test, "interlude");
            test.TapOn("Close Interlude");
            // From the third level on no ad may come, because nothing in this loop would close it.
            PersistentData::AdsConfig()->InterstitialData.Mode = InterstitialMode::Disabled;
        }
    }
    WatchStoryEnd(test, "0");
    PlayInfiniteLevel(test);
}

/// With the generator's parameters spoilt, as a damaged asset would leave them, so that no attempt can give a level:
/// the player is sent back to the infinite tab, and told why.
void TourALevelNotMade(Playtest& test) {
    // A reference, so that the change reaches the shared parameters. With a cap of 0 the generator
    // has no attempts to make, and the old value is kept for the end.
    int& cap = PersistentData::GeneratorParameters().front()->IterationsCap;
    const int kept = std::exchange(cap, 0);
    const int level = InfiniteLevelModel::Instance()->CurrentLevel().Number;
    // These errors are expected here and have to be allowed before the press that causes them.
    test.AllowError(fmt::format("of level {0} is not playable", level));
    test.AllowError(fmt::format("Found no playable level {0} ", level));
    test.TapOn("Play Infinite");
    test.WaitFor("the notice of a level not made", [] {
        return Playtest::Shows(LocalizationManager::GetMessage(InfiniteScreen::LEVEL_NOT_MADE_WORDS_KEY));
    });
    Look(test, "level-not-made");
    test.TapOn("Confirm");
    // The event's tour needs infinite levels again, so the generator gets its cap back.
    cap = kept;
}

/// With no network, and a file where the cloud folder should be.
void TourOffline(Playtest& test) {
    test.Start([&] {
        Platform::Reachability::Install();
        Platform::Folders::Current().Cloud = test.Scratch.Path / "unreachable";
        Platform::Files::Current().Write(Platform::Folders::Current().Cloud, {});
    });
    // The data folder is still the one in which consent was given, so the menu comes without
    // asking.
    test.WaitFor("the menu", [] { return Playtest::FindPressable("Leaderboard Page"); });
    Look(test, "offline-menu");
    Visit(test, "Leaderboard Page", "no-connection");
    test.TapOn("Confirm");
}

void TourAnotherDevice(Playtest& test) {
    Platform::DesktopOptions& desktop = test.Options.Game.Desktop;
    // The exchange hands back the old data folder while setting the new one. If it was "first",
    // the cloud becomes "first/cloud" and the data goes to "another", so the new device finds the
    // save of the first.
    desktop.CloudFolder = std::exchange(desktop.DataFolder, test.Scratch.Path / "another") / "cloud";
    test.Start();
    PassConsent(test);
    Look(test, "newer-save");
    test.TapOn("Confirm");
}

constexpr int MOST_LEVELS_FOR_A_WHISPER = 5;

/// From the level to its results, with the whisper that ends the message when one comes.
bool WinCatching(Playtest& test) {
    // The number is read before the win, while this level is still the current one.
    const LevelID level{std::string(LevelID::INFINITE_KEY), InfiniteLevelModel::Instance()->CurrentLevel().Number};
    ReachBoard(test, level);
    // The whisper has to be caught while the board is in play, before Win solves it.
    const bool caught = CatchWhisper(test);
    if (caught) {
        Look(test, "event-excerpt");
    }
    Win(test, level);
    test.WaitFor("the star tally", [] { return Playtest::FindPressable("Proceed"); });
    return caught;
}

void TourTheEvent(Playtest& test) {
    // Lives until the end of this function, so that the event has its server through all the steps
    // below.
    LoopbackServer server;
    test.Options.Game.Desktop.DataFolder = test.Scratch.Path / "event";
    ExampleEvent::StartOneExcerptShort(test, server);
    Look(test, "event-begin");
    Visit(test, "Play Now", "event-tab");
    Visit(test, "Play Infinite", "event-introduction");
    // The screen's name goes first because Play and Proceed are also the names of buttons
    // elsewhere, on the consent screen and the star tally.
    test.TapOn("Event Message Screen/Play");
    for (int played = 0; !WinCatching(test); ++played) {
        // Five levels without a whisper pass, with played going from 0 to 4, and a sixth fails.
        test.Expect(played < MOST_LEVELS_FOR_A_WHISPER, "a whisper within a few levels");
        test.TapOn("Proceed");
    }
    // The loop ends with the star tally still open and Proceed not pressed.
    test.WaitFor("the whole message's button", [] { return Playtest::FindPressable("Message Complete"); });
    Look(test, "event-widget");
    Visit(test, "Message Complete", "event-message");
    Visit(test, "Event Message Screen/Proceed", "event-close");
    Visit(test, "Save", "event-reward");
    test.TapOn("Collect");
    ReachBoard(test, {std::string(LevelID::INFINITE_KEY), InfiniteLevelModel::Instance()->CurrentLevel().Number});
}

void PlayTour(Playtest& test) {
    test.Start();
    TourTheConsent(test);
    TourTheLevel(test);
    TourTheMenu(test);
    TourTheChapter(test);
    TourALevelNotMade(test);
    TourOffline(test);
    TourAnotherDevice(test);
    TourTheEvent(test);
}

const Scenario TOUR("tour", "Visits every screen and popup, for --shots", PlayTour);

} // namespace
