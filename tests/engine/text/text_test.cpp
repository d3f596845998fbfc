/*
 * Text is followed from markup and line breaking through shaping and glyph images to pixels on the
 * screen. The layout tests need no stage: they arrange a string in a box and examine the placed
 * glyphs, in one case against the output of the hb-shape tool. The tests of the component build a
 * label, change its fields and read back bounds, line counts or a screenshot. Several checks rest
 * on VisibleFrom, the number of characters that must be shown before a glyph appears, which ties
 * glyphs back to the written order.
 */
#include "engine/text/glyph_field.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "tests/support/stage_test.h"

#include <ranges>

namespace {

using testing::ElementsAre;

// A side of 0 sets no limit, so {260, 0} bounds the width alone.
constexpr Vec2 UNLIMITED{0, 0};

Arrangement Arrange(std::string_view content, Vec2 box, const TextStyle& style = {}) {
    return TextLayout(content, style, Font("Quicksand")).Arrange(box);
}

/// The characters of each line, in the order they were written. For texts without markup.
std::vector<std::string> LinesOf(std::string_view content, Vec2 box) {
    // Keyed by the bottom of the glyph cells and sorted from high to low, so the top line comes
    // first. Glyphs of one line must share exactly the same bottom to be gathered under one key.
    std::map<float, int, std::greater<>> ends;
    for (const PlacedGlyph& glyph : Arrange(content, box).Glyphs) {
        // VisibleFrom counts from 1, so its maximum in a line is also the index just after the
        // line's last character, in whichever direction the script runs.
        ends[glyph.Cell.Min.y] = std::max(ends[glyph.Cell.Min.y], glyph.VisibleFrom);
    }
    const std::u32string characters = Unicode::Decode(content);
    std::vector<std::string> lines;
    int begin = 0;
    for (const auto& [height, end] : ends) {
        lines.push_back(Unicode::Encode(characters.substr(begin, end - begin)));
        // The one space or line break at which a line ended belongs to neither line. "Light the"
        // ends at 9, where the space is, so the next line begins at 10. After the last line, end
        // equals the length, where a string yields a null character.
        begin = end + (Unicode::IsSpace(characters[end]) ? 1 : 0);
    }
    return lines;
}

/// What hb-shape makes of a text, as "index|index|...".
std::string ReferenceGlyphs(const std::string& family, const std::string& text) {
    // In the C locale, hb-shape cannot read a text that is not ASCII.
    const std::string command = fmt::format("LC_ALL=C.UTF-8 hb-shape --no-glyph-names --no-positions --no-clusters "
                                            "\"$(fc-match -f '%{{file}}' '{}')\" '{}'",
                                            family, text);
    // The pointer's deleter closes the pipe and waits for the command. A single read takes at most
    // 4096 bytes, and the buffer is then cut to what arrived.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output(4096, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

class TextTest : public StageTest {
protected:
    Text& Label(std::string content, Vec2 size, const TextStyle& style = {}) {
        // The label becomes a child of the built root, so a test can reach that root as its parent
        // and add a canvas there.
        return Build([&](Object& root) -> Text& {
            return root.Child("Label", Place::Centred(size)).Add<Text>({.Content = content, .Style = style});
        });
    }
};

TEST(TextLayoutTest, BreaksEachScriptWhereItsReadersExpect) {
    EXPECT_THAT(LinesOf("Light the quay first", {260, 0}), ElementsAre("Light the", "quay first"));
    EXPECT_THAT(LinesOf("one\ntwo", UNLIMITED), ElementsAre("one", "two"));
    // Thai is written without spaces between words, so the break has to come from knowledge of the
    // words.
    EXPECT_THAT(LinesOf("สวัสดีตอนเช้า", {130, 0}).front(), "สวัสดี");
    // At 44 a character, four would fit, but a full stop may not begin a line, so the character
    // before it moves down too.
    EXPECT_THAT(LinesOf("光が戻る。ね", {44 * 4.2f, 0}), ElementsAre("光が戻", "る。ね"));
    // Korean breaks at the space, even though part of the next word would still fit.
    EXPECT_THAT(LinesOf("불을 밝히세요", {44 * 4.5f, 0}), ElementsAre("불을", "밝히세요"));
    // A box narrower than any letter still gets one letter on each line, and the space takes no
    // line of its own.
    EXPECT_THAT(LinesOf("mmm m", {1, 0}), ElementsAre("m", "m", "m", "m"));
}

TEST(TextLayoutTest, ArabicAndHindiGetTheGlyphsThatHarfBuzzChooses) {
    const std::pair<std::string, std::string> samples[] = {
        {"Noto Sans Arabic", "أضئ المصباح، ولا تنسَ الميناء"},
        {"Noto Sans Devanagari", "द्वार की शक्ति, कर्म और क्षितिज।"},
    };
    for (const auto& [family, text] : samples) {
        std::vector<unsigned> indices;
        // Quicksand comes first and the sample's family is its fallback. Glyph indices only mean
        // something within one font file, so they match only if both sides shape with the same
        // one.
        const Font font("Quicksand", {Font::Make(family)});
        for (const PlacedGlyph& glyph : TextLayout(text, {}, font).Arrange(UNLIMITED).Glyphs) {
            indices.push_back(glyph.Index);
        }
        EXPECT_EQ(fmt::format("[{}]\n", fmt::join(indices, "|")), ReferenceGlyphs(family, text));
    }
}

TEST(TextLayoutTest, RightToLeftTextWrapsInReadingOrderAndKeepsItsNumbers) {
    std::vector<int> leftToRight;
    for (const PlacedGlyph& glyph : Arrange("حد 12", UNLIMITED).Glyphs) {
        leftToRight.push_back(glyph.VisibleFrom);
    }
    // The glyphs run from left to right: the digits, characters 4 and 5, keep their own order,
    // then come the space and the two letters in reverse.
    EXPECT_THAT(leftToRight, ElementsAre(4, 5, 3, 2, 1));
    EXPECT_THAT(LinesOf("المصباح الميناء", {170, 0}), ElementsAre("المصباح", "الميناء"));
}

TEST(TextLayoutTest, ShrinksBeforeItSplitsAWord) {
    const TextStyle style{.Size = 80, .AutoSize = true, .MinSize = 30};
    const Arrangement shrunk = Arrange("Einstellungen", {300, 400}, style);
    EXPECT_EQ(shrunk.LineCount, 1);
    EXPECT_FALSE(shrunk.Overflows);
    // The right edge almost touches the box, so the size was reduced no further than needed.
    EXPECT_NEAR(shrunk.Glyphs.back().Cell.Max.x, 300, 3);

    const Arrangement hopeless = Arrange("Einstellungen", {100, 40}, style);
    EXPECT_TRUE(hopeless.Overflows);
    // At the minimum size the word is still too big; it stays at 30 and the overflow is reported.
    EXPECT_EQ(hopeless.Glyphs.front().Size, 30);
}

TEST(TextLayoutTest, WhatDoesNotFitIsCutOffInsideTheBox) {
    constexpr Vec2 BOX{300, 60};
    for (const Overflow overflow : {Overflow::Truncate, Overflow::Ellipsis}) {
        for (const bool wrap : {true, false}) {
            const Arrangement cut = Arrange("The tide came in, and no lamp", BOX, {.Wrap = wrap, .Overflow = overflow});
            EXPECT_EQ(cut.LineCount, 1);
            const PlacedGlyph& last = cut.Glyphs.back();
            // The extra parentheses keep the macro from splitting its argument at the commas
            // inside the braces.
            EXPECT_TRUE((Rect{{0, 0}, BOX}.Contains(last.Cell)));
            // The last glyph must be the ellipsis in that mode and must not be in the other, with
            // and without wrapping.
            EXPECT_EQ(last.Index == Arrange("…", UNLIMITED).Glyphs[0].Index, overflow == Overflow::Ellipsis);
        }
    }
}

TEST(MarkupTest, TagsDressTheirLettersAndAnythingElseIsShown) {
    // Tags needn't close in the order they nest: the bold ends before the colour around "c" does,
    // so "c" is still red but back to the default weight. The size is a share of the style's, not
    // a size of its own.
    const auto letters = ReadMarkup("<b>a<color=#FF0000><size=50%>b</size></b>c</color><i>d", {.Size = 40}, "");
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].Weight, FontWeight::Bold);
    EXPECT_EQ(letters[1].Scale, 0.5f);
    EXPECT_EQ(letters[2].Weight, FontWeight::Medium);
    EXPECT_EQ(letters[2].Tint, Color::Hex(0xFF0000));
    EXPECT_TRUE(letters[3].Italic && !letters[3].Tint);

    // Chinese, Japanese, Korean and Arabic stand upright inside an italic note.
    const auto note = ReadMarkup("<i>a漢かカ한ب</i>", {}, "");
    ASSERT_EQ(note.size(), 6u);
    EXPECT_TRUE(note[0].Italic);
    EXPECT_TRUE(std::ranges::none_of(note | std::views::drop(1), &Letter::Italic));

    // A line break tag becomes a real one, and closing tags with nothing to close vanish. Unknown,
    // unfinished or senseless tags are shown as written, in capitals like the rest. Turkish turns
    // "i" into a dotted capital, one "ß" becomes two letters, and a byte that isn't UTF-8 becomes
    // the replacement character.
    const std::pair<std::string, std::string> shown[] = {
        {"a<br>b</b></size>", "A\nB"},
        {"1 < 2 <> <u>", "1 < 2 <> <U>"},
        {"<size=-3><b", "<SİZE=-3><B"},
        {"<size=nan>", "<SİZE=NAN>"},
        {"ßi", "SSİ"},
        {"a\xFF", "A\uFFFD"},
    };
    for (const auto& [content, expected] : shown) {
        std::u32string codes;
        for (const Letter& letter : ReadMarkup(content, {.UpperCase = true}, "tr")) {
            codes += letter.Code;
        }
        EXPECT_EQ(Unicode::Encode(codes), expected);
    }
}

std::uint8_t LowestAround(const GlyphImage& image, Int2 texel, int reach) {
    std::uint8_t lowest = 255;
    // The square is clipped at the image's borders, so texels near an edge look at fewer
    // neighbours.
    for (int y = std::max(texel.y - reach, 0); y <= std::min(texel.y + reach, image.Size.y - 1); ++y) {
        for (int x = std::max(texel.x - reach, 0); x <= std::min(texel.x + reach, image.Size.x - 1); ++x) {
            lowest = std::min(lowest, image.Distances[y * image.Size.x + x]);
        }
    }
    return lowest;
}

TEST(GlyphFieldTest, StrokesThatOverlapLeaveNoSeam) {
    // In this font a cedilla or an ogonek is a shape of its own that reaches into its letter.
    TextLayout layout("çą", {.Size = 100, .Weight = FontWeight::Bold}, Font("Noto Sans"));
    for (const PlacedGlyph& glyph : layout.Arrange(UNLIMITED).Glyphs) {
        const GlyphImage& image = GlyphField::Of(*glyph.Face, glyph.Index, glyph.Size).Image;
        ASSERT_FALSE(image.Distances.empty());
        for (int i = 0; i < image.Size.x * image.Size.y; ++i) {
            // Values from 128 up count as inside the letter. If the whole 7 by 7 square around a
            // texel is inside, the texel itself must be well above that; a lower value would be
            // the outline of one shape running through another.
            const bool deepInside = LowestAround(image, {i % image.Size.x, i / image.Size.x}, 3) >= 128;
            ASSERT_FALSE(deepInside && image.Distances[i] < 150);
        }
    }
}

TEST_F(TextTest, EachChangeShowsInTheNextPicture) {
    // The full block covers the centre of the picture, so a single pixel there shows the text's
    // colour.
    Text& text = Label("<color=#FF0000>█</color>", {0, 0}, {.Size = 200});
    text.Owner().Parent()->Add<Canvas>();
    text.Color = Color::Hex(0x8080FF);
    const TempFolder folder;
    const auto centre = [&] {
        Step();
        const Bitmap picture = Screenshot(folder.Path / "text.png");
        return picture.At(picture.Width / 2, picture.Height / 2).ToHex();
    };
    // A colour tag replaces the component's own colour rather than mixing with it.
    EXPECT_EQ(centre(), "#FF0000FF");
    text.Content = "█";
    EXPECT_EQ(centre(), "#8080FFFF");
    text.CurrentFont()->Material->SetColor(Text::FACE_COLOR, Color::Hex(0x00FFFF));
    // The font material's face colour multiplies the text's: 80 by 00 gives 00, 80 by FF gives 80,
    // and FF by FF stays FF.
    EXPECT_EQ(centre(), "#0080FFFF");
    text.MaxVisibleCharacters = 0;
    EXPECT_NE(centre(), "#0080FFFF");
}

TEST_F(TextTest, ABoxOfThePreferredSizeFitsExactly) {
    Text& text =
        Label("She kept every line in this town lit.", {10, 10}, {.AutoSize = true, .Margin = Margins::All(9)});
    // A width of 0 asks for the size on a single line; 333 makes the text wrap into three.
    for (const float width : {0.0f, 333.0f}) {
        const Vec2 wish = *text.PreferredSize(width);
        text.Owner().SetSize(wish);
        EXPECT_FALSE(text.Overflows());
        EXPECT_EQ(text.LineCount(), width == 0 ? 1 : 3);
        // The wish includes the margins of 9 on either side, so the letters themselves measure 18
        // less each way.
        EXPECT_LT(glm::distance(text.RenderedBounds().Size(), wish - Vec2(18)), 1);
    }
    text.Content.clear();
    EXPECT_EQ(text.LineCount(), 0);
}

TEST_F(TextTest, TypingRevealsWholeClustersInPlaceFromWhereTheTextBegins) {
    Text& arabic = Label("المصباح", {600, 100});
    arabic.MaxVisibleCharacters = 3;
    // With three of seven letters shown, the right edge already stands where the full text has it
    // and the left edge hasn't reached the middle: Arabic appears from the right, without
    // shifting.
    EXPECT_EQ(arabic.RenderedBounds(true).Max.x, arabic.RenderedBounds().Max.x);
    EXPECT_GT(arabic.RenderedBounds(true).Min.x, 0);

    Text& hindi = Label("<b>क्षि</b>ति", {600, 100});
    // Tags don't count as characters. The first cluster is made of four, so three of them show
    // nothing and the fourth brings in the whole cluster at once.
    EXPECT_EQ(hindi.CharacterCount(), 6);
    hindi.MaxVisibleCharacters = 3;
    EXPECT_EQ(hindi.RenderedBounds(true).Width(), 0);
    hindi.MaxVisibleCharacters = 4;
    EXPECT_EQ(hindi.RenderedBounds(true).Min.x, hindi.RenderedBounds().Min.x);
    EXPECT_LT(hindi.RenderedBounds(true).Max.x, hindi.RenderedBounds().Max.x);
}

} // namespace
