/*
 * Plays the whole game once as a player would and checks that a restart loses nothing. PlayStory
 * wins every playable pack in order, compares the campaign's totals and photographs with fixed
 * numbers, then reads the achievements page against the list of marks that the story alone earns.
 * An infinite level follows, so that its stars count too, and the progress noted then must be
 * equal after quitting and starting again. The order matters: the achievements are checked before
 * any infinite level is played, and the badge must stay away after the restart because the page
 * was opened before it.
 */
#include "flow/data/persistent_data.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "framework/ui/theme.h"
#include "gameplay/content/packages_data.h"
#include "platform/game_services/profile.h"
#include "services/social/social_services_container.h"
#include "story/collectibles/collectibles_model.h"
#include "tests/playtest/steps.h"

#include <set>

namespace {

// Both totals are compared for equality, so a change to the number of levels or fireflies in the
// campaign has to be made here as well.
constexpr int CAMPAIGN_LEVELS = 74;
constexpr int CAMPAIGN_FIREFLIES = 210;
/// The marks of the chapters and of the five photographs. Infinite mode, whispers and events earn the others.
const std::set<std::string_view> EARNED_BY_THE_STORY{
    "First Light", "Harbour Lights", "Halfway Up", "Top Step", "Thin Air",          "Lamplighter",
    "Keepsake",    "Familiar Faces", "Shoebox",    "Album",    "The Whole Picture",
};

void PlayChapters(Playtest& test) {
    // True while the screen shows the card that follows a finished chapter. A tap in the middle of
    // the screen leaves it for the next pack, and the first pack has none before it.
    bool atACard = false;
    for (const auto& pack : PersistentData::PackagesData()->Packages) {
        if (!pack.Playable) {
            continue;
        }
        if (atACard) {
            test->Tap(Screen::Size() / 2.0f);
        }
        for (const GameplayData& data : pack.Levels) {
            const LevelID level{pack.ID, data.LevelNumber};
            Win(test, level);
            // A tutorial win leads on by itself, while any other win stops at results that have to
            // be passed before the next level can be reached.
            if (!level.IsTutorial()) {
                PassResults(test, level);
            }
        }
        atACard = pack.ID != LevelID::TUTORIAL_PACK;
        if (atACard) {
            WatchStoryEnd(test, pack.ID);
        }
    }
}

// The third number counts the pieces of the first photograph only. PlayStory compares the whole
// array, so a change in any one number fails.
std::array<int, 4> Progress() {
    return {LevelPacksModel::Instance()->NumCompletedLevels(), LevelPacksModel::Instance()->NumCollectedFireflies(),
            CollectiblesModel::Instance()->NumberOfRevealedElements(0),
            InfiniteLevelModel::Instance()->GetTotalCollectedStarCount()};
}

/// Every level won with every firefly pays for every piece of every photograph.
void ExpectCampaignFinished(Playtest& test) {
    using Orvane::Collectibles::CollectiblesModel;
    const LevelPacksModel& packs = *LevelPacksModel::Instance();
    const CollectiblesModel& collectibles = *CollectiblesModel::Instance();
    int completed = 0;
    for (int p = 0; p < collectibles.NumberOfPolaroids(); ++p) {
        // The comparison adds 1 for a completed photograph and 0 for any other.
        completed += collectibles.GetPolaroidState(p) == Orvane::Save::PolaroidState::Completed;
    }
    test.Expect(packs.NumCompletedLevels() == CAMPAIGN_LEVELS, "every level of the campaign won");
    test.Expect(packs.NumCollectedFireflies() == CAMPAIGN_FIREFLIES, "every firefly of the campaign collected");
    // Without the second condition an empty collection would pass, as 0 of 0.
    test.Expect(completed == collectibles.NumberOfPolaroids() && completed > 0, "every photograph completed");
    test.Tally("fireflies", packs.NumCollectedFireflies());
    test.Tally("photographs completed", completed);
}

// Answers false when the button, its badge or the badge's graphic is not found, as well as when
// the mark is there but not seen.
bool ShowsAchievementsBadge() {
    const Object* button = Scenes::FindObject("Achievements Page");
    const Object* badge = button ? button->Find("Badge") : nullptr;
    const Graphic* mark = badge ? badge->Get<Graphic>() : nullptr;
    return mark && Playtest::IsSeen(*mark);
}

/// Drags the list a little at a time until the row lies wholly inside it, as a player looks down a list.
void ScrollTo(Playtest& test, const Object& list, const Object& row) {
    constexpr int MOST_DRAGS = 60;
    constexpr double DRAG_TIME = 0.6;
    constexpr double SETTLE_TIME = 0.4;
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        const Rect view = EventSystem::ScreenRect(list);
        const Rect seen = EventSystem::ScreenRect(row);
        if (view.Contains(seen)) {
            return;
        }
        // One drag moves at most a third of the list's height. In a list 900 high, a row 500 past
        // the centre asks for 300 first and, if the list follows the finger, 200 next. The finger
        // goes the opposite way from the row.
        const float reach = view.Height() / 3;
        const Vec2 move(0, std::clamp(seen.Centre().y - view.Centre().y, -reach, reach));
        test->Drag(view.Centre(), view.Centre() - move, DRAG_TIME);
        // The places of the list and the row are read again at the next turn, so the list needs
        // time to stop.
        test->Wait(SETTLE_TIME);
    }
    test.Expect(false, fmt::format("to find \"{0}\" in the list", row.Name));
}

/// The story's achievements lit on the page, the others not, and the badge on the bar until the page has been seen.
void ExpectAchievements(Playtest& test) {
    test.WaitFor("the achievements badge", ShowsAchievementsBadge);
    Look(test, "achievements-badge");
    test.TapOn("Achievements Page");
    test.WaitFor("the achievements", [] { return Playtest::FindPressable("Close Page"); });
    Look(test, "achievements-page");
    const Object& list = *Scenes::FindObject("Service Page")->Find("List");
    for (const Platform::ServiceItem& item : Platform::GameServicesSettings::Get().Achievements) {
        const Object* row = list.Find(item.Name);
        test.Expect(row, fmt::format("\"{0}\" on the page", item.Name));
        ScrollTo(test, list, *row);
        const bool lit = row->Find("Medal")->Get<Graphic>()->Color == Theme::LAMP;
        // Fails both ways, for a story mark left dark and for another one lit. The message names
        // what was expected, hence the opposite of what the medal shows.
        test.Expect(lit == EARNED_BY_THE_STORY.contains(item.Name),
                    fmt::format("\"{0}\" {1}", item.Name, lit ? "not to be earned yet" : "to be earned"));
        test.Tally("achievements earned", lit);
    }
    test.Shot("achievements-end");
    test.TapOn("Close Page");
    test->Wait(1);
    test.Expect(!ShowsAchievementsBadge(), "the badge to be gone once the achievements were seen");
}

void PlayStory(Playtest& test) {
    test.Start();
    PassConsent(test);
    PlayChapters(test);
    ExpectCampaignFinished(test);
    ExpectAchievements(test);
    PlayInfiniteLevel(test);

    const auto kept = Progress();
    // A number that was already zero would look kept even if its progress were lost, so each has
    // to be above zero before the restart.
    test.Expect(std::ranges::count(kept, 0) == 0, "progress of every kind");
    test.TapOn("Story Tab");
    Look(test, "story-tab");
    // Looks for the quit question before each press, and stops pressing once it is up.
    for (int presses = 0; presses < 2 && !Playtest::FindPressable("Confirm"); ++presses) {
        GoBack(test);
    }
    test.TapOn("Confirm");
    test.WaitFor("the game to quit", Application::IsQuitting);

    test.Start();
    test.WaitFor("the menu", [] { return Playtest::FindPressable("Story Tab"); });
    Look(test, "back-again");
    test.Expect(Progress() == kept, "everything to be kept");
    // The achievements are worked out again a while after the start, and nothing new has been earned since they were
    // seen.
    test->Wait(SocialServicesContainer::FIRST_CHECK_DELAY + 1);
    Look(test, "back-again-later");
    test.Expect(!ShowsAchievementsBadge(), "no badge for achievements that were seen before the restart");
}

const Scenario STORY("story", "Plays every chapter and an infinite level, quits, and finds it all kept", PlayStory);

} // namespace
