#pragma once
// Someone who speaks: a name in each language, a portrait for each emotion, and the colours of their bubble.

#include "story/model/localized_text.h"

namespace Orvane::Story {

enum class Emotions { Default = 0, Happy = 1, Sad = 2, Angry = 3, Scared = 4 };

/// As the sheets spell them, in the order of their values.
inline constexpr std::string_view EMOTION_NAMES[] = {"Default", "Happy", "Sad", "Angry", "Scared"};

struct EmotionImage {
    Emotions Emotion = Emotions::Default;
    /// The picture's path. Importers leave it alone: it is assigned by hand.
    std::string Sprite;

    RECORD_FIELDS(Emotion, Sprite)
};

using LocalizedCharacter = LocalizedText;

struct BoxColor {
    Color LightColor{0, 0, 0, 0};
    Color DarkColor{0, 0, 0, 0};

    RECORD_FIELDS(LightColor, DarkColor)
};

struct Character {
    /// The name in the player's language.
    std::string GetText() const { return InPlayersLanguage(LocalizedCharacters); }
    /// An emotion whose picture is not assigned yet shows the default one; an emotion with no entry shows none.
    Sprite GetSprite(Emotions emotion) const;
    Color GetLightColor() const { return BoxColor.LightColor; }
    Color GetDarkColor() const { return BoxColor.DarkColor; }
    bool IsOnTheRight() const { return Side == "Right"; }

    void SetColors(Color lightColor, Color darkColor) { BoxColor = {lightColor, darkColor}; }
    void AddEmotionImage(Emotions emotion) { EmotionImages.push_back({emotion, {}}); }
    void AddLocalizedCharacter(std::string languageCode, std::string text);

    std::string CharacterID;
    std::vector<EmotionImage> EmotionImages;
    std::vector<LocalizedCharacter> LocalizedCharacters;
    Orvane::Story::BoxColor BoxColor;
    std::string Side;

    RECORD_FIELDS(CharacterID, EmotionImages, LocalizedCharacters, BoxColor, Side)
};

} // namespace Orvane::Story
