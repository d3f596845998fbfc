/*
 * Shows how far an element is paid, as a count and as two bars whose width is the filled share. To
 * show a gain, SetFill puts both bars at the earlier amount and then grows only FillBar, so that
 * the new part stands out past the end of PrevFillBar. The builder gives the meter an animator
 * with three layers, for showing and hiding, for the firefly's pulse and for making way when
 * complete, so that these can overlap.
 */
#include "story/collectibles/collectibles_meter.h"

#include "framework/sound/audio_manager.h"
#include "framework/ui/kit.h"

void CollectiblesMeter::SetCounter(int total, int needed) {
    Counter->Content = fmt::format("{0}/{1}", total, needed);
}

// With a background 195 wide, 3 of 12 fireflies give 0.25 * (195 + 5), a width of 50. The
// background must have its final width by the time of the call; the height stays as it is.
Vec2 CollectiblesMeter::SizeAt(int collected, int needed) const {
    const float BarSize = BackgroundBar->Size().x + OVERHANG;
    return {InverseLerp(0, static_cast<float>(needed), static_cast<float>(collected)) * BarSize,
            FillBar->SizeDelta().y};
}

void CollectiblesMeter::SetBars(int collected, int needed) {
    // A tween still running would go on writing its own width over the one set here.
    SetFillTween.Kill();
    FillBar->SetSizeDelta(SizeAt(collected, needed));
    PrevFillBar->SetSizeDelta(FillBar->SizeDelta());
}

void CollectiblesMeter::SetPrevFill(int prevCollected, int needed) {
    SetCounter(prevCollected, needed);
    SetBars(prevCollected, needed);
}

void CollectiblesMeter::SetFill(int collected, int needed, bool instant, int prevCollected, float tweenTime) {
    constexpr float SOUND_FADE_IN = 0.5f;
    SetCounter(collected, needed);
    if (instant) {
        SetBars(collected, needed);
    } else if (prevCollected < collected) {
        AudioManager::Instance()->Play(AudioConsts::COLLECTIBLES_BAR_FILL, SoundType::SFX, true, SOUND_FADE_IN);
        SetBars(prevCollected, needed);
        SetFillTween = Tween::To(Prop::SizeDelta(*FillBar), SizeAt(collected, needed), tweenTime)
                           .OnComplete(Bind(this, &CollectiblesMeter::FillComplete));
        return;
    }
    // Reached when the change is instant or nothing was gained. The growing case has returned
    // above, because its tween raises the event at its end.
    FillComplete();
}

void CollectiblesMeter::AddFirefly(int index) {
    AudioManager::Instance()->Play(fmt::format("{0}_{1}", AudioConsts::COLLECTIBLES_BAR_ADD_FIREFLY, index),
                                   SoundType::SFX);
    Animator->Play(ADD_FIREFLY_STATE, 1);
}

void CollectiblesMeter::Show(bool show) {
    if (Animator) {
        Animator->SetBool("Show", show);
    }
}

void CollectiblesMeter::SetCompleted(bool complete) {
    if (Animator) {
        Animator->SetBool(COMPLETE_KEY, complete);
        AudioManager::Instance()->Play(AudioConsts::COLLECTIBLES_BAR_TOBUTTON, SoundType::SFX);
    }
}

void CollectiblesMeter::SetCounterColor(Color color) {
    if (Counter) {
        Counter->Material->SetColor("_FaceColor", color);
    }
}

CollectiblesMeter& BuildCollectiblesMeter(Object& parent, const Place& place, Color ink) {
    constexpr float BAR_HEIGHT = 22;
    constexpr float TRACK_ALPHA = 0.22f;
    constexpr float ICON_ROOM = 84;
    constexpr Vec2 COUNTER_SIZE{150, 70};
    const Sprite pill = Sprite::Rounded(BAR_HEIGHT / 2);

    Object& root = parent.Child("Collectibles Meter", place);
    Object& row = root.Child("Row", Place::Fill());
    Object& icon =
        Kit::Picture(row, "Firefly", Place::Pinned(Anchor::LEFT, {0, 0}, Vec2(Theme::ICON)), "icons/firefly", ink)
            .Owner();
    // The width is relative to the row: in a row 700 wide the track gets 700 - 84 - 150 = 466 and
    // runs from 84 to 550, where the counter begins.
    Object& track =
        Kit::Picture(
            row, "Track",
            {Anchor::LEFT, Anchor::RIGHT, Anchor::LEFT, {ICON_ROOM, 0}, {-ICON_ROOM - COUNTER_SIZE.x, BAR_HEIGHT}},
            pill, ink.WithAlpha(TRACK_ALPHA))
            .Owner();
    // The bars have no width until SetBars gives them one. They start 2.5 to the left of the
    // track, so that a full bar, 5 wider, sticks out equally at both ends.
    const Place bar = Place::Pinned(Anchor::LEFT, {-CollectiblesMeter::OVERHANG / 2, 0},
                                    {0, BAR_HEIGHT + CollectiblesMeter::OVERHANG});

    Animator& animator = root.Add<Animator>();
    Stock::ShowHide(animator, Stock::Fade(root), {.StartShown = true});
    animator.AddState("Still", Clip(), 1);
    animator.AddState(CollectiblesMeter::ADD_FIREFLY_STATE, Stock::Pulse(icon, 0.45f), 1)
        .When({If(CollectiblesMeter::ADDED_FIREFLY_KEY)});
    const Stock::Motion makeWay = Stock::Pop(row);
    animator.AddState("Filling", makeWay.In, 2).When({IfNot(CollectiblesMeter::COMPLETE_KEY)});
    animator.AddState("Full", makeWay.Out, 2).When({If(CollectiblesMeter::COMPLETE_KEY)});

    CollectiblesMeter& meter = root.Add<CollectiblesMeter>();
    meter.Animator = animator;
    meter.BackgroundBar = track;
    meter.FillBar = Kit::Picture(track, "Fill", bar, pill, Theme::FIREFLY).Owner();
    // Comes after FillBar so that it lies over it and marks the part that was there before.
    meter.PrevFillBar = Kit::Picture(track, "Earlier Fill", bar, pill, Theme::LAMP).Owner();
    meter.Counter =
        Kit::Label(row, "Counter", Place::Pinned(Anchor::RIGHT, {0, 0}, COUNTER_SIZE), {}, Theme::LABEL, Color::WHITE);
    meter.Counter->Style.Align = Align::Right;
    // SetCounterColor writes the ink into this material, so the label itself is white and the
    // material has to be there before that call.
    meter.Counter->Material = Material::Make();
    meter.SetCounterColor(ink);
    return meter;
}
