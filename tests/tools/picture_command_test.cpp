#include "platform/storage/files.h"
#include "tests/support/source_root.h"
#include "tests/tools/tools_test.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// Red on the left half, clear on the right.
constexpr std::string_view HALF_RED =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
  <rect x="0" y="0" width="20" height="20" fill="#ff0000"/>
</svg>)";

std::optional<Bitmap> ReadPng(const std::filesystem::path& file) {
    return Bitmap::Decode(Platform::DiskFiles().Read(file).value_or(""));
}

using PictureCommand = ToolsTest;

TEST_F(PictureCommand, DrawsAtThePicturesOwnSizeWithItsClearPartsClear) {
    const std::filesystem::path svg = Content.Path / "half.svg";
    Platform::DiskFiles().Write(svg, HALF_RED);
    ASSERT_EQ(Run({"picture", svg.string()}), EXIT_SUCCESS) << Errors.str();

    const std::optional<Bitmap> png = ReadPng(Content.Path / "half.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(Int2(png->Width, png->Height), Int2(40, 20));
    EXPECT_EQ(png->At(5, 10), Color(1, 0, 0, 1));
    EXPECT_EQ(png->At(35, 10).a, 0);
}

TEST_F(PictureCommand, RefusesWhatIsNoPicture) {
    const std::filesystem::path svg = Content.Path / "none.svg";
    Platform::DiskFiles().Write(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>");
    EXPECT_EQ(Run({"picture", svg.string(), (Content.Path / "none.png").string()}), EXIT_FAILURE);
    EXPECT_THAT(Errors.str(), HasSubstr("cannot be drawn"));
    EXPECT_FALSE(std::filesystem::exists(Content.Path / "none.png"));
}

/// The example's pictures are served as they stand, so they must be what their drawings give.
TEST_F(PictureCommand, GaveTheExampleEventsPictures) {
    const std::filesystem::path folder = SourceRoot() / "examples" / "live-event";
    for (const char* name : {"background", "top", "bottom"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path drawn = Content.Path / (std::string(name) + ".png");
        ASSERT_EQ(Run({"picture", (folder / (std::string(name) + ".svg")).string(), drawn.string()}), EXIT_SUCCESS);
        const std::optional<Bitmap> shipped = ReadPng(folder / (std::string(name) + ".png"));
        ASSERT_TRUE(shipped);
        EXPECT_TRUE(shipped->Pixels == ReadPng(drawn)->Pixels) << "run: orvane-tools picture " << name << ".svg";
    }
}

} // namespace
