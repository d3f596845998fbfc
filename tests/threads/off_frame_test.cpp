// Work that the frame hands to other threads and takes back when it is done: the records read while the game starts,
// the drawings rasterised beside the frames, and a routine's slow work. Under the thread sanitizer, these show any
// state that the threads share unguarded.

#include "engine/render/picture.h"
#include "engine/render/picture_cache.h"
#include "framework/core/background.h"
#include "gameplay/content/packages_data.h"
#include "story/model/story_data.h"
#include "tests/support/stage_test.h"

#include <thread>

using namespace std::chrono_literals;

namespace {

using OffFrameTest = StageTest;

TEST_F(OffFrameTest, RecordsReadWhileTheFramesGoOnAreWholeWhenTaken) {
    using Orvane::Story::StoryData;
    Resources::Preload<GameData>(GameData::RESOURCE);
    Resources::Preload<StoryData>(StoryData::RESOURCE);
    Step(3);
    const GameData* game = Resources::Load<GameData>(GameData::RESOURCE);
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->PackagesData.Packages.empty());
    ASSERT_TRUE(Resources::Load<StoryData>(StoryData::RESOURCE));
}

TEST_F(OffFrameTest, LargeDrawingsAndPhotographsAreMadeBesideTheFramesAndTakenInWhole) {
    constexpr int SIDE = 600;
    std::vector<Picture> pictures;
    for (const char* fill : {"#FF0000", "#00FF00", "#0000FF"}) {
        pictures.emplace_back(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
                                          R"(<rect width="{0}" height="{0}" fill="{1}"/></svg>)",
                                          SIDE, fill));
    }
    pictures.emplace_back(Bitmap{SIDE, SIDE, std::vector<std::uint8_t>(SIDE * SIDE * Bitmap::CHANNELS, 255)});
    PictureCache cache;
    cache.RasterTime = 1ms;
    const auto whole = [&] {
        return std::ranges::all_of(pictures, [&](const Picture& picture) {
            const Raster raster = cache.Find(picture, 1);
            return raster.Texture && raster.Texel.x == 1.0f / SIDE;
        });
    };
    for (int frame = 0; frame < 2000 && !whole(); ++frame) {
        std::this_thread::sleep_for(1ms);
        cache.BeginFrame();
    }
    EXPECT_TRUE(whole());
}

/// Sets its answer when the work that it handed on comes back; it may be gone by then.
class Asker : public Component {
public:
    void Ask(int question) { StartRoutine(Wait(question)); }

    std::optional<int> Answer;

private:
    Routine Wait(int question) {
        std::future<int> work = Background::Run([question] {
            std::this_thread::sleep_for(20ms);
            return question * 2;
        });
        co_await Background::Done(work);
        Answer = work.get();
    }
};

TEST_F(OffFrameTest, ARoutineTakesBackItsWorkAndOneThatGoesMeanwhileLeavesItBehind) {
    Asker& staying = Scenes::Active().Child("Staying").Add<Asker>();
    Asker& leaving = Scenes::Active().Child("Leaving").Add<Asker>();
    staying.Ask(21);
    leaving.Ask(4);
    Step();
    leaving.Owner().DestroyNow();
    for (int frame = 0; frame < 2000 && !staying.Answer; ++frame) {
        std::this_thread::sleep_for(1ms);
        Step();
    }
    EXPECT_EQ(staying.Answer, 42);
    // The work of the one that left ends on its own, and nothing waits for it.
    std::this_thread::sleep_for(50ms);
    Step();
}

} // namespace
