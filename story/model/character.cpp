/*
 * Looks up a character's portrait for an emotion, falling back to the default one, and stores
 * names by language.
 */
#include "story/model/character.h"

namespace Orvane::Story {

Sprite Character::GetSprite(Emotions emotion) const {
    const auto image = std::ranges::find(EmotionImages, emotion, &EmotionImage::Emotion);
    if (image == EmotionImages.end()) {
        Log::Error("No emotion image for this character: {}", CharacterID);
        return {};
    }
    if (!image->Sprite.empty()) {
        return image->Sprite;
    }
    Log::Error("Assign {} sprite to {}", EMOTION_NAMES[static_cast<int>(emotion)], CharacterID);
    // The default emotion must not fall back to itself, or a missing default picture would recurse
    // without end.
    return emotion == Emotions::Default ? Sprite() : GetSprite(Emotions::Default);
}

void Character::AddLocalizedCharacter(std::string languageCode, std::string text) {
    LocalizedCharacters.push_back({std::move(languageCode), std::move(text)});
}

} // namespace Orvane::Story
