/*
 * Builds the excerpt box and the message's lines outside the game and checks their size, font and
 * visibility in languages written in either direction. A test chooses the language first, builds
 * the view, then steps a frame before reading the layout.
 */
#include "story/live_events/event_message_builder.h"
#include "story/live_events/event_message_view.h"
#include "story/live_events/excerpt_controller.h"
#include "story/live_events/whisper_builder.h"
#include "tests/framework/localization/localized_test.h"

namespace {

class WhisperExcerptTest : public LocalizedTest {
protected:
    ExcerptView& Box() {
        return *Build([](Object& root) -> ExcerptController& { return BuildExcerptBox(root); }).View;
    }
};

TEST_F(WhisperExcerptTest, TheBoxFitsItsTextAndWrapsOnlyWhatTheScreenCannotHold) {
    Speak("en");
    ExcerptView& box = Box();
    Step();
    box.ShowMessage("Follow the light.");
    // The text's own width is measured and the box must be that plus its padding, within one unit.
    const float text = box.ExcerptText->Plain().PreferredSize(0)->x;
    EXPECT_NEAR(box.RectTransform->Size().x, text + ExcerptView::PADDING, 1);
    Step();
    EXPECT_EQ(box.ExcerptText->Plain().LineCount(), 1);

    for (const char* longer : {"I am not far. Only further up, where the lamps are new.",
                               "Light them for each other, for the ones who come after you, and never for me."}) {
        box.ShowMessage(longer);
        // The width is limited as soon as the message is set, while the line count is read after a
        // step.
        EXPECT_LE(box.RectTransform->Size().x, box.MaxWidth);
        Step();
        EXPECT_EQ(box.ExcerptText->Plain().LineCount(), 2) << longer;
        EXPECT_FALSE(box.ExcerptText->Plain().Overflows()) << longer;
    }
}

TEST_F(WhisperExcerptTest, ArabicIsSetInItsOwnFontFromRightToLeft) {
    Speak("ar");
    ExcerptView& box = Box();
    Step();
    box.ShowMessage("اتبع الضوء الهادئ");
    Step();
    const Text& shown = box.ExcerptText->GetMaskableGraphic();
    EXPECT_TRUE(shown.Style.RightToLeft);
    EXPECT_EQ(shown.CurrentFont(), PHTextMeshSettings::Shared().GetRTLFontAsset("ar"));
    // The text is kept as it was given; direction and font are matters of style.
    EXPECT_EQ(shown.Content, "اتبع الضوء الهادئ");
    EXPECT_NEAR(box.RectTransform->Size().x, shown.PreferredSize(0)->x + ExcerptView::PADDING, 1);
}

} // namespace

TEST_F(WhisperExcerptTest, AHiddenLineOfTheMessageKeepsItsBarInEveryDirectionOfWriting) {
    for (const char* language : {"en", "ar"}) {
        Speak(language);
        EventMessageExcerpt& line = Build([](Object& root) -> EventMessageExcerpt& {
            return Instantiate("Excerpt", root, BuildEventMessageExcerpt);
        });
        Step();
        line.Label->SetText("ضوء لا يُدّخر");
        // False hides the words. The bar shows and the label stays active with an alpha of 0,
        // rather than being switched off.
        line.Censor(false);
        Step();
        EXPECT_TRUE(line.censorParent->ActiveInHierarchy()) << language;
        EXPECT_TRUE(line.Label->GetMaskableGraphic().IsActiveAndEnabled()) << language;
        EXPECT_EQ(line.Label->GetMaskableGraphic().Color.a, 0) << language;
    }
}
