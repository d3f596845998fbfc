/*
 * Tests records going to JSON and back, then the resource store that loads them. Outer and Inner
 * cover nesting, lists, maps, enums and optionals, and their default comparison lets a test check
 * a whole record at once. The resource tests compare pointers to show that an asset is made or
 * read once, whichever way it was asked for first.
 */
#include "tests/support/stage_test.h"

#include <thread>

namespace {

enum class Kind { Plain = 0, Odd = -1 };

struct Inner {
    int Count = 3;
    float Share = 0.1f;
    RECORD_FIELDS(Count, Share)
    bool operator==(const Inner&) const = default;
};

struct Outer {
    std::string Name = "café";
    ::Kind Kind = Kind::Odd;
    Inner One;
    std::vector<Inner> Many{{}};
    std::map<std::string, bool> Flags{{"on", true}};
    std::optional<Color> Tint;
    RECORD_FIELDS(Name, Kind, One, Many, Flags, Tint)
    bool operator==(const Outer&) const = default;
};

TEST(RecordTest, WritesAsciiInTheListedOrderAndReadsItBack) {
    const std::string json = Json::Write(Outer());
    EXPECT_EQ(json, R"({"Name":"caf\u00e9","Kind":-1,"One":{"Count":3,"Share":0.1},)"
                    R"("Many":[{"Count":3,"Share":0.1}],"Flags":{"on":true},"Tint":null})");
    EXPECT_EQ(Json::Read<Outer>(json), Outer());
}

TEST(RecordTest, OverwritingKeepsWhatTheTextLacks) {
    Outer record{.Name = "kept", .One = {.Share = 0.5f}};
    // Nested records are merged, so Share stays 0.5, whereas a list is replaced whole. The short
    // colour becomes opaque red, and the unknown key is passed over.
    Json::Overwrite(R"({"One":{"Count":9},"Many":[],"Tint":"#f00","Unknown":[1]})", record);
    EXPECT_EQ(record, (Outer{.Name = "kept", .One = {9, 0.5f}, .Many = {}, .Tint = Color{1, 0, 0, 1}}));
}

TEST(RecordTest, ABadTextChangesNothing) {
    // Nearly all of these begin with a valid new name, so a reader that stored fields as it went
    // would be caught. 4294967296 is 2^32, too big for a 32-bit int, and 1e300 is beyond a float.
    // The deep nesting sits under an unknown key and must be refused all the same.
    const std::string texts[] = {
        R"({"Name":"new","One":{"Count":"9"}})",
        R"({"Name":"new","One":{"Count":1.5}})",
        R"({"Name":"new","One":{"Count":4294967296}})",
        R"({"Name":"new","One":{"Share":1e300}})",
        R"({"Name":"new","Many":[7]})",
        R"({"Name":"new","Tint":"red"})",
        R"({"Name":"new")",
        R"({"Name":"new","Deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        "",
    };
    for (const std::string& text : texts) {
        Outer record;
        EXPECT_THROW(Json::Overwrite(text, record), JsonError) << text.substr(0, 60);
        EXPECT_EQ(record, Outer());
    }
}

using ResourcesTest = StageTest;

TEST_F(ResourcesTest, AnAssetIsMadeOnceAndPathsStayInsideTheContent) {
    int made = 0;
    Resources::Register<Inner>("Made/Inner", [&] { return Inner{++made}; });
    EXPECT_EQ(Resources::Load<Inner>("Made/Inner"), Resources::Load<Inner>("Made/Inner"));
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(Resources::Load<Inner>("Made/Nothing"));
    // The path climbs out of the content folder, so it is refused.
    EXPECT_FALSE(Resources::ReadFile("assets/../../CMakeLists.txt"));
}

/// A shipped record, read only for its list of names.
struct Achievement {
    std::string Name;
    RECORD_FIELDS(Name)
};
struct Achievements {
    std::vector<Achievement> Achievements;
    // Left out of the listed fields, so it is never read from the text; OnLoaded fills it in.
    std::thread::id LoadedOn;
    RECORD_FIELDS(Achievements)
    void OnLoaded() { LoadedOn = std::this_thread::get_id(); }
};
// Reads the same file as a type of its own, so that registering it leaves the other record alone.
struct Titles {
    std::vector<Achievement> Achievements;
    RECORD_FIELDS(Achievements)
};
constexpr std::string_view SHIPPED = "Game Services Settings";

TEST_F(ResourcesTest, APreloadedRecordIsTheOneThatLoadWouldRead) {
    Resources::Preload<Achievements>(SHIPPED);
    Resources::Preload<Achievements>(SHIPPED);
    Resources::Preload<Inner>("Nowhere");
    const Achievements* preloaded = Resources::Load<Achievements>(SHIPPED);
    ASSERT_TRUE(preloaded);
    // OnLoaded must run on the thread that calls Load, even when the reading was started ahead.
    EXPECT_EQ(preloaded->LoadedOn, std::this_thread::get_id());
    EXPECT_EQ(Resources::Load<Achievements>(SHIPPED), preloaded);
    EXPECT_FALSE(Resources::Load<Inner>("Nowhere"));

    // What is made in code still comes before the file.
    Resources::Preload<Titles>(SHIPPED);
    // Registered after the preload on purpose: the file's record may already be waiting, and the
    // made one must still win.
    Resources::Register<Titles>(std::string(SHIPPED), [] { return Titles{{{"Made"}}}; });
    EXPECT_EQ(Resources::Load<Titles>(SHIPPED)->Achievements.front().Name, "Made");
}

} // namespace
