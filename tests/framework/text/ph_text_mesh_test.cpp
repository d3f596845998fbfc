/*
 * Checks which font a label takes for its language and text, how an Arabic label hands its drawing
 * to a twin object, and how a timed reveal counts characters. A test that depends on a language
 * calls Speak first, with a table of key~text lines where the label needs a text, and only then
 * builds the label. Most results are read after a frame has been stepped, since the label and its
 * twin settle during frames. The log is part of what is checked: a font switch or unsound settings
 * must leave a message.
 */
#include "framework/localization/localization_manager.h"
#include "framework/localization/localized_string.h"
#include "framework/text/writtable_text.h"
#include "framework/ui/kit.h"
#include "tests/framework/localization/localized_test.h"

namespace {

constexpr Vec2 LABEL_SIZE{600, 100};

class PHTextMeshTest : public LocalizedTest {
protected:
    // Tests that leave the code empty either set the text themselves or do not look at it.
    PHTextMesh& Label(const std::string& name, const std::string& code = "") {
        return Build([&](Object& root) -> PHTextMesh& {
            return Kit::LocalizedLabel(root, name, Place::Centred(LABEL_SIZE), code, Theme::CAPTION);
        });
    }
};

TEST_F(PHTextMeshTest, EveryLanguageHasAFontAndHanTakesItsRegionalForms) {
    const PHTextMeshSettings& settings = PHTextMeshSettings::Shared();
    const std::map<std::string_view, std::u32string> letters = {{"ar", U"ض؟"},   {"zh", U"灯。"}, {"hi", U"क।"},
                                                                {"ja", U"灯り"}, {"ko", U"불"},   {"ru", U"Жё"},
                                                                {"th", U"ไฟ"},   {"tr", U"İğş"},  {"vi", U"ếửđơặ"}};
    for (const std::string_view language : LocalizationManager::validLanguages) {
        const FontPtr font = settings.GetFontAsset(language);
        // Stops the test here, because the checks below go through the pointer.
        ASSERT_TRUE(font) << language;
        // A language without an entry in the map is held to the Latin letters and marks at the end
        // of this line, so one that is added to validLanguages is tested without a change here.
        // Both branches become a std::u32string, so the literal's closing null is not visited as a
        // letter.
        for (const char32_t letter : letters.contains(language) ? letters.at(language) : U"ßœåñ¿…“") {
            EXPECT_TRUE(font->TypefaceWith(letter)) << language << " " << static_cast<int>(letter);
        }
    }
    // Chinese and Japanese share this code point but draw it differently, so covering it is not
    // enough: the two fonts must find it in different typefaces.
    EXPECT_NE(settings.GetFontAsset("zh")->TypefaceWith(U'直'), settings.GetFontAsset("ja")->TypefaceWith(U'直'));
}

TEST_F(PHTextMeshTest, TakesTheLanguagesFontUntilATextNeedsAnother) {
    Speak("ja");
    PHTextMesh& label = Label("Title");
    Step();
    label.SetText("灯り 7");
    EXPECT_EQ(label.font()->Name, "Japanese");

    label.SetText("ไฟ");
    EXPECT_EQ(label.font()->Name, "Thai");
    EXPECT_TRUE(Logged.Has("<PHTextMesh> Switching font from 'Japanese' to 'Thai' to support current text"));

    // Thai and Arabic together are more than one font covers. The label then stays with the font
    // it has, Thai, and does not go back to the Japanese one.
    label.SetText("ไฟ ض");
    EXPECT_EQ(label.font()->Name, "Thai");
    EXPECT_TRUE(Logged.Has("No font covers the whole text"));
}

TEST_F(PHTextMeshTest, HindiReachesTheEnginePlainAndUnspaced) {
    Speak("hi", "TITLE~क्षितिज की शक्ति");
    PHTextMesh& label = Label("Title", "TITLE");
    Step();
    EXPECT_EQ(label.text(), "क्षितिज की शक्ति");
    // Devanagari letters join along a headline, which extra spacing would pull apart.
    EXPECT_EQ(label.Plain().Style.CharacterSpacing, 0);
}

TEST_F(PHTextMeshTest, UnsoundSettingsLeaveTheLabelAsItIs) {
    Speak("ar");
    // Two languages stand against one font, so the lists cannot be paired. The label must go on
    // drawing itself, and the complaint must come once, not again with the frame.
    WriteAsset("Text Mesh Settings.json", R"({"RTLLanguages": ["ar", "he"], "RTLFontAssets": ["Arabic"]})");
    PHTextMesh& label = Label("Title");
    Step();
    EXPECT_EQ(Logged.Count("need to be the same!"), 1);
    EXPECT_TRUE(label.Plain().Enabled());
}

TEST_F(PHTextMeshTest, ArabicIsDrawnByATwinThatTakesTheLabelsName) {
    Speak("ar", "FIRST~ضوء\nSECOND~الميناء");
    PHTextMesh& label = Label("Title", "FIRST");
    Step();
    const Text& twin = label.GetMaskableGraphic();
    // The label's object takes an underscore and leaves its name to the twin, so a search for
    // "Title" finds the object that is drawn.
    EXPECT_EQ(label.Owner().Name, "_Title");
    EXPECT_EQ(label.Owner().Parent()->Find("Title"), &twin.Owner());
    EXPECT_FALSE(label.Plain().Enabled());
    EXPECT_TRUE(twin.Style.RightToLeft);
    // The content keeps the order of the table's text; the direction is carried by the style
    // alone.
    EXPECT_EQ(twin.Content, "ضوء");

    twin.Owner().Get<LocalizedString>()->SetKey("SECOND");
    Step(2);
    EXPECT_EQ(twin.Content, "الميناء");
    EXPECT_EQ(label.GetRenderedValues(false), twin.RenderedBounds().Size());
    // The label and one twin: the change of text must not have made a second.
    EXPECT_EQ(label.Owner().Parent()->ChildCount(), 2);

    // With the twin switched off, a text set on the label does not show in text(), which still
    // gives the earlier one, and the rendered size is zero.
    label.GetMaskableGraphic().SetEnabled(false);
    label.SetText("x");
    EXPECT_EQ(label.text(), "الميناء");
    EXPECT_EQ(label.GetRenderedValues(false), Vec2(0, 0));
}

TEST_F(PHTextMeshTest, TheTwinDoesWhatIsDoneToItsLabelInTheSameFrame) {
    Speak("ar", "TITLE~ضوء");
    PHTextMesh& label = Label("Title", "TITLE");
    Object& held = label.Owner();
    Tween::To(Prop::AnchoredX(held), 200, 1);
    Tween::To(Prop::Opacity(held), 0, 1);
    Tween::To(Prop::Color(label.Plain()), Theme::LAMP, 1);
    // Halfway through all three tweens each value is still moving, so a twin that ran one frame
    // behind would differ from its label.
    Wait(0.5);
    // Held as a Ref because the twin is gone by the end of the test, and the Ref can then be asked
    // whether it still exists.
    const Ref<Text> twin = label.GetMaskableGraphic();
    EXPECT_EQ(twin->Owner().WorldRect(), held.WorldRect());
    EXPECT_EQ(twin->Owner().Get<CanvasGroup>()->Alpha, held.Get<CanvasGroup>()->Alpha);
    EXPECT_EQ(twin->Color, label.Plain().Color);

    for (const bool shown : {false, true}) {
        held.SetActive(shown);
        Step();
        EXPECT_EQ(twin->IsActiveAndEnabled(), shown);
    }
    held.DestroyNow();
    Step();
    EXPECT_FALSE(twin);
}

TEST_F(PHTextMeshTest, ALabelAndItsTwinTakeOnePlaceInALayout) {
    Speak("ar", "LINE~ضوء");
    Object& column = Build([](Object& root) {
        root.With<StackLayout>().With<SizeFitter>();
        for (const char* name : {"Line", "EventMessageUIExcerptText(Clone)"}) {
            Kit::LocalizedLabel(root, name, Place::Centred(LABEL_SIZE), "LINE", Theme::BODY);
        }
    });
    Step(3);
    // Two labels of height 100 and their twins are four objects, yet the column is 200 high and
    // not 400.
    EXPECT_EQ(column.Size().y, 2 * LABEL_SIZE.y);
    EXPECT_EQ(column.Find("Line")->WorldRect(), column.Find("_Line")->WorldRect());
    EXPECT_TRUE(column.Find("EventMessageUIExcerptText(Clone)")->ActiveSelf());
    // For this name the label's own object is inactive as a whole.
    EXPECT_FALSE(column.Find("_EventMessageUIExcerptText(Clone)")->ActiveSelf());
}

TEST_F(PHTextMeshTest, TheCompletedLabelStaysBlack) {
    PHTextMesh& label = Label("Text_Completed");
    label.SetColor(Theme::LAMP);
    Step();
    EXPECT_EQ(label.color(), Color::BLACK);
}

using WrittableTextTest = PHTextMeshTest;

TEST_F(WrittableTextTest, ARevealThatIsResumedTakesItsFullTime) {
    WrittableText& writer = Label("Ending").Owner().Add<WrittableText>();
    // A reference to the live field, so each check below reads the count of that moment.
    const int& visible = writer.Text().MaxVisibleCharacters;
    writer.SetText("маяк горит");
    // A quarter of the 10 characters is 2.5, and 2 are shown: the half character does not count.
    writer.SetNumberOfCharactersRatio(0.25f);
    EXPECT_EQ(visible, 2);

    writer.WriteFromBeggining();
    EXPECT_EQ(visible, 0);
    Wait(0.25);
    writer.StopWriting();
    Wait(1);
    EXPECT_EQ(visible, 4);

    // The six characters left are not all out after 0.9 seconds but are after 1.05, although the
    // first run had already used 0.25. A reveal that resumed with only the rest of its time would
    // be done sooner.
    writer.Write();
    Wait(0.9);
    EXPECT_EQ(visible, 9);
    Wait(0.15);
    EXPECT_EQ(visible, 10);
}

TEST_F(WrittableTextTest, TintingOneTextLeavesTheOthersInItsFont) {
    WrittableText& writer = Label("Title").Owner().Add<WrittableText>();
    writer.SetMaterialColor(Theme::LAMP);
    EXPECT_EQ(writer.Text().Material->GetColor(Text::FACE_COLOR), Theme::LAMP);
    // The font's own material stays white. Had the tint gone there, every text that shares the
    // material would have changed with it.
    EXPECT_EQ(writer.Text().CurrentFont()->Material->GetColor(Text::FACE_COLOR), Color::WHITE);
}

} // namespace
