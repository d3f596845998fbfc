/*
 * Builds the two kinds of dialogue bubble as object trees, and Bubbles offers their builders by
 * name. Both builders add a view, set its width and margins, and hang a body with the box and the
 * words on a sheet. The body carries the fade of the entrance and the sheet the dimming of a
 * preview, so the two do not overwrite each other's opacity. A character's bubble also has a name,
 * a portrait, a murmur switch and a voice, and its animator turns it to the left or the right.
 */
#include "story/dialogue/bubble_looks.h"

#include "framework/buttons/toggle_button.h"
#include "framework/sound/player.h"
#include "framework/ui/kit.h"
#include "gameplay/audio/dialogue_sound_controller.h"
#include "story/dialogue/murmur_switch.h"

using namespace Orvane::Story;

namespace {

constexpr float LETTERS_PER_SECOND = 55;
// Six letters take about 0.11 seconds at the speed above.
constexpr int LETTERS_PER_MURMUR = 6;
constexpr float SENTENCE_PAUSE = 0.22f;
constexpr float CLAUSE_PAUSE = 0.1f;
constexpr float POP_TIME = 0.25f;
// Counted from the start of the entrance, so the box begins to open while the body is still fading
// in. A character's box then needs 0.14 + 0.18 seconds and is fully open at 0.38.
constexpr float BOX_OPENS_AT = 0.06f;
constexpr float WIDTH_TIME = 0.14f;
constexpr float HEIGHT_TIME = 0.18f;
constexpr float PREVIEW_OPACITY = 0.5f;

constexpr float CHARACTER_WIDTH = 830;
/// The box stands this far from the middle, to make room for the portrait.
constexpr float SIDE_SHIFT = 62;
// The near side is the one with the portrait. Of the box's 830, the two paddings leave 694 for the
// words.
constexpr float NEAR_PADDING = 88;
constexpr float FAR_PADDING = 48;
constexpr float NAME_TOP = 24;
constexpr float NAME_HEIGHT = 60;
// 24 + 60 = 84, so the words start right under the name.
constexpr float WORDS_TOP = NAME_TOP + NAME_HEIGHT;
constexpr float BOTTOM_PADDING = 34;
constexpr float PORTRAIT_SIZE = 184;
constexpr Vec2 PORTRAIT_OFFSET{-34, -52};
constexpr float MURMUR_DISC = 58;
constexpr float MURMUR_ICON = 34;
/// The switch sits on the portrait's lower rim.
constexpr Vec2 MURMUR_OFFSET{0, -40};

constexpr float NARRATOR_WIDTH = 820;
constexpr Vec2 NARRATOR_MARGINS{80, 36};
constexpr Vec2 RULE_SIZE{200, 3};

const TextStyle WORDS{.Size = 43,
                      .Weight = FontWeight::Medium,
                      .Align = Align::Start,
                      .VerticalAlign = VerticalAlign::Top,
                      .LineHeight = 1.42f};
const TextStyle NAME{.Size = 38, .Weight = FontWeight::Bold, .Wrap = false, .CharacterSpacing = 0.04f};

// The label starts empty, and the component that writes into it sits on the same object. The pace
// set here goes for names as well as for words.
DialogueText& AddWords(Object& parent, std::string name, const Place& place, const TextStyle& style) {
    auto& words = Kit::Label(parent, std::move(name), place, {}, style).Owner().Add<DialogueText>();
    words.NumberOfLettersPerSecond = LETTERS_PER_SECOND;
    words.BigPause = SENTENCE_PAUSE;
    words.SmallPause = CLAUSE_PAUSE;
    return words;
}

/// `sheet` is what a preview dims, and `entrance` how what is on it comes and goes.
void Animate(DialogueView& view, Object& sheet, Stock::Motion entrance) {
    Animator& animator = view.Owner().Add<Animator>();
    view.Animator = animator;
    // This has to come before the entrance is moved into ShowHide on the next line. From then on
    // the animation itself opens the box, so nothing else here calls ShowBox.
    entrance.In.At(BOX_OPENS_AT, Bind(&view, &DialogueView::ShowBox));
    Stock::ShowHide(animator, std::move(entrance), {.OnHidden = Bind(&view, &DialogueView::OnHiddenCompleted)});
    // Present and Past exclude each other through the Preview flag, and hold the sheet at full or
    // at half opacity.
    animator.AddState("Present", Clip().Hold(Prop::Opacity(sheet), 1), 1).When({IfNot("Preview")});
    animator.AddState("Past", Clip().Hold(Prop::Opacity(sheet), PREVIEW_OPACITY), 1).When({If("Preview")});
}

CharacterBox& BuildCharacterBox(Object& body) {
    constexpr float INNER_ALPHA = 0.04f;
    // The box starts with no size and is pinned at the top, so it grows downwards. The three
    // pictures fill it and follow its size without any work of their own.
    auto& box = body.Child("Box", Place::Pinned(Anchor::TOP, {0, 0}, {0, 0})).Add<CharacterBox>();
    box.ShowWidthTime = WIDTH_TIME;
    box.ShowHeightTime = HEIGHT_TIME;
    box.OuterBox = Kit::Picture(box.Owner(), "Outer", Place::Fill(), Sprite::Rounded(Theme::CORNER));
    // Only the alpha of this white lasts, because SetBoxColors replaces the colour and keeps the
    // 0.04.
    box.InnerBox = Kit::Picture(box.Owner(), "Inner", Place::Fill(), Sprite::Rounded(Theme::CORNER),
                                Color::WHITE.WithAlpha(INNER_ALPHA));
    box.Outline =
        Kit::Picture(box.Owner(), "Outline", Place::Fill(), Sprite::Rounded(Theme::CORNER, Theme::OUTLINE + 1));
    return box;
}

DialogueCharacter& BuildPortrait(Object& body) {
    // This place is provisional: TakeSide gives the portrait its corner.
    Object& portrait = body.Child("Portrait", Place::Centred(Vec2(PORTRAIT_SIZE))).With<DialoguePortrait>();
    auto& character = portrait.Add<DialogueCharacter>();
    character.CharacterBase = Kit::Picture(portrait, "Base", Place::Fill(), Sprite::Circle());
    // The face has no picture until SetCharacter gives it one.
    character.Character = portrait.Child("Face", Place::Fill()).Add<Image>();
    return character;
}

MurmurSwitch& BuildMurmurSwitch(Object& portrait) {
    // The touch area has the theme's size and the drawings have their own, so the disc and the
    // icons can change without making the switch harder to hit.
    Object& root = portrait.Child("Murmur Switch", Place::At(Anchor::BOTTOM, MURMUR_OFFSET, Vec2(Theme::TOUCH_TARGET)))
                       .With<HitArea>();
    auto& murmur = root.Add<MurmurSwitch>();
    murmur.Toggle = root.Add<Engine::Toggle>();
    murmur.Action = root.Add<ToggleAction>();
    const Place disc = Place::Centred(Vec2(MURMUR_DISC));
    Kit::Picture(root, "Fill", disc, Sprite::Circle(), Theme::PANEL);
    Kit::Picture(root, "Edge", disc, Sprite::Circle(Theme::OUTLINE), Theme::GLASS_EDGE);
    const Place icon = Place::Centred(Vec2(MURMUR_ICON));
    murmur.Toggle->Mark = Kit::Picture(root, "Sounding", icon, "icons/sound", Theme::INK).Owner();
    // Both icons share one spot, so this one starts inactive.
    murmur.Hushed = Kit::Picture(root, "Hushed", icon, "icons/sound_off", Theme::INK_SOFT).Owner().Inactive();
    return murmur;
}

/// Puts the portrait and the name on one side, and shifts the box to the other.
void TakeSide(CharacterView& view, Object& body, bool right) {
    const float side = right ? -1 : 1;
    // On the right, side is -1 and the inset is -20. Words 694 wide then leave 48 free on the left
    // of the box and 88 on the right, beside the portrait.
    const float inset = side * (NEAR_PADDING - FAR_PADDING) / 2;
    body.SetAnchoredPosition({side * SIDE_SHIFT, 0});
    const Vec2 corner = right ? Anchor::TOP_RIGHT : Anchor::TOP_LEFT;
    // Only x is mirrored: (-34, -52) on the left becomes (34, -52) on the right.
    view.DialogueCharacter->Owner().SetPlacement(
        Place::At(corner, PORTRAIT_OFFSET * Vec2(side, 1), Vec2(PORTRAIT_SIZE)));
    view.CurrentDialogueText->Owner().SetAnchoredPosition({inset, -WORDS_TOP});
    view.CurrentCharacterText->Owner().SetAnchoredPosition({inset, -NAME_TOP});
    view.CurrentCharacterText->Owner().Get<Text>()->Style.Align = right ? Align::Right : Align::Left;
}

DialogueView& BuildCharacterView(Object& root) {
    auto& view = root.Add<CharacterView>();
    view.BoxWidth = CHARACTER_WIDTH;
    // Both are totals of two sides: 88 + 48 = 136 across, and 84 + 34 = 118 down.
    view.TextMargins = {NEAR_PADDING + FAR_PADDING, WORDS_TOP + BOTTOM_PADDING};

    Object& sheet = root.Child("Sheet", Place::Fill());
    Object& body = sheet.Child("Body", Place::Fill());
    const float width = view.BoxWidth - view.TextMargins.x;
    view.DialogueBox = BuildCharacterBox(body);
    view.CurrentCharacterText = AddWords(body, std::string(DialogueText::SPEAKER_NAME),
                                         Place::Pinned(Anchor::TOP, {0, 0}, {width, NAME_HEIGHT}), NAME);
    view.CurrentDialogueText = AddWords(body, "Words", Place::Pinned(Anchor::TOP, {0, 0}, {width, NAME_HEIGHT}), WORDS);
    view.DialogueCharacter = BuildPortrait(body);
    // As a child of the portrait, the switch changes sides and scales along with it.
    view.MurmurSwitch = BuildMurmurSwitch(view.DialogueCharacter->Owner());

    Stock::Motion entrance = Stock::Fade(body, POP_TIME);
    // Added to the body's fade before Animate takes the entrance over. The portrait grows from
    // half its size and overshoots a little.
    entrance.In.FromTo(Prop::Scale(view.DialogueCharacter->Owner()), 0.5f, 1, Ease::OutBack);
    Animate(view, sheet, std::move(entrance));
    for (const bool right : {false, true}) {
        // The clip runs long after this function has returned. The view and the body live on in
        // the tree and can be captured by reference, but `right` belongs to the loop and must be
        // copied.
        const Clip takeSide = Clip().At(0, Bind(&view, [&view, &body, right] { TakeSide(view, body, right); }));
        view.Animator->AddState(right ? "Right" : "Left", takeSide, 2).When({IfEquals("Right", right)});
    }

    // The voice hangs on the root, outside the sheet that is dimmed and the body that is faded.
    Object& voice = root.Child("Voice");
    auto& murmur = voice.Add<DialogueSoundController>();
    murmur.DialoguePlayer = AddPlayer(voice, SoundMixer::DIALOGUE);
    murmur.MurmuringStrokes = LETTERS_PER_MURMUR;
    return view;
}

DialogueView& BuildNarratorView(Object& root) {
    auto& view = root.Add<NarratorView>();
    view.BoxWidth = NARRATOR_WIDTH;
    view.TextMargins = NARRATOR_MARGINS;

    Object& sheet = root.Child("Sheet", Place::Fill());
    Object& body = sheet.Child("Body", Place::Fill());
    auto& box = body.Child("Box", Place::Pinned(Anchor::TOP, {0, 0}, {0, 0})).Add<NarratorBox>();
    box.ShowHeightTime = HEIGHT_TIME;
    // The rule is tied to the box's bottom edge, so it travels down as the box grows.
    Kit::Picture(box.Owner(), "Rule", Place::At(Anchor::BOTTOM, {0, 0}, RULE_SIZE), {}, Theme::GLASS_EDGE);
    view.DialogueBox = box;

    // A copy, so that the character's words keep their own alignment and weight.
    TextStyle style = WORDS;
    style.Align = Align::Centre;
    style.Weight = FontWeight::Regular;
    // Half of the 80 goes on each side, which matches the total in TextMargins.
    view.CurrentDialogueText = AddWords(body, "Words", Place::Fill(Margins::Sides(NARRATOR_MARGINS.x / 2, 0)), style);
    Animate(view, sheet, Stock::Fade(body, POP_TIME));
    return view;
}

} // namespace

BubblePrefabs Bubbles() {
    // Nothing is built here. A bubble comes into being when one of these functions is called with
    // a root.
    return {{"Character Bubble", BuildCharacterView}, {"Narrator Bubble", BuildNarratorView}};
}
