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
    const float text = box.ExcerptText->Plain().PreferredSize(0)->x;
    EXPECT_NEAR(box.RectTransform->Size().x, text + ExcerptView::PADDING, 1);
    Step();
    EXPECT_EQ(box.ExcerptText->Plain().LineCount(), 1);

    box.ShowMessage("Light them for each other, and for the ones who come after you, not for me.");
    EXPECT_FLOAT_EQ(box.RectTransform->Size().x, box.MaxWidth);
    Step();
    EXPECT_EQ(box.ExcerptText->Plain().LineCount(), 2);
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
    EXPECT_EQ(shown.Content, "اتبع الضوء الهادئ");
    EXPECT_NEAR(box.RectTransform->Size().x, shown.PreferredSize(0)->x + ExcerptView::PADDING, 1);
}

} // namespace
