/*
 * Runs the picture command on small SVG drawings in a temporary folder and decodes the PNG it
 * writes. Drawings that cannot become a PNG must fail without making a file or touching an old
 * one. The last test redraws the example event's pictures and compares them with the PNG files
 * beside their drawings.
 */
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
    // With no second path the PNG goes beside the drawing under the same stem, so half.svg gives
    // half.png.
    ASSERT_EQ(Run({"picture", svg.string()}), EXIT_SUCCESS) << Errors.str();

    const std::optional<Bitmap> png = ReadPng(Content.Path / "half.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(Int2(png->Width, png->Height), Int2(40, 20));
    // Both samples lie 15 pixels from the edge at x = 20, clear of any blending there. On the
    // clear side just the alpha counts, since its colour cannot be seen.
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

TEST_F(PictureCommand, KeepsTheOldPngWhenNoPngCanHoldThePicture) {
    const std::filesystem::path svg = Content.Path / "keep.svg";
    const std::filesystem::path png = Content.Path / "keep.png";
    const std::string good = Bitmap::Blank({2, 2}).EncodePng();
    // Past the rows or the columns that a PNG may have, though there are few pixels to draw.
    for (const Int2 size : {Int2(2'000'000, 1), Int2(1, 1'000'001)}) {
        SCOPED_TRACE(fmt::format("{0}x{1}", size.x, size.y));
        // The good PNG is put back for each size, so the second round does not depend on what the
        // first left.
        Platform::DiskFiles().Replace(png, good);
        Platform::DiskFiles().Replace(svg,
                                      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                                                  R"(<rect width="10" height="10" fill="red"/></svg>)",
                                                  size.x, size.y));
        EXPECT_EQ(Run({"picture", svg.string()}), EXIT_FAILURE);
        EXPECT_THAT(Errors.str(),
                    HasSubstr(fmt::format("keep.svg cannot be written as a PNG of {0}x{1}", size.x, size.y)));
        // A failed run may not report a written file.
        EXPECT_EQ(Out.str(), "");
        EXPECT_TRUE(Platform::DiskFiles().Read(png) == good);
    }
}

/// The example's pictures are served as they stand, so they must be what their drawings give.
TEST_F(PictureCommand, GaveTheExampleEventsPictures) {
    const std::filesystem::path folder = SourceRoot() / "examples" / "live-event";
    for (const char* name : {"background", "top", "bottom"}) {
        SCOPED_TRACE(name);
        // The output path is given because the default would write beside the drawing, over the
        // very PNG it is to be compared with.
        const std::filesystem::path drawn = Content.Path / (std::string(name) + ".png");
        ASSERT_EQ(Run({"picture", (folder / (std::string(name) + ".svg")).string(), drawn.string()}), EXIT_SUCCESS);
        const std::optional<Bitmap> shipped = ReadPng(folder / (std::string(name) + ".png"));
        ASSERT_TRUE(shipped);
        // Decoded pixels are compared, not file bytes, so a PNG packed differently still passes.
        EXPECT_TRUE(shipped->Pixels == ReadPng(drawn)->Pixels) << "run: orvane-tools picture " << name << ".svg";
    }
}

} // namespace
