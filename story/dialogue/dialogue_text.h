#pragma once

#include "engine/engine.h"

namespace Orvane::Story {

class DialogueView;

/// The words of a bubble, typed letter by letter with pauses after punctuation. It works before it has ever woken,
/// since the story log fills its bubbles while they are switched off.
class DialogueText : public Component {
public:
    static constexpr std::string_view SPEAKER_NAME = "CharacterName";

    /// When a typed text has become whole.
    Event<> OnWriten;

    float NumberOfLettersPerSecond = 10;
    /// Seconds after the end of a sentence, and after a comma.
    float BigPause = 0;
    float SmallPause = 0;

    void SetFont();
    /// Nothing of it shows until it is written.
    void SetText(std::string text);
    /// As a new line. What is already written stays so.
    void AddText(const std::string& text);
    float GetContainerHeight(float width) { return Label().PreferredSize(width)->y; }

    void Write(bool instant);
    /// Does nothing for a text that was never typed.
    void SkipWrite();
    void ClearText();

private:
    void Awake() override { Label(); }

    Text& Label();
    Routine WriteText();

    Ref<DialogueView> ParentDialogueView;
    Ref<Text> m_Label;
    std::optional<RoutineHandle> m_Typing;
};

} // namespace Orvane::Story
