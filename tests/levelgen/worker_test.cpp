/*
 * Runs the generator's scene on private content and checks which levels arrive, from which seeds,
 * and what is logged when none can be made. The fixture waits for the scene's first level, then
 * collects later ones in Loaded. Tests spoil the seed list through Write and Remove, or set
 * IterationsCap to zero, and then ask the game manager, the worker or the validator for levels.
 */
#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/level/level_manager.h"
#include "levelgen/generator/batch.h"
#include "levelgen/generator/worker.h"
#include "levelgen/seeds/seeder.h"
#include "levelgen/validator/playability.h"
#include "levelgen/validator/validator.h"
#include "tests/levelgen/own_content.h"
#include "tests/player/game_test.h"

using namespace Orvane::LevelGenerator;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* LIST = "Infinite_1_Seeds";

/// The generator's scene, once its first level is up, on content that can be spoilt.
class GeneratorScene : protected OwnContent, public GameTest {
protected:
    // OwnContent is the first base, so its folder is filled before GameTest receives the options
    // that name it.
    GeneratorScene() : GameTest(DeveloperOptions()) {}

    void SetUp() override {
        LevelManager::LevelLoaded.Add([this](const LevelID& level) { Loaded.push_back(level); });
        Start(PersistentData::LEVEL_GENERATOR_SCENE_NAME);
        ASSERT_TRUE(WaitUntil([this] { return !Loaded.empty(); }));
        // The scene brings up a level by itself, which must not count among those that a test asks
        // for.
        Loaded.clear();
        Logged.Clear();
    }

    HostOptions DeveloperOptions() const {
        HostOptions options = Options();
        options.Developer = true;
        return options;
    }

    // The result is a reference to the current level's data. A test that compares two levels keeps
    // a copy of the first before it asks for the second.
    const GameplayData& Generate(int level) {
        Loaded.clear();
        GameManager::Instance()->LoadGameplay({"Infinite_1", level});
        EXPECT_TRUE(WaitUntil([this] { return !Loaded.empty(); }));
        // The level is asked for under its batch, "Infinite_1", but is announced under plain
        // "Infinite".
        EXPECT_THAT(Loaded, ElementsAre(LevelID{"Infinite", level}));
        return *PersistentData::GameplayData();
    }

    /// The first seed whose attempt gives the level a board that cannot be won.
    static int UnwinnableSeed(int level) {
        Draft draft(RecipeOf("1", level));
        int seed = 1;
        // Passes over seeds that give no board at all as well as those whose board can be won.
        // Export is reached only after an attempt that succeeded. The search has no upper limit,
        // so it relies on such a seed existing for the level.
        while (!draft.Attempt(seed) || !WhyUnplayable(level, draft.Export())) {
            ++seed;
        }
        return seed;
    }

    std::vector<LevelID> Loaded;
};

TEST_F(GeneratorScene, LoadsTheLevelThatTheToolsMakeOfTheStoredSeed) {
    Draft draft(RecipeOf("1", 77));
    ASSERT_TRUE(draft.Attempt(Seeder::GetFromFile(77, LIST)));
    const GameplayData expected = draft.Export();

    EXPECT_TRUE(Generate(77) == expected);
    // One attempt means that the stored seed itself gave the level, with no other tried after it.
    EXPECT_TRUE(Logged.Has("time in 1 attempts"));
    EXPECT_THAT(Logged.Errors(), IsEmpty());

    // The record leads into the holes, and the cells on screen do not.
    const NodeGrid& grid = *GridManager::Instance()->NodeGrid;
    for (const INode* node : grid.Nodes()) {
        const Int2 at = node->Position();
        for (const Direction side : expected.GridData.GetNodeData(at.x, at.y).NavDirections) {
            const bool open = node->Type() != NodeType::Disabled &&
                              grid.GetAdjacentNode(at.x, at.y, side)->Type() != NodeType::Disabled;
            EXPECT_EQ(Holds(node->NavDirections(), side), open) << node->Name();
        }
    }
}

TEST_F(GeneratorScene, FallsBackToTheClockWhateverIsWrongWithTheList) {
    const auto expectPlayable = [this](int level, std::optional<std::string> error) {
        Logged.Clear();
        const GameplayData& made = Generate(level);
        EXPECT_EQ(WhyUnplayable(level, made), std::nullopt);
        EXPECT_EQ(CountCells(made.GridData, NodeType::Star), 3);
        EXPECT_EQ(made.EnvironmentData, ChooseBackdrop(level)->EnvironmentData);
        EXPECT_EQ(Logged.Errors().size(), error ? 1u : 0u);
        // The message is evaluated only when the check fails, and that needs an error to be set,
        // so an empty optional is not dereferenced here.
        EXPECT_TRUE(!error || Logged.Has(*error)) << *error;
    };
    // Row 0 holds a seed whose board cannot be won and row 1 holds no number. Level 2 then lies
    // past the rows, which is no error, and level 3 is asked for once the file is gone.
    Write(SEEDS, fmt::format("0,{0}\n1,seven\n", UnwinnableSeed(0)));
    expectPlayable(0, "is not playable");
    expectPlayable(1, "malformed");
    expectPlayable(2, std::nullopt);
    Remove(SEEDS);
    expectPlayable(3, "Did not find asset");
}

TEST_F(GeneratorScene, ALevelPastTheListKeepsItsBoardWhenItIsPlayedAgain) {
    // The line count can include an empty last line, so ten more lands clear of the list either
    // way.
    const int past = Seeder::GetLineCount(LIST) + 10;
    const GameplayData first = Generate(past);
    // Lets the clock move on. A seed taken from it afresh would give another board, so an equal
    // one shows that the first seed was kept.
    Wait(1);
    EXPECT_TRUE(Generate(past) == first);
    EXPECT_TRUE(Logged.Has("time in 1 attempts"));
    Wait(1);
    EXPECT_FALSE(Generate(past + 1) == first);
}

TEST_F(GeneratorScene, GivesUpWhenTheAssetsCanYieldNoLevel) {
    GameManager::Instance()->LoadGameplay({"Infinite_9", 0});
    EXPECT_THAT(Logged.Errors(), ElementsAre(HasSubstr("There is no batch")));

    // With no iterations allowed no seed can yield a board, so the request has to end in the
    // message and not in a level.
    PersistentData::GeneratorParameters().front()->IterationsCap = 0;
    GameManager::Instance()->LoadGameplay({"Infinite_1", 1});
    EXPECT_TRUE(WaitUntil([this] { return Logged.Has("Found no playable level 1"); }));
    EXPECT_THAT(Loaded, IsEmpty());
}

TEST_F(GeneratorScene, DeliversOnlyTheLevelAskedForLast) {
    GameManager::Instance()->LoadGameplay({"Infinite_1", 5});
    // Lets the work on level 5 begin before level 6 replaces it. Generate then fails if level 5
    // arrives as well.
    Step();
    Generate(6);

    Loaded.clear();
    GameManager::Instance()->LoadGameplay({"Infinite_1", 7});
    GameManager::Instance()->LoadGameplay({"0", 1});
    // Gives the dropped level 7 a few frames in which it would show up if it were still being
    // made.
    Step(5);
    EXPECT_THAT(Loaded, ElementsAre(LevelID{"0", 1}));
}

TEST_F(GeneratorScene, MakesABatchPastTheEndOfTheListAndLoadsNone) {
    PersistentData::GeneratorParameters().front()->BatchSize = 2;
    Routines::Start(Worker::Instance()->GenerateLevels("", ""), Run::Token());
    ASSERT_TRUE(WaitUntil([this] { return Logged.Has("time was taken to generate 2 levels"); }));
    // The space after the number keeps a longer number, such as 50001, from matching.
    EXPECT_TRUE(Logged.Has("Generated level 5000 "));
    EXPECT_TRUE(Logged.Has("Generated level 5001 "));
    EXPECT_THAT(Loaded, IsEmpty());
}

TEST_F(GeneratorScene, ValidatesEachStoredLevelAndStopsAtABadOne) {
    const std::vector<int> seeds = Seeder::GetAll(LIST);
    // Two rows keep the run short, since the validator goes through the whole list.
    Write(SEEDS, fmt::format("0,{0}\n1,{1}\n", seeds[0], seeds[1]));
    Input::QueueText("v");
    Wait(1);
    EXPECT_THAT(Loaded, ElementsAre(LevelID{"Infinite", 0}, LevelID{"Infinite", 1}));
    EXPECT_EQ(Logged.Count("Start node found!"), 2);
    // The validator's messages count levels from one, so "level 2" is row 1 of the list.
    EXPECT_TRUE(Logged.Has("<Orvane.LevelGenerator.Validator>: Validation completed for level 2"));
    EXPECT_THAT(Logged.Errors(), IsEmpty());

    Loaded.clear();
    Write(SEEDS, fmt::format("0,{0}\n1,{1}\n2,{2}\n", seeds[0], UnwinnableSeed(1), seeds[2]));
    Tap(Named("Validate"));
    Wait(1);
    // Levels 0 and 1 are loaded, the second in spite of its bad seed, and the run stops before row
    // 2.
    EXPECT_EQ(Loaded.size(), 2u);
    EXPECT_TRUE(Logged.Has("There's no playable seed stored for level 2"));
    EXPECT_TRUE(Scenes::Find<Validator>()->Error);
}

TEST_F(GeneratorScene, TheValidatorReportsALevelThatIsNeverMadeAndGoesOn) {
    const std::vector<int> seeds = Seeder::GetAll(LIST);
    Write(SEEDS, fmt::format("0,{0}\n1,{1}\n2,{2}\n", seeds[0], seeds[1], seeds[2]));
    PersistentData::GeneratorParameters().front()->IterationsCap = 0;
    Input::QueueText("v");
    // Waiting for the second level's message shows that the failure of the first did not end the
    // run.
    EXPECT_TRUE(WaitUntil([this] { return Logged.Has("No level was made for level 2"); }));
    EXPECT_TRUE(Logged.Has("No level was made for level 1"));
    EXPECT_FALSE(Scenes::Find<Validator>()->Error) << "the run goes on to the next level";
}

} // namespace
