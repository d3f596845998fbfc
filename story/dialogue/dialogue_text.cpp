/*
 * Holds a bubble's words and types them by raising the label's MaxVisibleCharacters, so the full
 * text can be measured before any of it shows. SetText or AddText comes first, then Write, either
 * at once or through the WriteText routine, which reports each spoken letter to the parent
 * DialogueView. The label is reached through Label(), which sets itself up on first use.
 */
#include "story/dialogue/dialogue_text.h"

#include "engine/text/markup.h"
#include "flow/data/persistent_data.h"
#include "framework/core/delayed_calls.h"
#include "framework/localization/localization_manager.h"
#include "framework/text/ph_text_mesh_settings.h"
#include "story/dialogue/dialogue_view.h"

namespace Orvane::Story {
namespace {

constexpr std::u32string_view SENTENCE_ENDS = U"?.!";
constexpr std::u32string_view CLAUSE_ENDS = U",;";
// Must contain every mark of the two sets above: WriteText looks for pauses only among these, and
// would count a missing mark as a letter.
constexpr std::u32string_view UNSPOKEN = U" ?.!,;\u201C\u201D";

bool IsOneOf(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

/// What the label shows, without its markup: one entry for each step of `MaxVisibleCharacters`.
std::u32string CharactersOf(const Text& label) {
    std::u32string characters;
    for (const Engine::Letter& letter :
         Engine::ReadMarkup(label.Content, label.Style, LocalizationManager::Language())) {
        // A gap in the ordinals is filled with the character after it, so 'a' at 0 and 'b' at 2
        // give "abb". Each index thus stays in step with the visible count.
        characters.resize(letter.Ordinal + 1, letter.Code);
    }
    return characters;
}

} // namespace

Text& DialogueText::Label() {
    if (!m_Label) {
        // Set before SetFont, which calls Label() again and would otherwise recurse without end.
        m_Label = Owner().Get<Text>();
        ParentDialogueView = Owner().GetInParents<DialogueView>();
        m_Label->MaxVisibleCharacters = 0;
        SetFont();
    }
    return *m_Label;
}

void DialogueText::SetFont() {
    const std::string& language = LocalizationManager::Language();
    const auto& settings = *PersistentData::PHTextMeshSettings();
    Log::Info("PHTextMeshSettings.FontAssetsForSpecificLanguages.Count {0}",
              settings.FontAssetsForSpecificLanguages.size());
    // Without a font for the language, both the font and the direction stay as they were.
    if (FontPtr font = settings.GetFontAsset(language)) {
        // The speaker's name is told apart by its object's name and keeps its left-to-right order
        // even in Arabic.
        Label().Style.RightToLeft = language == "ar" && Owner().Name != SPEAKER_NAME;
        Label().Style.Font = std::move(font);
    }
}

void DialogueText::SetText(std::string text) {
    Label().MaxVisibleCharacters = 0;
    Label().Content = std::move(text);
}

void DialogueText::AddText(const std::string& text) {
    // The visible count is left alone, so with 20 characters written, typing goes on from the
    // 21st.
    Label().Content += "\n" + text;
}

void DialogueText::Write(bool instant) {
    // Two routines would advance the same visible count.
    if (m_Typing) {
        CoroutineManager::StopCoroutine(*m_Typing);
    }
    // An instant write raises no OnWriten. SkipWrite raises it itself, because the stopped routine
    // no longer will.
    if (instant) {
        Label().MaxVisibleCharacters = Label().CharacterCount();
    } else {
        m_Typing = CoroutineManager::StartCoroutine(WriteText());
    }
}

void DialogueText::SkipWrite() {
    if (m_Typing) {
        Write(true);
        OnWriten.Raise();
    }
}

void DialogueText::ClearText() {
    // Stops the typing first; the routine works from its own copy of the old text and would go on
    // raising the count.
    Write(true);
    SetText({});
}

Routine DialogueText::WriteText() {
    // A copy taken at the start: a line added while this runs is typed only after another Write.
    const std::u32string text = CharactersOf(Label());
    const int characterCount = static_cast<int>(text.size());
    int& shown = Label().MaxVisibleCharacters;
    int charactersWritten = 0;
    float timeSinceLastStrokes = 0;
    while (shown < characterCount) {
        timeSinceLastStrokes += Clock::Delta();
        // At 10 letters a second and 0.02 s a frame, the third frame reaches 0.6, which rounds to
        // 1 and writes a letter. Frames that write nothing keep their time, as the sum is cleared
        // only by a stroke.
        const int lettersToWriteThisFrame = RoundToInt(timeSinceLastStrokes * NumberOfLettersPerSecond);
        for (int stroke = 0; stroke < lettersToWriteThisFrame && shown < characterCount; ++stroke) {
            timeSinceLastStrokes = 0;
            const char32_t character = text[shown++];
            if (!IsOneOf(UNSPOKEN, character)) {
                // The count starts from 1 again for each run, so also for an added line.
                ParentDialogueView->CharactersWritten(++charactersWritten);
            } else if (IsOneOf(SENTENCE_ENDS, character)) {
                // Holds up the strokes left in this frame too. Each mark pauses by itself, so
                // "..." waits three times.
                co_await Seconds(BigPause);
            } else if (IsOneOf(CLAUSE_ENDS, character)) {
                co_await Seconds(SmallPause);
            }
        }
        co_await NextFrame();
    }
    // Also reached at once when there is nothing left to type, so an empty text still reports that
    // it is whole.
    OnWriten.Raise();
}

} // namespace Orvane::Story
