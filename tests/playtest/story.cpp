#include "flow/data/persistent_data.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "gameplay/content/packages_data.h"
#include "story/collectibles/collectibles_model.h"
#include "tests/playtest/steps.h"

namespace {

constexpr int CAMPAIGN_LEVELS = 74;
constexpr int CAMPAIGN_FIREFLIES = 210;

void PlayChapters(Playtest& test) {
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
        completed += collectibles.GetPolaroidState(p) == Orvane::Save::PolaroidState::Completed;
    }
    test.Expect(packs.NumCompletedLevels() == CAMPAIGN_LEVELS, "every level of the campaign won");
    test.Expect(packs.NumCollectedFireflies() == CAMPAIGN_FIREFLIES, "every firefly of the campaign collected");
    test.Expect(completed == collectibles.NumberOfPolaroids() && completed > 0, "every photograph completed");
    test.Tally("fireflies", packs.NumCollectedFireflies());
    test.Tally("photographs completed", completed);
}

void PlayStory(Playtest& test) {
    test.Start();
    PassConsent(test);
    PlayChapters(test);
    ExpectCampaignFinished(test);
    PlayInfiniteLevel(test);

    const auto kept = Progress();
    test.Expect(std::ranges::count(kept, 0) == 0, "progress of every kind");
    test.TapOn("Story Tab");
    Look(test, "story-tab");
    for (int presses = 0; presses < 2 && !Playtest::FindPressable("Confirm"); ++presses) {
        GoBack(test);
    }
    test.TapOn("Confirm");
    test.WaitFor("the game to quit", Application::IsQuitting);

    test.Start();
    test.WaitFor("the menu", [] { return Playtest::FindPressable("Story Tab"); });
    Look(test, "back-again");
    test.Expect(Progress() == kept, "everything to be kept");
}

const Scenario STORY("story", "Plays every chapter and an infinite level, quits, and finds it all kept", PlayStory);

} // namespace
