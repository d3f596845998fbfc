/*
 * Shows a growing part of a text by limiting its visible characters, and changes its colours at
 * once or through a tween. The stored ratio is the state that all reveal methods share, so a
 * stopped reveal can be resumed by Write.
 */
#include "framework/text/writtable_text.h"

#include "engine/text/unicode.h"

namespace {

void Change(const Property<Color>& property, Color color, bool instant, float seconds) {
    if (instant) {
        property.Set(color);
    } else {
        Tween::To(property, color, seconds);
    }
}

} // namespace

Text& WrittableText::Text() {
    if (!_Text) {
        _Text = Owner().Get<Engine::Text>();
    }
    return *_Text;
}

void WrittableText::SetNumberOfCharactersRatio(float ratio) {
    _NumberOfCharactersRatio = ratio;
    // Counted in UTF-16 units, so a character outside the basic plane counts as two.
    const std::size_t length = Unicode::ToUtf16(Unicode::Decode(Text().Content)).size();
    // The cast rounds down: with 10 units, 0.99 shows 9, and the last appears only at 1.
    Text().MaxVisibleCharacters = static_cast<int>(ratio * static_cast<float>(length));
}

void WrittableText::Write() {
    // Otherwise two tweens would set the ratio in turn. WriteTime is not shortened for a partial
    // reveal, so resuming from 0.5 runs at half the pace.
    StopWriting();
    Tween = Tween::Value(this, _NumberOfCharactersRatio, 1, WriteTime, [this](float ratio) { Writing(ratio); });
}

void WrittableText::WriteFromBeggining() {
    // At once, or the whole text could be drawn for a frame before the tween's first step.
    SetNumberOfCharactersRatio(0);
    Write();
}

void WrittableText::StopWriting() {
    Tween.Kill();
}

void WrittableText::SetText(std::string text) {
    Text().Content = std::move(text);
}

void WrittableText::SetMaterialColor(Color color, bool instant, float tweenTime) {
    Change(Prop::MaterialColor(*Text().OwnMaterial(), std::string(Text::FACE_COLOR)), color, instant, tweenTime);
}

void WrittableText::SetTextColor(Color color, bool instant, float tweenTime) {
    Change(Prop::Color(Text()), color, instant, tweenTime);
}
