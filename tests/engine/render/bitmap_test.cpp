/*
 * Checks that bitmaps survive encoding, that damaged or oversized files are refused, and that
 * sprites report size, alpha and equality properly.
 */
#include "tests/engine/render/render_test.h"

namespace {

Bitmap Orange(int width, int height) {
    Bitmap bitmap = Bitmap::Blank({width, height});
    for (std::size_t i = 0; i < bitmap.Pixels.size(); ++i) {
        // Four bytes to a pixel in the order red, green, blue, alpha, so i % 4 picks the channel.
        bitmap.Pixels[i] = std::array<std::uint8_t, 4>{255, 128, 0, 255}[i % 4];
    }
    return bitmap;
}

TEST(Bitmap, SurvivesEncoding) {
    // Both sides are one more than a multiple of 8, so the last pixel falls in a JPEG block that
    // is mostly padding.
    Bitmap original = Orange(33, 17);
    const std::optional<Bitmap> jpeg = Bitmap::Decode(original.EncodeJpeg());
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(Int2(jpeg->Width, jpeg->Height), Int2(33, 17));
    EXPECT_THAT(jpeg->At(32, 16), Resembles(original.At(32, 16)));

    // JPEG loses detail and has no alpha, so it is only compared roughly. PNG has to return each
    // byte, including this one nearly clear pixel.
    original.Pixel(3, 2)[3] = 7;
    EXPECT_EQ(Bitmap::Decode(original.EncodePng()).value().Pixels, original.Pixels);
}

TEST(Bitmap, RefusesWhatIsBrokenTooLargeOrOfAnotherKind) {
    const Bitmap picture = Orange(64, 64);
    for (const std::string& file : {picture.EncodePng(), picture.EncodeJpeg()}) {
        EXPECT_TRUE(Bitmap::Decode(file, 64 * 64));
        // The limit counts pixels and includes its own value: 4096 passes, 4095 does not.
        EXPECT_FALSE(Bitmap::Decode(file, 64 * 64 - 1));
        for (const std::size_t kept : {std::size_t{0}, std::size_t{3}, std::size_t{20}, file.size() - 30}) {
            EXPECT_FALSE(Bitmap::Decode(file.substr(0, kept))) << kept;
        }
    }
    EXPECT_FALSE(Bitmap::Decode(R"(<svg width="9" height="9"></svg>)"));

    // A byte changed inside the pixels leaves a chunk that its check sum gives away, before the decoder sees it.
    std::string damaged = picture.EncodePng();
    // Skips the four letters of the chunk's type and four bytes of its data.
    const std::size_t pixels = damaged.find("IDAT") + 8;
    damaged[pixels] = static_cast<char>(damaged[pixels] ^ 0x40);
    EXPECT_FALSE(Bitmap::Decode(damaged));
}

using Sprites = RenderTest;

TEST_F(Sprites, TellTheirSizeAndAlphaFromTheBottomLeft) {
    const Sprite quarters("quarters");
    EXPECT_EQ(quarters.Size(), Vec2(40, 20));
    EXPECT_EQ(Sprite("frame").Size(), Vec2(96, 96));
    // The top right quarter is opaque and the bottom right one clear, so counting y from the top
    // would swap these two answers. Outside the picture alpha is 0.
    EXPECT_EQ(quarters.AlphaAt(30, 15), 1);
    EXPECT_EQ(quarters.AlphaAt(30, 5), 0);
    EXPECT_EQ(quarters.AlphaAt(-1, 99), 0);
}

TEST_F(Sprites, AreEqualWhenTheyNameTheSamePicture) {
    const Sprite read("house");
    // Makes one sprite look its picture up first, since equality may not depend on that.
    read.Size();
    EXPECT_TRUE(read == Sprite("house") && Sprite::Rounded(4) == Sprite::Rounded(4));
    EXPECT_FALSE(read == Sprite("frame") || Sprite::Circle() == Sprite::Circle(2) || read == Sprite());
}

} // namespace
