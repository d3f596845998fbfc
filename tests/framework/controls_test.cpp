/*
 * Exercises buttons, switches, bars, sliders, the back key and popups on one overlay canvas.
 * Listeners made by Note write a word to Heard for each event, and the tests compare that list, so
 * both the order of events and the absence of one are checked. TakeHeard empties the list between
 * stages, which keeps a later check from seeing earlier events. Many cases interrupt an animation
 * partway, where a stale ending could still report or overwrite something.
 */
#include "framework/core/hooks.h"
#include "framework/ui/controls.h"
#include "tests/support/near.h"
#include "tests/support/stage_test.h"

using Kit::PorthavenButton;
using PorthavenFramework::Core::Utils::BackButtonTrigger;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ControlsTest : public StageTest {
protected:
    // The action holds its own copy of the text but only a pointer to the fixture, so it must not
    // be run after the test has ended.
    Action Note(const std::string& what) {
        return [this, what] { Heard.push_back(what); };
    }
    std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }

    PorthavenButton& AddButton(Kit::Starts starts) {
        auto& button = Kit::Dress(Kit::BareButton(Screen, "Button", Place::Centred({200, 200})), starts);
        // The step comes before the listeners are added, so whatever the button reports while it
        // starts up is not recorded.
        Step();
        button.OnShown.Add(Note("shown"));
        button.OnHidden.Add(Note("hidden"));
        button.OnClicked.Add(Note("clicked"));
        return button;
    }
    SystemBackHandler& AddHandler(const std::string& name, int priority) {
        auto& handler = Screen.Child(name).Add<SystemBackHandler>(priority);
        handler.OnSystemBack.Add(Note(name));
        return handler;
    }

    Object& Screen = Kit::OverlayCanvas(Scenes::Active(), "Screen", 0);
    std::vector<std::string> Heard;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhileItIsEnabledAndUndimmed) {
    Hooks->PlayButtonHaptic = Note("haptic");
    PorthavenButton& button = AddButton(Kit::Starts::Shown);
    button.SetEnabled(false);
    Tap(button.Owner());
    button.SetEnabled(true);
    Tap(button.Owner());
    // One click from two taps: the first fell on a disabled button. The click is reported before
    // the haptic.
    EXPECT_THAT(TakeHeard(), ElementsAre("clicked", "haptic"));
    EXPECT_EQ(Logged.Count("Button Pressed"), 1);

    button.Hide(true);
    Step();
    // The button is dimmed while hidden, so the animation that shows it must end at the dimmed
    // opacity of 0.2 and not at full.
    button.OnEnableButton(false);
    button.Show();
    Wait(1);
    Tap(button.Owner());
    EXPECT_THAT(Heard, ElementsAre("hidden", "shown"));
    EXPECT_FLOAT_EQ(button.Owner().Get<CanvasGroup>()->Alpha, 0.2f) << "showing must not undo the dimming";
}

TEST_F(ControlsTest, AButtonReportsOnlyTheAnimationThatReachesItsEnd) {
    PorthavenButton& button = AddButton(Kit::Starts::Hidden);
    EXPECT_FALSE(button.Owner().ActiveSelf());
    button.Show(true);
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("shown"));

    button.Hide();
    // Long enough for hiding to begin but not to end. Show then takes over, and no "hidden" may be
    // reported for the abandoned animation.
    Wait(0.1);
    button.Show();
    Wait(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("shown"));

    button.Hide();
    Step();
    // The object stays active while it fades and is switched off at the end; switching it off
    // earlier would cut the animation.
    EXPECT_TRUE(button.Owner().ActiveSelf());
    Wait(1);
    EXPECT_THAT(Heard, ElementsAre("hidden"));
    EXPECT_FALSE(button.Owner().ActiveSelf());
}

TEST_F(ControlsTest, AButtonHiddenWhileItsScreenIsOffDoesNotLingerUnseen) {
    PorthavenButton& button = AddButton(Kit::Starts::Shown);
    Screen.SetActive(false);
    // Under an inactive parent there is no visible animation to wait for, yet the button must be
    // off once the screen returns.
    button.Hide();
    Screen.SetActive(true);
    Step();
    EXPECT_FALSE(button.Owner().ActiveSelf());
}

TEST_F(ControlsTest, ASwitchChangesAtOnceAndItsKnobTurnsBackMidway) {
    Kit::ToggleButton& toggle = Kit::Switch(Screen, "Switch", Anchor::CENTRE, {0, 0});
    toggle.knobMoveWidth = 100;
    // Added before Init because Init reports the starting state too: it accounts for the first
    // "on" in the list below.
    toggle.ToggleButtonStateChangeEvent.Add([&](bool on) { Heard.push_back(on ? "on" : "off"); });
    toggle.Init(true);
    // The knob rests half its travel from the centre: 100 / 2 = 50 to the right when on.
    EXPECT_THAT(toggle.knobRt->AnchoredPosition(), IsAt(50, 0));

    Tap(toggle.Owner());
    Wait(0.1);
    Tap(toggle.Owner());
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // The second tap catches the knob on its way to the off side, and it must turn back from
        // where it is. A jump to the off end first would take it well below -10.
        EXPECT_GT(toggle.knobRt->AnchoredPosition().x, -10);
    }
    EXPECT_THAT(Heard, ElementsAre("on", "off", "on"));
    EXPECT_THAT(toggle.knobRt->AnchoredPosition(), IsAt(50, 0));
    EXPECT_EQ(toggle.onImage->Color.a, 1);
    EXPECT_EQ(toggle.offImage->Color.a, 0);
}

TEST_F(ControlsTest, ABarTakesProgressThatWasSetBeforeItWoke) {
    Screen.SetActive(false);
    auto& bar = Kit::Bar(Screen, "Bar", Place::Centred({200, 20}));
    bar.SetProgress(0.5f);
    Step(3);
    Screen.SetActive(true);
    // Waking does not show the stored progress at once; the next frame applies it, 0.5 of 200
    // being 100.
    EXPECT_EQ(bar.Fill->Owner().Size().x, 0);
    Step();
    EXPECT_EQ(bar.Fill->Owner().Size().x, 100);

    // Progress above 1 is not cut off: 1.2 of 200 is 240. The check halfway shows that the width
    // gets there gradually.
    bar.SetProgress(1.2f, true);
    Wait(0.5);
    EXPECT_LT(bar.Fill->Owner().Size().x, 230);
    Wait(0.6);
    EXPECT_THAT(bar.Fill->Owner().Size(), IsAt(240, 20));

    bar.AnimateFill(1);
    bar.SetFill(0);
    Wait(1.1);
    EXPECT_EQ(bar.Fill->Owner().Size().x, 0) << "an earlier animation must not win over a later amount";
}

TEST_F(ControlsTest, ASliderLabelShowsTheValueInItsShortestForm) {
    Object& label = Screen.Child("Volume", Place::Centred({200, 40}));
    const Text& text = label.Add<Text>();
    auto& slider = label.Add<SliderText>();
    Step();
    // Covers a fraction, a whole number without a decimal point, a value that is not exact in
    // binary, and a negative one.
    const std::pair<float, std::string_view> values[] = {{0.5f, "0.5"}, {3, "3"}, {0.1f, "0.1"}, {-2.25f, "-2.25"}};
    for (const auto& [value, shown] : values) {
        slider.SetText(value);
        EXPECT_EQ(text.Content, shown);
    }
}

TEST_F(ControlsTest, TheBackKeyGoesToTheHighestAndThenTheLatestHandler) {
    SystemBackHandler& high = AddHandler("high", 5);
    SystemBackHandler& first = AddHandler("first", 1);
    AddHandler("second", 1);
    Back();
    // With the highest handler gone, the key passes to priority 1, where "second" was added later
    // than "first".
    high.Owner().DestroyNow();
    Back();
    first.SetEnabled(false);
    // Enabling a handler again makes it the latest of its priority, so "first" now comes before
    // "second".
    first.SetEnabled(true);
    Back();
    EXPECT_THAT(TakeHeard(), ElementsAre("high", "second", "first"));

    Button& button = Kit::BareButton(Screen, "Button", {});
    button.Owner().Add<BackButtonTrigger>(button);
    button.OnClick.Add(Note("trigger"));
    // Silences the two remaining handlers, while the trigger on the button still answers the key.
    // It stops as well once the button is not interactable.
    SystemBackManager::SetSystemBackEnabled(false);
    Back();
    button.Interactable = false;
    Back();
    EXPECT_THAT(Heard, ElementsAre("trigger"));
}

TEST_F(ControlsTest, APopupBlocksTheBoardAndTakesNoPressOnceItIsClosing) {
    // Grants and closes in one handler, used by both the back key and the Collect button, so a
    // handler that ran twice would show as a second "granted".
    class Reward final : public PopUp {
    public:
        Action Grant;
        void OnSystemBackHandler() override {
            Grant();
            Close();
        }
    };
    Hooks->SetBoardInputEnabled = [&](bool on) { Heard.push_back(on ? "board on" : "board off"); };
    AddHandler("menu", BackPriority::MENU_BAR);
    Kit::BareButton(Screen, "Beneath", Place::Fill()).OnClick.Add(Note("beneath"));
    const Vec2 middle = Screen.Position();

    // Runs the same sequence twice, closing the popup first by a tap and then by the key.
    for (const bool byKey : {false, true}) {
        const Ref<Reward> popup = Instantiate("Popup", Screen, [&](Object& root) -> Reward& {
            auto& reward = root.Add<Reward>();
            reward.Grant = Note("granted");
            Object& panel = Kit::Popup(reward, 600, "icons/star").Panel;
            Kit::BareButton(panel, "Collect", Place::Fill()).OnClick.Add(&reward, &Reward::OnSystemBackHandler);
            return reward;
        });
        Wait(1);
        // The corner lies outside the panel but over the button beneath, so hearing no "beneath"
        // shows that the popup covers the whole screen.
        Tap({5, 5});
        byKey ? Back() : Tap(middle);
        // By now the popup is closing. This tap and the key after it must neither grant again nor
        // fall through to the button beneath or the menu handler.
        Tap(middle);
        Back();
        Wait(0.35);
        // The board is still off at this point: input returns only when the popup has gone, which
        // the next check finds 0.15 seconds later.
        EXPECT_THAT(TakeHeard(), ElementsAre("board off", "granted"));
        Wait(0.15);
        EXPECT_FALSE(popup);
        EXPECT_THAT(TakeHeard(), ElementsAre("board on"));
    }
    EXPECT_THAT(Logged.Lines(LogLevel::Error), IsEmpty());
}

} // namespace
